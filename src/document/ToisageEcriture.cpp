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

    // The whole file as text, every line ended by CR LF.
    QString texte()
    {
        m_t.reserve(estimation());
        for (const QString &info : d.FTexteInfo)
            ligne(u"01", surUneLigne(info));
        for (const QString &note : d.FTexteBlocNote)
            ligne(u"02", surUneLigne(note));
        entete();
        for (const TRubriqueMinutes *rubrique : d.ListRubMin) {
            ligne(u"04", surUneLigne(rubrique->Texte));
            for (const TMinutes *minute : rubrique->ListMinutes) {
                const QString texte = surUneLigne(minute->Texte).left(LongueurMaxL);
                m_t += u"05";
                // Twelve characters, a sign included, so that a negative type reads back too.
                m_t += FormatEntier(minute->Modele < 0 ? 11 : 12, minute->Modele);
                m_t += FormatEntier(5, texte.size());
                m_t += texte;
                ligne(u"", surUneLigne(minute->Localisation));
                for (const TParametre *p : minute->ListParam) {
                    const QString nom = surUneLigne(p->Nom).left(LongueurMaxL);
                    m_t += u"06";
                    m_t += champCourt(p->Code);
                    m_t += champCourt(p->Unite);
                    m_t += FormatEntier(5, nom.size());
                    m_t += nom;
                    ligne(u"", surUneLigne(p->Valeur));
                }
                for (const TCalcul *c : minute->ListCalcul) {
                    const QString nom = surUneLigne(c->Nom).left(LongueurMaxL);
                    // Ids are 16-bit: a value outside five characters targets nothing either way.
                    const int id = std::clamp(c->IdPrest, -9999, 99999);
                    m_t += u"07";
                    m_t += CadrerDroite(5, QString::number(id));
                    m_t += booleen(c->Obligatoire);
                    m_t += booleen(c->Actif);
                    m_t += FormatEntier(5, nom.size());
                    m_t += nom;
                    ligne(u"", surUneLigne(c->Formule));
                }
            }
        }
        for (const TRubriquePrestation *rubrique : d.ListRubPres) {
            ligne(u"08", surUneLigne(rubrique->Texte));
            for (const TPrestation *p : rubrique->ListPrestation) {
                m_t += u"09";
                m_t += FormatEntier(5, p->Id);
                m_t += champCourt(p->Unite);
                m_t += montantBorne(p->PrixV);
                m_t += montantBorne(quantite(p->Qte));
                m_t += montantBorne(p->PrixR);
                ligne(u"", surUneLigne(p->Texte));
            }
        }
        for (const TUnite *u : d.ListUnite)
            ligne(u"10", champCourt(u->Nom) + QString::number(std::clamp(u->Decimale, 0, 9)));
        return std::move(m_t);
    }

private:
    static QStringView booleen(bool b) { return b ? QStringView(u"O") : QStringView(u"N"); }

    void ligne(QStringView debut, const QString &reste)
    {
        m_t += debut;
        m_t += reste;
        m_t += u"\r\n";
    }

    // About 60 characters a record, enough to avoid most reallocations.
    qsizetype estimation() const
    {
        qsizetype n = 64;
        for (const TRubriqueMinutes *rubrique : d.ListRubMin)
            for (const TMinutes *minute : rubrique->ListMinutes)
                n += 1 + minute->ListParam.Count() + minute->ListCalcul.Count();
        return n * 64 + 4096;
    }

    void texteEntete(int code, const QString &valeur)
    {
        m_t += u"03";
        ligne(FormatEntier(2, code), surUneLigne(valeur));
    }

    void entete()
    {
        texteEntete(0, d.FVersion.isEmpty() ? QStringLiteral("00100") : d.FVersion);
        const QString *clients[] = {&d.FTitreClient, &d.FNomClient, &d.FAdr1Client, &d.FAdr2Client,
                                    &d.FAdr3Client, &d.FCodPostClient, &d.FVilleClient,
                                    &d.FTelFixeClient, &d.FTelPortableClient, &d.FMailClient,
                                    &d.FNatureProjet, &d.FAdr1Projet, &d.FAdr2Projet,
                                    &d.FAdr3Projet, &d.FCodPostProjet, &d.FVilleProjet};
        for (int i = 0; i < 16; ++i)
            texteEntete(i + 1, *clients[i]);
        texteEntete(33, d.FTitreImpression);
        // A model carries no date.
        ligne(u"0317", d.FIsModele ? QString() : FormatDate(d.FDateProjet));
        ligne(u"0318", FormatMontant(d.FHtProjet));
        ligne(u"0319", FormatMontant(d.FTvaProjet));
        ligne(u"0320", FormatMontant(d.FPourcentProjet));
        const QString *entreprise[] = {&d.FNomEnt, &d.FAdr1Ent, &d.FAdr2Ent, &d.FCpEnt,
                                       &d.FVilleEnt, &d.FMailEnt, &d.FAct1Ent, &d.FAct2Ent,
                                       &d.FSiretEnt, &d.FTelFixeEnt, &d.FTelPortableEnt};
        for (int i = 0; i < 11; ++i)
            texteEntete(i + 21, *entreprise[i]);
        // The newer fields only when filled, so that a file not using them keeps its bytes.
        for (int i = 0; i < NombreChampsDevis; ++i)
            if (!d.FDevis[static_cast<size_t>(i)].isEmpty())
                texteEntete(PremierCodeDevis + i, d.FDevis[static_cast<size_t>(i)]);
    }

    const TToisage &d;
    QString m_t;
};

QString TexteToisage(const TToisage &doc)
{
    return TEcrivainToisage(doc).texte();
}
