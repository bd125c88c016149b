// quantelio2-cli export FILE OUT [--champs N] [--sep ...] [--decimal ...]: the delimited export
// of the computed document, with the export dialog's initial choices by default; an OUT ending
// in .xlsx gets the spreadsheet workbook instead.
#include "Commandes.h"

#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "formula/AnomaliesCalcul.h"
#include "reports/ExportClasseur.h"
#include "reports/ExportDonnees.h"

namespace {

const QString Usage = QStringLiteral(
    "usage : export FICHIER SORTIE [--champs N] [--sep point-virgule|pipe|tab] [--decimal virgule|point]");

int executerExport(const QStringList &arguments)
{
    QStringList positionnels;
    bool separateurs = false;
    int champs = ChampsExportParDefaut;
    QString sepChamp = QStringLiteral(";");
    QString sepDecimal = QStringLiteral(",");
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const bool option = a == QLatin1String("--champs") || a == QLatin1String("--sep") || a == QLatin1String("--decimal");
        if (!option) {
            if (a.startsWith(QLatin1String("--")))
                return ErreurUsage(Usage);
            positionnels << a;
            continue;
        }
        if (i + 1 >= arguments.size())
            return ErreurUsage(Usage);
        const QString v = arguments.at(++i);
        separateurs = separateurs || a != QLatin1String("--champs");
        if (a == QLatin1String("--champs")) {
            bool ok = false;
            champs = v.toInt(&ok);
            if (!ok || champs < 0 || champs > 127)
                return ErreurUsage(QStringLiteral("--champs attend un nombre de 0 à 127"));
        } else if (a == QLatin1String("--sep")) {
            if (v == QLatin1String("point-virgule")) sepChamp = QStringLiteral(";");
            else if (v == QLatin1String("pipe")) sepChamp = QStringLiteral("|");
            else if (v == QLatin1String("tab")) sepChamp = QStringLiteral("\t");
            else return ErreurUsage(Usage);
        } else {
            if (v == QLatin1String("virgule")) sepDecimal = QStringLiteral(",");
            else if (v == QLatin1String("point")) sepDecimal = QStringLiteral(".");
            else return ErreurUsage(Usage);
        }
    }
    if (positionnels.size() != 2)
        return ErreurUsage(Usage);

    const bool classeur = EstCheminClasseur(positionnels.at(1));
    if (classeur && separateurs)
        return ErreurUsage(QStringLiteral("--sep et --decimal ne s'appliquent pas à un classeur .xlsx"));

    TToisage doc(positionnels.at(0));
    QList<AnomalieCalcul> anomalies;
    if (const int statut = LireEtCalculer(doc, anomalies); statut != SortieSucces)
        return statut;
    if (classeur) {
        EcrireClasseur(doc, positionnels.at(1), champs);
        SignalerAnomalies(anomalies);
        return SortieSucces;
    }
    QStringList lignes;
    ChargerExport(doc, lignes, sepChamp, sepDecimal, champs);
    EcrireExport(positionnels.at(1), lignes);
    // Written all the same (the exit status is unchanged), but a calculation that counted
    // for 0 is never left out silently.
    SignalerAnomalies(anomalies);
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("export"),
    QStringLiteral("export FICHIER SORTIE [--champs N] [--sep point-virgule|pipe|tab] [--decimal virgule|point]  "
                   "exporte les lignes chiffrées (classeur quand SORTIE finit par .xlsx)"),
    executerExport,
});

} // namespace
