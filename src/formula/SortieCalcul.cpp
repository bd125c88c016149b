#include "SortieCalcul.h"

#include "EcritureNombre.h"
#include "TamponUtf8.h"
#include "document/ClassesToisage.h"

#include <cmath>

namespace {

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
        return Currency::fromCentimes(ArrondiBanquier(centimes));
    }
    const bool negatif = produit < 0;
    const quint64 absolu = negatif ? 0 - static_cast<quint64>(produit) : static_cast<quint64>(produit);
    quint64 centimes = absolu / diviseur;
    const quint64 reste = absolu % diviseur;
    if (reste * 2 > diviseur || (reste * 2 == diviseur && (centimes & 1u) != 0))
        ++centimes;
    return Currency::fromRaw((negatif ? -1 : 1) * static_cast<qint64>(centimes) * 100);
}

namespace {

void ecrireJson(const TToisage &doc, const QList<AnomalieCalcul> &anomalies, TamponUtf8 &j)
{
    const Totaux t = totaux(doc);
    j << "{\n  \"ht\": ";
    j.montantBrut(doc.HtProjet().raw()) << ",\n  \"tva_taux\": ";
    j.montantBrut(doc.TvaProjet().raw()) << ",\n  \"pourcent\": ";
    j.montantBrut(doc.PourcentProjet().raw()) << ",\n  \"tva\": " << deuxDecimales(t.tva)
        << ",\n  \"ttc\": " << deuxDecimales(t.ttc) << ",\n  \"rubriques\": [";
    bool premiereRubrique = true;
    for (int r = 0; r < doc.ListRubPres.Count(); ++r) {
        const TRubriquePrestation *rubrique = doc.ListRubPres.at(r);
        bool premiere = true;
        for (int p = 0; p < rubrique->ListPrestation.Count(); ++p) {
            const TPrestation *prest = rubrique->ListPrestation.at(p);
            if (!prest->ACompter)
                continue;
            if (premiere) {
                j << (premiereRubrique ? "\n" : ",\n") << "    {\"index\": ";
                j.entier(r) << ", \"texte\": ";
                j.json(rubrique->Texte) << ",\n     \"prestations\": [";
                premiereRubrique = false;
            } else {
                j << ',';
            }
            premiere = false;
            j << "\n        {\"index\": ";
            j.entier(p) << ", \"id\": ";
            j.entier(prest->Id) << ", \"texte\": ";
            j.json(prest->Texte) << ", \"unite\": ";
            j.json(prest->Unite) << ", \"decimales\": ";
            j.entier(doc.RenvoiNbDecimaleUnite(prest->Unite)) << ", \"qte\": "
                << TexteNombreCourt(static_cast<double>(prest->Qte)) << ", \"prixV\": ";
            j.montantBrut(prest->PrixV.raw()) << ", \"prixR\": ";
            j.montantBrut(prest->PrixR.raw()) << ",\n         \"decomptes\": [";
            for (int d = 0; d < prest->ListDecompte.Count(); ++d) {
                const TDecompte *dec = prest->ListDecompte.at(d);
                j << (d == 0 ? "\n" : ",\n") << "           {\"localisation\": ";
                j.json(dec->Localisation) << ", \"decompte\": ";
                j.json(dec->Decompte) << ", \"qte\": ";
                j.montantBrut(dec->Qte.raw()) << '}';
                j.verser();
            }
            j << "]}";
        }
        if (!premiere)
            j << "]}";
    }
    j << (premiereRubrique ? "]" : "\n  ]") << ",\n  \"anomalies\": [";
    for (qsizetype n = 0; n < anomalies.size(); ++n) {
        const AnomalieCalcul &anomalie = anomalies.at(n);
        j << (n == 0 ? "\n" : ",\n") << "    {\"rubrique\": ";
        j.json(anomalie.rubrique) << ", \"minute\": ";
        j.json(anomalie.minute) << ", \"localisation\": ";
        j.json(anomalie.localisation) << ", \"calcul\": ";
        j.json(anomalie.calcul) << ", \"message\": ";
        j.json(anomalie.message) << '}';
        j.verser();
    }
    j << (anomalies.isEmpty() ? "]\n}\n" : "\n  ]\n}\n");
    j.terminer();
}

void ecrireTableau(const TToisage &doc, TamponUtf8 &texte)
{

    for (const TRubriquePrestation *rubrique : doc.ListRubPres) {
        bool titre = false;
        for (const TPrestation *prest : rubrique->ListPrestation) {
            if (!prest->ACompter)
                continue;
            if (!titre) {
                texte << rubrique->Texte << '\n';
                titre = true;
            }
            const int decimales = doc.RenvoiNbDecimaleUnite(prest->Unite);
            texte << "  [";
            texte.entier(prest->Id) << "] " << prest->Texte << " : "
                << QString::number(static_cast<double>(prest->Qte), 'f', qBound(0, decimales, 10)) << ' '
                << prest->Unite << " x ";
            texte.montantBrut(prest->PrixV.raw()) << '\n';
            for (const TDecompte *dec : prest->ListDecompte) {
                texte << "      " << dec->Localisation << " | " << dec->Decompte << " | ";
                texte.montantBrut(dec->Qte.raw()) << '\n';
                texte.verser();
            }
        }
    }
    const Totaux t = totaux(doc);
    texte << "Total HT : ";
    texte.montantBrut(doc.HtProjet().raw()) << "\nPourcentage appliqué : ";
    texte.montantBrut(doc.PourcentProjet().raw()) << "\nTVA (";
    texte.montantBrut(doc.TvaProjet().raw()) << " %) : " << deuxDecimales(t.tva) << "\nTotal TTC : "
        << deuxDecimales(t.ttc) << '\n';
    texte.terminer();
}

// The command line writes by slices of this size.
constexpr qsizetype TrancheSortie = 1 << 20;

} // namespace

QByteArray CalculJsonUtf8(const TToisage &doc, const QList<AnomalieCalcul> &anomalies)
{
    TamponUtf8 j(qsizetype(256) + qsizetype(doc.ListRubMin.Count()) * 4096);
    ecrireJson(doc, anomalies, j);
    return j.prendreOctets();
}

QString TexteCalculJson(const TToisage &doc, const QList<AnomalieCalcul> &anomalies)
{
    return QString::fromUtf8(CalculJsonUtf8(doc, anomalies));
}

void EcrireCalculJsonUtf8(const TToisage &doc, const QList<AnomalieCalcul> &anomalies,
                          const std::function<void(QByteArrayView)> &sortie)
{
    TamponUtf8 j(sortie, TrancheSortie);
    ecrireJson(doc, anomalies, j);
}

QByteArray CalculTableauUtf8(const TToisage &doc)
{
    TamponUtf8 texte(qsizetype(256) + qsizetype(doc.ListRubMin.Count()) * 2048);
    ecrireTableau(doc, texte);
    return texte.prendreOctets();
}

void EcrireCalculTableauUtf8(const TToisage &doc, const std::function<void(QByteArrayView)> &sortie)
{
    TamponUtf8 texte(sortie, TrancheSortie);
    ecrireTableau(doc, texte);
}

QString TexteCalculTableau(const TToisage &doc)
{
    return QString::fromUtf8(CalculTableauUtf8(doc));
}
