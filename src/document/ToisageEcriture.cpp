// Writing the project file. Every field goes through the shared fixed-width encoders; values
// that would not fit their field are brought into it, so that no record shifts.
#include "document/ClassesToisage.h"

#include "common/Fonctions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LargeurCode = 5;
constexpr int LongueurMaxL = 99999;

// A record is one line: every line break becomes one blank.
QString surUneLigne(const QString &texte)
{
    if (!texte.contains(QLatin1Char('\r')) && !texte.contains(QLatin1Char('\n')))
        return texte;
    QString resultat = texte;
    resultat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    resultat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    resultat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return resultat;
}

QString champCourt(const QString &texte)
{
    return CadrerDroite(LargeurCode, surUneLigne(texte).left(LargeurCode));
}

// M field of a record with later fields: at most 12 characters, the sign kept.
QString montantBorne(Currency valeur)
{
    QString texte = FormatMontant(valeur);
    if (texte.size() <= 12)
        return texte;
    return FormatMontant(valeur.raw() < 0 ? Currency::fromRaw(-99999999990) : Currency::fromRaw(999999999990));
}

Currency quantite(float qte)
{
    const double v = double(qte);
    if (std::isnan(v))
        return Currency();
    return Currency::fromRaw(ArrondiBanquier(std::clamp(v, -9.0e10, 9.0e10) * 10000.0));
}

} // namespace

class TEcrivainToisage
{
public:
    explicit TEcrivainToisage(const TToisage &doc) : d(doc) {}

    QStringList lignes() const
    {
        QStringList l;
        for (const QString &info : d.FTexteInfo)
            l.append(QStringLiteral("01") + surUneLigne(info));
        for (const QString &note : d.FTexteBlocNote)
            l.append(QStringLiteral("02") + surUneLigne(note));
        entete(l);
        for (const TRubriqueMinutes *rubrique : d.ListRubMin) {
            l.append(QStringLiteral("04") + surUneLigne(rubrique->Texte));
            for (const TMinutes *minute : rubrique->ListMinutes) {
                const QString texte = surUneLigne(minute->Texte).left(LongueurMaxL);
                l.append(QStringLiteral("05") + FormatEntier(12, minute->Modele)
                         + FormatEntier(5, texte.size()) + texte + surUneLigne(minute->Localisation));
                for (const TParametre *p : minute->ListParam) {
                    const QString nom = surUneLigne(p->Nom).left(LongueurMaxL);
                    l.append(QStringLiteral("06") + champCourt(p->Code) + champCourt(p->Unite)
                             + FormatEntier(5, nom.size()) + nom + surUneLigne(p->Valeur));
                }
                for (const TCalcul *c : minute->ListCalcul) {
                    const QString nom = surUneLigne(c->Nom).left(LongueurMaxL);
                    // Ids are 16-bit: a value outside five characters targets nothing either way.
                    const int id = std::clamp(c->IdPrest, -9999, 99999);
                    l.append(QStringLiteral("07") + CadrerDroite(5, QString::number(id))
                             + booleen(c->Obligatoire) + booleen(c->Actif)
                             + FormatEntier(5, nom.size()) + nom + surUneLigne(c->Formule));
                }
            }
        }
        for (const TRubriquePrestation *rubrique : d.ListRubPres) {
            l.append(QStringLiteral("08") + surUneLigne(rubrique->Texte));
            for (const TPrestation *p : rubrique->ListPrestation)
                l.append(QStringLiteral("09") + FormatEntier(5, p->Id) + champCourt(p->Unite)
                         + montantBorne(p->PrixV) + montantBorne(quantite(p->Qte))
                         + montantBorne(p->PrixR) + surUneLigne(p->Texte));
        }
        for (const TUnite *u : d.ListUnite)
            l.append(QStringLiteral("10") + champCourt(u->Nom)
                     + QString::number(std::clamp(u->Decimale, 0, 9)));
        return l;
    }

private:
    static QString booleen(bool b) { return b ? QStringLiteral("O") : QStringLiteral("N"); }

    static void texte(QStringList &l, int code, const QString &valeur)
    {
        l.append(QStringLiteral("03") + FormatEntier(2, code) + surUneLigne(valeur));
    }

    void entete(QStringList &l) const
    {
        const QString version = d.FVersion.isEmpty() ? QStringLiteral("00100") : d.FVersion;
        texte(l, 0, version);
        const QString *clients[] = {&d.FTitreClient, &d.FNomClient, &d.FAdr1Client, &d.FAdr2Client,
                                    &d.FAdr3Client, &d.FCodPostClient, &d.FVilleClient,
                                    &d.FTelFixeClient, &d.FTelPortableClient, &d.FMailClient,
                                    &d.FNatureProjet, &d.FAdr1Projet, &d.FAdr2Projet,
                                    &d.FAdr3Projet, &d.FCodPostProjet, &d.FVilleProjet};
        for (int i = 0; i < 16; ++i)
            texte(l, i + 1, *clients[i]);
        texte(l, 33, d.FTitreImpression);
        l.append(d.FIsModele ? QStringLiteral("0317") : QStringLiteral("0317") + FormatDate(d.FDateProjet));
        l.append(QStringLiteral("0318") + FormatMontant(d.FHtProjet));
        l.append(QStringLiteral("0319") + FormatMontant(d.FTvaProjet));
        l.append(QStringLiteral("0320") + FormatMontant(d.FPourcentProjet));
        const QString *entreprise[] = {&d.FNomEnt, &d.FAdr1Ent, &d.FAdr2Ent, &d.FCpEnt,
                                       &d.FVilleEnt, &d.FMailEnt, &d.FAct1Ent, &d.FAct2Ent,
                                       &d.FSiretEnt, &d.FTelFixeEnt, &d.FTelPortableEnt};
        for (int i = 0; i < 11; ++i)
            texte(l, i + 21, *entreprise[i]);
    }

    const TToisage &d;
};

QStringList LignesToisage(const TToisage &doc)
{
    return TEcrivainToisage(doc).lignes();
}
