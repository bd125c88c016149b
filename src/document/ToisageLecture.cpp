// Reading the project file: one function per record code, every failure naming its line.
#include "document/ClassesToisage.h"

#include "common/Fonctions.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

constexpr int LongueurCourte = 250;
constexpr int LongueurLongue = 2500;

} // namespace

class TLecteurToisage
{
public:
    explicit TLecteurToisage(TToisage &doc) : d(doc)
    {
        const QString s = QLocale().decimalPoint();
        m_separateur = s.isEmpty() ? QLatin1Char('.') : s.at(0);
    }

    void lire(const QStringList &lignes)
    {
        for (m_numero = 1; m_numero <= lignes.size(); ++m_numero) {
            const QStringView ligne = lignes.at(m_numero - 1);
            if (ligne.isEmpty())
                throw ErreurConversion(prefixe() + QStringLiteral("ligne vide, code d'enregistrement absent"));
            exiger(ligne, 2, QStringLiteral("code d'enregistrement"));
            switch (entier(ligne.left(2), QStringLiteral("code d'enregistrement"))) {
            case 1: d.FTexteInfo.append(ligne.mid(2, LongueurLongue).toString()); break;
            case 2: d.FTexteBlocNote.append(ligne.mid(2, LongueurLongue).toString()); break;
            case 3: lireEntete(ligne); break;
            case 4: d.ListRubMin.Emplace(ligne.mid(2, LongueurCourte).toString()); break;
            case 5: lireMinute(ligne); break;
            case 6: lireParametre(ligne); break;
            case 7: lireCalcul(ligne); break;
            case 8: d.ListRubPres.Emplace(ligne.mid(2, LongueurCourte).toString()); break;
            case 9: lirePrestation(ligne); break;
            case 10: lireUnite(ligne); break;
            default: break; // other codes are not ours: ignored
            }
        }
    }

private:
    QString prefixe() const { return QStringLiteral("Ligne %1 : ").arg(m_numero); }

    // A record shorter than its fixed fields is a file cut short or damaged:
    // refused rather than read from whatever is there.
    void exiger(QStringView ligne, qsizetype minimum, const QString &champ) const
    {
        if (ligne.size() < minimum)
            throw ErreurConversion(prefixe() + QStringLiteral("enregistrement incomplet, %1 manquant (%2 caractères au lieu d'au moins %3)")
                                                   .arg(champ).arg(ligne.size()).arg(minimum));
    }

    qint64 entier(QStringView texte, const QString &champ) const
    {
        try {
            return ConvertirEntier(texte);
        } catch (const ErreurConversion &e) {
            throw ErreurConversion(prefixe() + champ + QStringLiteral(" : ") + e.message());
        }
    }

    int longueur(QStringView texte, const QString &champ) const
    {
        const qint64 n = entier(texte, champ);
        if (n < 0)
            throw ErreurConversion(prefixe() + champ + QStringLiteral(" : « %1 » n'est pas une longueur valide").arg(TexteLisible(texte)));
        return int(std::min<qint64>(n, 1 << 30));
    }

    static Currency montant(QStringView texte)
    {
        // Beyond what a Currency holds the text is damaged anyway: keep the largest value.
        const double v = std::clamp(TexteEnNombre(texte), -9.0e14, 9.0e14);
        return Currency::fromDouble(v);
    }

    // After reading, "." and "," only ever stand for the running system's decimal separator.
    QString avecSeparateur(QStringView vue) const
    {
        QString texte = vue.toString();
        for (QChar &c : texte)
            if (c == QLatin1Char('.') || c == QLatin1Char(','))
                c = m_separateur;
        return texte;
    }

    [[noreturn]] void horsLimites(const QString &quoi) const
    {
        throw ErreurListe(prefixe() + QStringLiteral("Argument hors limites (%1)").arg(quoi));
    }

    TMinutes *derniereMinute(const QString &quoi) const
    {
        if (d.ListRubMin.isEmpty() || d.ListRubMin.at(d.ListRubMin.Count() - 1)->ListMinutes.isEmpty())
            horsLimites(quoi + QStringLiteral(" sans minute dans la dernière rubrique de minutes"));
        const auto &minutes = d.ListRubMin.at(d.ListRubMin.Count() - 1)->ListMinutes;
        return minutes.at(minutes.Count() - 1);
    }

    void lireEntete(QStringView ligne)
    {
        exiger(ligne, 4, QStringLiteral("code du champ d'en-tête"));
        const int code = int(entier(ligne.mid(2, 2), QStringLiteral("code du champ d'en-tête")));
        if (code >= 18 && code <= 20)
            exiger(ligne, 16, QStringLiteral("montant"));
        const QString texte = ligne.mid(4, LongueurCourte).trimmed().toString();
        switch (code) {
        case 0: d.FVersion = texte; break;
        case 1: d.FTitreClient = texte; break;
        case 2: d.FNomClient = texte; break;
        case 3: d.FAdr1Client = texte; break;
        case 4: d.FAdr2Client = texte; break;
        case 5: d.FAdr3Client = texte; break;
        case 6: d.FCodPostClient = texte; break;
        case 7: d.FVilleClient = texte; break;
        case 8: d.FTelFixeClient = texte; break;
        case 9: d.FTelPortableClient = texte; break;
        case 10: d.FMailClient = texte; break;
        case 11: d.FNatureProjet = texte; break;
        case 12: d.FAdr1Projet = texte; break;
        case 13: d.FAdr2Projet = texte; break;
        case 14: d.FAdr3Projet = texte; break;
        case 15: d.FCodPostProjet = texte; break;
        case 16: d.FVilleProjet = texte; break;
        case 17: d.FDateProjet = date(ligne); break;
        case 18: d.FHtProjet = montant(ligne.mid(4)); break;
        case 19: d.FTvaProjet = montant(ligne.mid(4)); break;
        case 20: d.FPourcentProjet = montant(ligne.mid(4)); break;
        case 21: d.FNomEnt = texte; break;
        case 22: d.FAdr1Ent = texte; break;
        case 23: d.FAdr2Ent = texte; break;
        case 24: d.FCpEnt = texte; break;
        case 25: d.FVilleEnt = texte; break;
        case 26: d.FMailEnt = texte; break;
        case 27: d.FAct1Ent = texte; break;
        case 28: d.FAct2Ent = texte; break;
        case 29: d.FSiretEnt = texte; break;
        case 30: d.FTelFixeEnt = texte; break;
        case 31: d.FTelPortableEnt = texte; break;
        case 33: d.FTitreImpression = texte; break;
        default: break; // 32 and unknown fields are ignored
        }
    }

