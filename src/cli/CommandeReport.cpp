// quantelio2-cli report FILE OUT.pdf|OUT.csv [--marge] [--titre TEXTE] [--sans SWITCH]... [--etats DIR]:
// the measured report (or the margin report) of the computed document, as PDF, or as the
// report's own CSV export when OUT ends in ".csv".
#include "Commandes.h"

#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "formula/AnomaliesCalcul.h"
#include "reports/EtatRendu.h"
#include "reports/PreparationEtat.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString Usage = QStringLiteral(
    "usage : report FICHIER SORTIE.pdf|SORTIE.csv [--marge] [--titre TEXTE] [--sans INTERRUPTEUR]... "
    "[--etats DOSSIER]");

// The switches by the names of the results tab, and by those of the report configuration.
const struct { const char *onglet, *etat; bool InterrupteursEtat::*membre; } Interrupteurs[] = {
        {"SwitchDecomptes", "SwDcpt", &InterrupteursEtat::SwDcpt},
        {"SwitchQuantite", "SwQte", &InterrupteursEtat::SwQte},
        {"SwitchUnite", "SwUnit", &InterrupteursEtat::SwUnit},
        {"SwitchPrixUnit", "SwPU", &InterrupteursEtat::SwPU},
        {"SwitchTotalLigne", "SwTotalLigne", &InterrupteursEtat::SwTotalLigne},
        {"SwitchSousTotaux", "SwSTot", &InterrupteursEtat::SwSTot},
        {"SwitchCGV", "SwCVG", &InterrupteursEtat::SwCVG},
        {"SwitchPDG", "SwPGarde", &InterrupteursEtat::SwPGarde},
        {"SwitchTotal", "SwTotal", &InterrupteursEtat::SwTotal},
        {"MentionLogiciel", "MentionLogiciel", &InterrupteursEtat::MentionLogiciel},
};

QString nomsInterrupteurs()
{
    QStringList noms;
    for (const auto &t : Interrupteurs)
        noms << QStringLiteral("%1 (%2)").arg(QLatin1String(t.onglet), QLatin1String(t.etat));
    return noms.join(QStringLiteral(", "));
}

bool *interrupteur(InterrupteursEtat &sw, const QString &nom)
{
    for (const auto &t : Interrupteurs)
        if (nom.compare(QLatin1String(t.onglet), Qt::CaseInsensitive) == 0
            || nom.compare(QLatin1String(t.etat), Qt::CaseInsensitive) == 0)
            return &(sw.*t.membre);
    return nullptr;
}

QString dossierEtatsEspace()
{
    QString documents = qEnvironmentVariable("QUANTELIO_DOCUMENTS");
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("Quantelio 2/Etats"));
}

int executerReport(const QStringList &arguments)
{
    QStringList positionnels;
    bool marge = false;
    QString titre, etats;
    bool titreDonne = false;
    InterrupteursEtat sw;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--marge")) {
            marge = true;
        } else if (a == QLatin1String("--titre") || a == QLatin1String("--sans") || a == QLatin1String("--etats")) {
            if (i + 1 >= arguments.size())
                return ErreurUsage(Usage);
            const QString v = arguments.at(++i);
            if (a == QLatin1String("--titre")) {
                titre = v;
                titreDonne = true;
            } else if (a == QLatin1String("--etats")) {
                etats = v;
            } else if (bool *cible = interrupteur(sw, v)) {
                *cible = false;
            } else {
                return ErreurUsage(QStringLiteral("interrupteur « %1 » inconnu").arg(v));
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            return ErreurUsage(Usage);
        } else {
            positionnels << a;
        }
    }
    if (positionnels.size() != 2)
        return ErreurUsage(Usage);

    // Without --etats: the workspace's templates, or the built-in ones when it has none.
    QTemporaryDir integres;
    if (etats.isEmpty()) {
        etats = dossierEtatsEspace();
        const QString nom = marge ? QStringLiteral("ResultatMarge.Fr3") : QStringLiteral("ResultatMetre.Fr3");
        if (!QFileInfo::exists(QDir(etats).filePath(nom))) {
            etats = integres.path();
            // That folder is the program's own business: a failure there names the cause only.
            try {
                if (!integres.isValid())
                    throw ErreurFichier(QString());
                InstallerEtatsParDefaut(etats);
            } catch (const ErreurFichier &) {
                return ErreurUsage(QStringLiteral("les modèles d'état intégrés n'ont pas pu être préparés : le dossier "
                                                  "temporaire « %1 » est plein ou inaccessible")
                                       .arg(QDir::toNativeSeparators(QDir::tempPath())));
            }
        }
    }

    TToisage doc(positionnels.at(0));
    QList<AnomalieCalcul> anomalies;
    if (const int statut = LireEtCalculer(doc, anomalies); statut != SortieSucces)
        return statut;
    int avertissements = 0;
    TPreparationEtat preparation(doc);
    if (marge) {
        ChargerEtatMarge(preparation, etats);
    } else {
        preparation.SignalerErreur = [&](const QString &m) {
            EcrireErreur(m + QLatin1Char('\n'));
            ++avertissements;
        };
        ChargerEtatMetre(preparation, etats, sw, titreDonne ? titre : doc.TitreImpression(), NomEtatPourChemin(doc.Chemin()));
    }
    // Written as it is laid out: a long report never stands whole in memory.
    const QString sortie = positionnels.at(1);
    if (sortie.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        EcrireEtatCsv(preparation.Modele, preparation.Source(), sortie);
    else
        EcrireEtatPdf(preparation.Modele, preparation.Source(), sortie);
    // Printed all the same, but a calculation that counted for 0 is never left out silently.
    SignalerAnomalies(anomalies);
    return avertissements ? SortieAnomalies : SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("report"),
    QStringLiteral("report FICHIER SORTIE.pdf|SORTIE.csv [--marge] [--titre TEXTE] [--sans INTERRUPTEUR]... "
                   "[--etats DOSSIER]  état métré (ou de marge) en PDF, ou son export CSV ; "
                   "INTERRUPTEUR : ") + nomsInterrupteurs(),
    executerReport,
});

} // namespace
