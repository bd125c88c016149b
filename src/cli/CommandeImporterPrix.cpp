// importer-prix MODELE.qlm PRIX.csv [--section TEXTE]: a price list into a model, in place.
#include "Commandes.h"

#include "common/FichierTexte.h"
#include "document/ClassesToisage.h"
#include "document/ImportPrix.h"

namespace {

const QString Usage = QStringLiteral("usage : importer-prix MODELE.qlm PRIX.csv [--section TEXTE]");

int executer(const QStringList &arguments)
{
    QStringList fichiers;
    QString section;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--section")) {
            if (++i >= arguments.size())
                return ErreurUsage(Usage);
            section = arguments.at(i);
        } else if (arguments.at(i).startsWith(QLatin1String("--"))) {
            return ErreurUsage(Usage);
        } else {
            fichiers << arguments.at(i);
        }
    }
    if (fichiers.size() != 2)
        return ErreurUsage(Usage);

    TToisage modele(fichiers.at(0));
    QString message;
    if (!modele.FileToisageExist(message))
        return ErreurUsage(message);
    modele.Charger();
    // Both files are read whole before the model changes: a failure leaves it as it was.
    const TListePrix liste = LireListePrix(LireFichier(fichiers.at(1)));
    const TBilanImportPrix bilan = ImporterPrix(modele, liste, section);
    if (modele.IsModified())
        modele.Sauver();

    QString sortie = QStringLiteral("importées : %1, mises à jour : %2, refusées : %3\n")
                         .arg(bilan.importees).arg(bilan.misesAJour).arg(liste.refus.size());
    for (const QString &unite : bilan.unitesAjoutees)
        sortie += QStringLiteral("unité ajoutée : « %1 » (2 décimales)\n").arg(unite);
    Ecrire(sortie);
    QString refus;
    for (const TRefusPrix &r : liste.refus)
        refus += QStringLiteral("ligne %1 : %2\n").arg(r.ligne).arg(r.raison);
    EcrireErreur(refus);
    return liste.refus.isEmpty() ? SortieSucces : SortieAnomalies;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("importer-prix"),
    QStringLiteral("importer-prix MODELE.qlm PRIX.csv [--section TEXTE]    importe une liste de prix dans le modèle"),
    executer,
});

} // namespace