    QDate date(QStringView ligne) const
    {
        // A model carries no date: the line is just its codes.
        if (ligne.size() <= 4)
            return QDate::currentDate();
        exiger(ligne, 12, QStringLiteral("date du projet"));
        try {
            return LireDate(ligne.mid(4, 8).toString());
        } catch (const ErreurConversion &e) {
            throw ErreurConversion(prefixe() + QStringLiteral("date du projet : ") + e.message());
        }
    }

    void lireMinute(QStringView ligne)
    {
        exiger(ligne, 19, QStringLiteral("longueur du texte de la minute"));
        const qint64 modele = entier(ligne.mid(2, 12), QStringLiteral("type de la minute"));
        if (modele < std::numeric_limits<int>::min() || modele > std::numeric_limits<int>::max())
            throw ErreurConversion(prefixe() + QStringLiteral("type de la minute : %1 hors des limites d'un entier (%2 à %3)")
                                                   .arg(modele).arg(std::numeric_limits<int>::min()).arg(std::numeric_limits<int>::max()));
        const int n = longueur(ligne.mid(14, 5), QStringLiteral("longueur du texte de la minute"));
        exiger(ligne, 19 + qsizetype(n), QStringLiteral("texte de la minute"));
        if (d.ListRubMin.isEmpty())
            horsLimites(QStringLiteral("minute sans rubrique de minutes avant elle"));
        d.ListRubMin.at(d.ListRubMin.Count() - 1)->ListMinutes.Emplace(
            ligne.mid(19, n).toString(), ligne.mid(19 + qsizetype(n), LongueurLongue).toString(), int(modele));
    }

    void lireParametre(QStringView ligne)
    {
        exiger(ligne, 17, QStringLiteral("longueur du nom du paramètre"));
        const QString code = ligne.mid(2, 5).trimmed().toString();
        const QString unite = ligne.mid(7, 5).trimmed().toString();
        const int n = longueur(ligne.mid(12, 5), QStringLiteral("longueur du nom du paramètre"));
        exiger(ligne, 17 + qsizetype(n), QStringLiteral("nom du paramètre"));
        TMinutes *minute = derniereMinute(QStringLiteral("paramètre"));
        minute->ListParam.Emplace(ligne.mid(17, n).toString(), code, unite,
                                  avecSeparateur(ligne.mid(17 + qsizetype(n), LongueurLongue)));
    }

    void lireCalcul(QStringView ligne)
    {
        exiger(ligne, 14, QStringLiteral("longueur du nom du calcul"));
        const int id = int(entier(ligne.mid(2, 5).trimmed(), QStringLiteral("prestation visée par le calcul")));
        const bool obligatoire = ligne.mid(7, 1) == u"O";
        const bool actif = ligne.mid(8, 1) == u"O";
        const int n = longueur(ligne.mid(9, 5), QStringLiteral("longueur du nom du calcul"));
        exiger(ligne, 14 + qsizetype(n), QStringLiteral("nom du calcul"));
        TMinutes *minute = derniereMinute(QStringLiteral("calcul"));
        minute->ListCalcul.Emplace(ligne.mid(14, n).toString(),
                                   avecSeparateur(ligne.mid(14 + qsizetype(n), LongueurLongue)), id,
                                   obligatoire, actif);
    }

    void lirePrestation(QStringView ligne)
    {
        exiger(ligne, 48, QStringLiteral("prix de revient de la prestation"));
        const qint64 id = entier(ligne.mid(2, 5), QStringLiteral("identifiant de la prestation"));
        if (id < 0 || id > 65535)
            throw ErreurConversion(prefixe() + QStringLiteral("identifiant de la prestation : %1 hors de 0 à 65535").arg(id));
        const QString unite = ligne.mid(7, 5).trimmed().toString();
        const Currency prixV = montant(ligne.mid(12, 12));
        const Currency qte = montant(ligne.mid(24, 12));
        const Currency prixR = montant(ligne.mid(36, 12));
        if (d.ListRubPres.isEmpty())
            horsLimites(QStringLiteral("prestation sans rubrique de prestations avant elle"));
        d.ListRubPres.at(d.ListRubPres.Count() - 1)->ListPrestation.Emplace(
            quint16(id), ligne.mid(48, LongueurCourte).toString(), unite, prixV, prixR, qte);
    }

    void lireUnite(QStringView ligne)
    {
        exiger(ligne, 8, QStringLiteral("décimales de l'unité"));
        const QString nom = ligne.mid(2, 5).trimmed().toString();
        const int decimale = int(entier(ligne.mid(7, 1), QStringLiteral("décimales de l'unité")));
        d.ListUnite.Emplace(nom, decimale);
    }

    TToisage &d;
    QChar m_separateur;
    int m_numero = 0;
};

void LireLignesToisage(TToisage &doc, const QStringList &lignes)
{
    TLecteurToisage(doc).lire(lignes);
}
