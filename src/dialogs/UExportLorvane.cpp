#include "UExportLorvane.h"

#include "common/Fonctions.h"
#include "document/ClassesToisage.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {
QString champ(const QString &texte)
{
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"')) && !texte.contains(QLatin1Char('\n'))
        && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString cite = texte;
    cite.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + cite + QLatin1Char('"');
}

// At least two decimals, up to the four a price may hold.
QString montant(Currency valeur)
{
    QString texte = QString::number(valeur.toDouble(), 'f', 4);
    while (texte.endsWith(QLatin1Char('0')) && texte.indexOf(QLatin1Char('.')) < texte.size() - 3)
        texte.chop(1);
    return texte;
}
} // namespace

QStringList LignesLorvane(const TToisage &document)
{
    QStringList lignes{QStringLiteral("rubrique;id;texte;unite;quantite;prix_vente;prix_revient;total_ligne")};
    const double coefficient = 1.0 + document.PourcentProjet().toDouble() / 100.0;
    for (int i = 0; i < document.ListRubPres.Count(); ++i) {
        const TRubriquePrestation &rubrique = *document.ListRubPres[i];
        for (int j = 0; j < rubrique.ListPrestation.Count(); ++j) {
            const TPrestation &prest = *rubrique.ListPrestation[j];
            if (!prest.ACompter)
                continue;
            const int decimales = std::clamp(document.RenvoiNbDecimaleUnite(prest.Unite), 0, 10);
            const double echelle = std::pow(10.0, decimales);
            const double quantite = static_cast<double>(ArrondiBanquier(static_cast<double>(prest.Qte) * echelle)) / echelle;
            const Currency prixVente = Currency::fromDouble(prest.PrixV.toDouble() * coefficient);
            const Currency total =
                Currency::fromCentimes(ArrondiBanquier(quantite * static_cast<double>(prixVente.raw()) / 100.0));
            lignes << QStringList{champ(rubrique.Texte),
                                  QString::number(prest.Id),
                                  champ(prest.Texte),
                                  champ(prest.Unite),
                                  QString::number(quantite, 'f', decimales),
                                  montant(prixVente),
                                  montant(prest.PrixR),
                                  QString::number(total.toDouble(), 'f', 2)}
                          .join(QLatin1Char(';'));
        }
    }
    return lignes;
}

QString NomFichierLorvane(const TToisage &document)
{
    const QString base = document.Chemin().isEmpty() ? QStringLiteral("Sans Nom")
                                                     : QFileInfo(document.Chemin()).completeBaseName();
    return base + QStringLiteral(" - Lorvane.csv");
}
