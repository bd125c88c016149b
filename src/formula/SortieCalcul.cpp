#include "SortieCalcul.h"

#include "EcritureNombre.h"
#include "document/ClassesToisage.h"

#include <cmath>

namespace {

QString chaineJson(const QString &texte)
{
    QString sortie = QStringLiteral("\"");
    for (QChar c : texte) {
        switch (c.unicode()) {
        case u'"': sortie += QStringLiteral("\\\""); break;
        case u'\\': sortie += QStringLiteral("\\\\"); break;
        case u'\n': sortie += QStringLiteral("\\n"); break;
        case u'\r': sortie += QStringLiteral("\\r"); break;
        case u'\t': sortie += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                sortie += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                sortie += c;
        }
    }
    return sortie + QLatin1Char('"');
}

// Two decimals, rounded as the results tab shows amounts.
QString deuxDecimales(Currency montant)
{
    return QString::number(montant.toDouble(), 'f', 2);
}

struct Totaux
{
    Currency tva;
    Currency ttc;
};

Totaux totaux(const TToisage &doc)
{
    const Currency tva = TvaDuTotal(doc.HtProjet(), doc.TvaProjet());
    return {tva, doc.HtProjet() + tva};
}

} // namespace

Currency TvaDuTotal(Currency ht, Currency taux)
{
    // In raw units (value × 10^4) the VAT in cents is ht × rate / 10^8.
    constexpr qint64 diviseur = 100000000;
    qint64 produit = 0;
    if (qMulOverflow(ht.raw(), taux.raw(), &produit)) {
        // Far beyond any real amount: an approximate answer rather than a wrapped one.
        const double centimes = static_cast<double>(ht.raw()) * static_cast<double>(taux.raw()) / 1e8;
        return Currency::fromRaw(ArrondiBanquier(centimes) * 100);
    }
    const bool negatif = produit < 0;
    const quint64 absolu = negatif ? 0 - static_cast<quint64>(produit) : static_cast<quint64>(produit);
    quint64 centimes = absolu / diviseur;
    const quint64 reste = absolu % diviseur;
    if (reste * 2 > diviseur || (reste * 2 == diviseur && (centimes & 1u) != 0))
        ++centimes;
    return Currency::fromRaw((negatif ? -1 : 1) * static_cast<qint64>(centimes) * 100);
}

QString TexteCalculJson(const TToisage &doc, const QList<AnomalieCalcul> &anomalies)
{
    const Totaux t = totaux(doc);
    QString j;
    j += QStringLiteral("{\n  \"ht\": ") + TexteMontantBrut(doc.HtProjet().raw());
    j += QStringLiteral(",\n  \"tva_taux\": ") + TexteMontantBrut(doc.TvaProjet().raw());
    j += QStringLiteral(",\n  \"pourcent\": ") + TexteMontantBrut(doc.PourcentProjet().raw());
    j += QStringLiteral(",\n  \"tva\": ") + deuxDecimales(t.tva);
    j += QStringLiteral(",\n  \"ttc\": ") + deuxDecimales(t.ttc);
    j += QStringLiteral(",\n  \"rubriques\": [");
    bool premiereRubrique = true;
    for (int r = 0; r < doc.ListRubPres.Count(); ++r) {
        const TRubriquePrestation *rubrique = doc.ListRubPres.at(r);
        QString prestations;
        for (int p = 0; p < rubrique->ListPrestation.Count(); ++p) {
            const TPrestation *prest = rubrique->ListPrestation.at(p);
            if (!prest->ACompter)
                continue;
            if (!prestations.isEmpty())
                prestations += QLatin1Char(',');
            prestations += QStringLiteral("\n        {\"index\": %1, \"id\": %2, ").arg(p).arg(prest->Id);
            prestations += QStringLiteral("\"texte\": ") + chaineJson(prest->Texte);
            prestations += QStringLiteral(", \"unite\": ") + chaineJson(prest->Unite);
            prestations += QStringLiteral(", \"decimales\": %1").arg(doc.RenvoiNbDecimaleUnite(prest->Unite));
            prestations += QStringLiteral(", \"qte\": ") + TexteNombreCourt(static_cast<double>(prest->Qte));
            prestations += QStringLiteral(", \"prixV\": ") + TexteMontantBrut(prest->PrixV.raw());
            prestations += QStringLiteral(", \"prixR\": ") + TexteMontantBrut(prest->PrixR.raw());
            prestations += QStringLiteral(",\n         \"decomptes\": [");
            for (int d = 0; d < prest->ListDecompte.Count(); ++d) {
                const TDecompte *dec = prest->ListDecompte.at(d);
                prestations += d == 0 ? QStringLiteral("\n") : QStringLiteral(",\n");
                prestations += QStringLiteral("           {\"localisation\": ") + chaineJson(dec->Localisation);
                prestations += QStringLiteral(", \"decompte\": ") + chaineJson(dec->Decompte);
                prestations += QStringLiteral(", \"qte\": ") + TexteMontantBrut(dec->Qte.raw()) + QLatin1Char('}');
            }
            prestations += QStringLiteral("]}");
        }
        if (prestations.isEmpty())
            continue;
        j += premiereRubrique ? QStringLiteral("\n") : QStringLiteral(",\n");
        premiereRubrique = false;
        j += QStringLiteral("    {\"index\": %1, \"texte\": ").arg(r) + chaineJson(rubrique->Texte);
        j += QStringLiteral(",\n     \"prestations\": [") + prestations + QStringLiteral("]}");
    }
    j += premiereRubrique ? QStringLiteral("]") : QStringLiteral("\n  ]");
    j += QStringLiteral(",\n  \"anomalies\": [");
    for (qsizetype a = 0; a < anomalies.size(); ++a) {
        const AnomalieCalcul &anomalie = anomalies.at(a);
        j += a == 0 ? QStringLiteral("\n") : QStringLiteral(",\n");
        j += QStringLiteral("    {\"rubrique\": ") + chaineJson(anomalie.rubrique);
        j += QStringLiteral(", \"minute\": ") + chaineJson(anomalie.minute);
        j += QStringLiteral(", \"localisation\": ") + chaineJson(anomalie.localisation);
        j += QStringLiteral(", \"calcul\": ") + chaineJson(anomalie.calcul);
        j += QStringLiteral(", \"message\": ") + chaineJson(anomalie.message) + QLatin1Char('}');
    }
    j += anomalies.isEmpty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n");
    return j;
}

QString TexteCalculTableau(const TToisage &doc)
{
    QString texte;
    for (const TRubriquePrestation *rubrique : doc.ListRubPres) {
        bool titre = false;
        for (const TPrestation *prest : rubrique->ListPrestation) {
            if (!prest->ACompter)
                continue;
            if (!titre) {
                texte += rubrique->Texte + QLatin1Char('\n');
                titre = true;
            }
            const int decimales = doc.RenvoiNbDecimaleUnite(prest->Unite);
            texte += QStringLiteral("  [%1] %2 : %3 %4 x %5\n")
                         .arg(prest->Id)
                         .arg(prest->Texte)
                         .arg(QString::number(static_cast<double>(prest->Qte), 'f', qBound(0, decimales, 10)))
                         .arg(prest->Unite)
                         .arg(TexteMontantBrut(prest->PrixV.raw()));
            for (const TDecompte *dec : prest->ListDecompte) {
                texte += QStringLiteral("      %1 | %2 | %3\n")
                             .arg(dec->Localisation, dec->Decompte, TexteMontantBrut(dec->Qte.raw()));
            }
        }
    }
    const Totaux t = totaux(doc);
    texte += QStringLiteral("Total HT : %1\n").arg(TexteMontantBrut(doc.HtProjet().raw()));
    texte += QStringLiteral("Pourcentage appliqué : %1\n").arg(TexteMontantBrut(doc.PourcentProjet().raw()));
    texte += QStringLiteral("TVA (%1 %) : %2\n").arg(TexteMontantBrut(doc.TvaProjet().raw()), deuxDecimales(t.tva));
    texte += QStringLiteral("Total TTC : %1\n").arg(deuxDecimales(t.ttc));
    return texte;
}
