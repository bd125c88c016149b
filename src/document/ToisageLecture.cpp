// Reading the project file: one function per record code, every failure naming its line.
// The file is read where it lies: a Windows-1252 file straight from its bytes (one byte,
// one character), a file with a byte-order mark from its decoded text. Fields are views
// into that buffer; only the texts the document keeps become strings.
#include "document/ClassesToisage.h"

#include "common/FichierTexte.h"
#include "common/Fonctions.h"
#include "common/Windows1252.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

constexpr int LongueurCourte = 250;
constexpr int LongueurLongue = 2500;

// Every byte of Windows-1252 as its character.
const std::array<char16_t, 256> &tableWindows1252()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray tous(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            tous[i] = char(i);
        const QString texte = DecoderWindows1252(tous);
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = texte.at(i).unicode();
        return t;
    }();
    return table;
}

char16_t unite(QChar c) { return c.unicode(); }

// A line of a Windows-1252 file: a view of its bytes, read as characters.
class VueOctets
{
public:
    VueOctets() = default;
    VueOctets(const char *p, qsizetype n) : m_p(p), m_n(n) {}
    qsizetype size() const { return m_n; }
    bool isEmpty() const { return m_n == 0; }
    char16_t at(qsizetype i) const
    {
        // Plain ASCII, nearly every byte of a file, is the same character in Windows-1252.
        const auto octet = static_cast<unsigned char>(m_p[i]);
        return octet < 0x80 ? char16_t(octet) : tableWindows1252()[octet];
    }
    // As QStringView::mid: a start beyond the end gives an empty view.
    VueOctets mid(qsizetype pos, qsizetype n = -1) const
    {
        if (pos >= m_n)
            return {};
        const qsizetype reste = m_n - pos;
        return {m_p + pos, n < 0 || n > reste ? reste : n};
    }
    QString toString() const { return DecoderWindows1252(QByteArrayView(m_p, m_n)); }

private:
    const char *m_p = nullptr;
    qsizetype m_n = 0;
};

// A line of a decoded file.
class VueTexte
{
public:
    VueTexte() = default;
    explicit VueTexte(QStringView v) : m_v(v) {}
    VueTexte(const QChar *p, qsizetype n) : m_v(p, n) {}
    qsizetype size() const { return m_v.size(); }
    bool isEmpty() const { return m_v.isEmpty(); }
    char16_t at(qsizetype i) const { return m_v[i].unicode(); }
    VueTexte mid(qsizetype pos, qsizetype n = -1) const
    {
        if (pos >= m_v.size())
            return {};
        return VueTexte(n < 0 ? m_v.mid(pos) : m_v.mid(pos, n));
    }
    QString toString() const { return m_v.toString(); }

private:
    QStringView m_v;
};

// The same short texts come back on every minute (codes, units, names, formulas):
// one string shared by all of them instead of one allocation each.
class TextesPartages
{
public:
    template<typename Vue>
    QString texte(Vue v)
    {
        if (v.size() > 64)
            return v.toString();
        quint32 h = 2166136261u;
        for (qsizetype i = 0; i < v.size(); ++i)
            h = (h ^ v.at(i)) * 16777619u;
        QString &c = m_cases[h % m_cases.size()];
        if (c.size() == v.size() && egal(c, v))
            return c;
        c = v.toString();
        return c;
    }

private:
    template<typename Vue>
    static bool egal(const QString &cle, Vue v)
    {
        for (qsizetype i = 0; i < v.size(); ++i)
            if (cle.at(i).unicode() != v.at(i))
                return false;
        return true;
    }

    std::array<QString, 1024> m_cases;
};

// Leading and trailing blanks removed, blanks being what QString::trimmed counts.
template<typename Vue>
Vue sansBlancs(Vue v)
{
    qsizetype debut = 0;
    qsizetype fin = v.size();
    while (debut < fin && QChar::isSpace(v.at(debut)))
        ++debut;
    while (fin > debut && QChar::isSpace(v.at(fin - 1)))
        --fin;
    return v.mid(debut, fin - debut);
}

} // namespace

class TLecteurToisage
{
public:
    explicit TLecteurToisage(TToisage &doc) : d(doc)
    {
        const QString s = QLocale().decimalPoint();
        m_separateur = s.isEmpty() ? QLatin1Char('.') : s.at(0);
    }

    // Lines end with CR LF, a lone CR or a lone LF; nothing after the last end is no line.
    template<typename Caractere, typename Vue>
    void lire(const Caractere *texte, qsizetype n)
    {
        qsizetype debut = 0;
        m_numero = 0;
        while (debut < n) {
            qsizetype fin = debut;
            while (fin < n && unite(texte[fin]) != u'\n' && unite(texte[fin]) != u'\r')
                ++fin;
            ++m_numero;
            lireLigne(Vue(texte + debut, fin - debut));
            if (fin + 1 < n && unite(texte[fin]) == u'\r' && unite(texte[fin + 1]) == u'\n')
                ++fin;
            debut = fin + 1;
        }
    }

    // The blocks of a Windows-1252 file in order: each line is read as soon as it is whole, the
    // one crossing a block's end once the next block completes it.
    void lireBloc(QByteArrayView bloc)
    {
        const char *p = bloc.data();
        const qsizetype n = bloc.size();
        qsizetype debut = 0;
        if (m_retourEnAttente) {
            m_retourEnAttente = false;
            if (n > 0 && p[0] == '\n')
                debut = 1; // the LF of a CR LF cut between two blocks
        }
        for (qsizetype i = debut; i < n; ++i) {
            i = finDeLigne(p, i, n);
            if (i == n)
                break;
            ++m_numero;
            if (m_reste.isEmpty()) {
                lireLigne(VueOctets(p + debut, i - debut));
            } else {
                m_reste.append(p + debut, i - debut);
                lireLigne(VueOctets(m_reste.constData(), m_reste.size()));
                m_reste.resize(0);
            }
            if (p[i] == '\r') {
                if (i + 1 == n)
                    m_retourEnAttente = true;
                else if (p[i + 1] == '\n')
                    ++i;
            }
            debut = i + 1;
        }
        m_reste.append(p + debut, n - debut);
    }
    // The first CR or LF of p[debut, n), n when none: two searches the C library does a
    // word at a time, instead of a test per byte.
    static qsizetype finDeLigne(const char *p, qsizetype debut, qsizetype n)
    {
        const auto *lf = static_cast<const char *>(std::memchr(p + debut, '\n', size_t(n - debut)));
        const qsizetype avantLf = lf ? lf - p : n;
        const auto *cr = static_cast<const char *>(std::memchr(p + debut, '\r', size_t(avantLf - debut)));
        return cr ? cr - p : avantLf;
    }

    // A last line without its end still reads.
    void finirBlocs()
    {
        if (m_reste.isEmpty())
            return;
        ++m_numero;
        lireLigne(VueOctets(m_reste.constData(), m_reste.size()));
        m_reste.clear();
    }

    // Lines already split (a text of the program's own).
    void lireLignes(const QStringList &lignes)
    {
        for (m_numero = 1; m_numero <= lignes.size(); ++m_numero)
            lireLigne(VueTexte(QStringView(lignes.at(m_numero - 1))));
    }

private:
    template<typename Vue>
    void lireLigne(Vue ligne)
    {
        if (ligne.isEmpty())
            throw ErreurConversion(prefixe() + QStringLiteral("ligne vide, code d'enregistrement absent"));
        exiger(ligne, 2, QStringLiteral("code d'enregistrement"));
        const char16_t c0 = ligne.at(0);
        const char16_t c1 = ligne.at(1);
        const qint64 code = (c0 >= u'0' && c0 <= u'9' && c1 >= u'0' && c1 <= u'9')
            ? qint64(c0 - u'0') * 10 + (c1 - u'0')
            : entier(ligne.mid(0, 2), QStringLiteral("code d'enregistrement"));
        switch (code) {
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

    QString prefixe() const { return QStringLiteral("Ligne %1 : ").arg(m_numero); }

    // A record shorter than its fixed fields is a file cut short or damaged:
    // refused rather than read from whatever is there.
    template<typename Vue>
    void exiger(Vue ligne, qsizetype minimum, const QString &champ) const
    {
        if (ligne.size() < minimum)
            throw ErreurConversion(prefixe() + QStringLiteral("enregistrement incomplet, %1 manquant (%2 caractères au lieu d'au moins %3)")
                                                   .arg(champ).arg(ligne.size()).arg(minimum));
    }

    // The integer rule of ConvertirEntier, read in place; ConvertirEntier gives the message.
    template<typename Vue>
    qint64 entier(Vue texte, const QString &champ) const
    {
        qsizetype i = 0;
        const qsizetype n = texte.size();
        const bool negatif = n > 0 && texte.at(0) == u'-';
        if (n > 0 && (negatif || texte.at(0) == u'+'))
            i = 1;
        bool ok = i < n;
        quint64 valeur = 0;
        for (; ok && i < n; ++i) {
            const char16_t c = texte.at(i);
            ok = c >= u'0' && c <= u'9' && valeur <= (quint64(1) << 62) / 10;
            valeur = valeur * 10 + (c - u'0');
        }
        if (ok)
            return negatif ? -qint64(valeur) : qint64(valeur);
        try {
            return ConvertirEntier(texte.toString());
        } catch (const ErreurConversion &e) {
            throw ErreurConversion(prefixe() + champ + QStringLiteral(" : ") + e.message());
        }
    }

    template<typename Vue>
    int longueur(Vue texte, const QString &champ) const
    {
        const qint64 n = entier(texte, champ);
        if (n < 0)
            throw ErreurConversion(prefixe() + champ + QStringLiteral(" : « %1 » n'est pas une longueur valide")
                                                   .arg(TexteLisible(texte.toString())));
        return int(std::min<qint64>(n, 1 << 30));
    }

    // An M field, read exactly (a double would lose the last digits of a large amount). Text that
    // does not convert reads as 0; a number beyond what an amount holds is refused, never cut.
    template<typename Vue>
    Currency montant(Vue texte, const QString &champ) const
    {
        // The characters an M field keeps are ASCII: the others are dropped as '?' is.
        char octets[64];
        Currency valeur;
        bool dansLesLimites = false;
        if (texte.size() <= qsizetype(sizeof octets)) {
            for (qsizetype i = 0; i < texte.size(); ++i) {
                const char16_t c = texte.at(i);
                octets[i] = c < 0x80 ? char(c) : '?';
            }
            dansLesLimites = TexteEnMontant(QLatin1String(octets, texte.size()), valeur);
        } else {
            dansLesLimites = TexteEnMontant(texte.toString(), valeur);
        }
        if (!dansLesLimites)
            throw ErreurConversion(prefixe() + champ + QStringLiteral(" : « %1 » dépasse les limites d'un montant")
                                                   .arg(TexteLisible(texte.toString().left(40))));
        return valeur;
    }

    // After reading, "." and "," only ever stand for the running system's decimal separator.
    // Short texts, the usual case, come out of the shared ones.
    template<typename Vue>
    QString avecSeparateur(Vue vue)
    {
        std::array<char16_t, 64> court;
        if (vue.size() <= qsizetype(court.size())) {
            for (qsizetype i = 0; i < vue.size(); ++i) {
                const char16_t c = vue.at(i);
                court[size_t(i)] = c == u'.' || c == u',' ? m_separateur.unicode() : c;
            }
            return m_partages.texte(VueTexte(reinterpret_cast<const QChar *>(court.data()), vue.size()));
        }
        QString texte = vue.toString();
        QChar *c = texte.data();
        for (qsizetype i = 0; i < texte.size(); ++i)
            if (c[i] == QLatin1Char('.') || c[i] == QLatin1Char(','))
                c[i] = m_separateur;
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

    template<typename Vue>
    void lireEntete(Vue ligne)
    {
        exiger(ligne, 4, QStringLiteral("code du champ d'en-tête"));
        const int code = int(entier(ligne.mid(2, 2), QStringLiteral("code du champ d'en-tête")));
        if (code >= 18 && code <= 20)
            exiger(ligne, 16, QStringLiteral("montant"));
        const auto texte = [&] { return sansBlancs(ligne.mid(4, LongueurCourte)).toString(); };
        switch (code) {
        case 0: d.FVersion = texte(); break;
        case 1: d.FTitreClient = texte(); break;
        case 2: d.FNomClient = texte(); break;
        case 3: d.FAdr1Client = texte(); break;
        case 4: d.FAdr2Client = texte(); break;
        case 5: d.FAdr3Client = texte(); break;
        case 6: d.FCodPostClient = texte(); break;
        case 7: d.FVilleClient = texte(); break;
        case 8: d.FTelFixeClient = texte(); break;
        case 9: d.FTelPortableClient = texte(); break;
        case 10: d.FMailClient = texte(); break;
        case 11: d.FNatureProjet = texte(); break;
        case 12: d.FAdr1Projet = texte(); break;
        case 13: d.FAdr2Projet = texte(); break;
        case 14: d.FAdr3Projet = texte(); break;
        case 15: d.FCodPostProjet = texte(); break;
        case 16: d.FVilleProjet = texte(); break;
        case 17: d.FDateProjet = date(ligne); break;
        case 18: d.FHtProjet = montant(ligne.mid(4), QStringLiteral("total hors taxes du projet")); break;
        case 19: d.FTvaProjet = montant(ligne.mid(4), QStringLiteral("taux de TVA du projet")); break;
        case 20: d.FPourcentProjet = montant(ligne.mid(4), QStringLiteral("pourcentage du projet")); break;
        case 21: d.FNomEnt = texte(); break;
        case 22: d.FAdr1Ent = texte(); break;
        case 23: d.FAdr2Ent = texte(); break;
        case 24: d.FCpEnt = texte(); break;
        case 25: d.FVilleEnt = texte(); break;
        case 26: d.FMailEnt = texte(); break;
        case 27: d.FAct1Ent = texte(); break;
        case 28: d.FAct2Ent = texte(); break;
        case 29: d.FSiretEnt = texte(); break;
        case 30: d.FTelFixeEnt = texte(); break;
        case 31: d.FTelPortableEnt = texte(); break;
        case 33: d.FTitreImpression = texte(); break;
        default: break; // 32 and unknown fields are ignored
        }
    }

    template<typename Vue>
    QDate date(Vue ligne) const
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

    template<typename Vue>
    void lireMinute(Vue ligne)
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
            m_partages.texte(ligne.mid(19, n)), m_partages.texte(ligne.mid(19 + qsizetype(n), LongueurLongue)), int(modele));
    }

    template<typename Vue>
    void lireParametre(Vue ligne)
    {
        exiger(ligne, 17, QStringLiteral("longueur du nom du paramètre"));
        const int n = longueur(ligne.mid(12, 5), QStringLiteral("longueur du nom du paramètre"));
        exiger(ligne, 17 + qsizetype(n), QStringLiteral("nom du paramètre"));
        TMinutes *minute = derniereMinute(QStringLiteral("paramètre"));
        minute->ListParam.Emplace(m_partages.texte(ligne.mid(17, n)), court(ligne.mid(2, 5)), court(ligne.mid(7, 5)),
                                  avecSeparateur(ligne.mid(17 + qsizetype(n), LongueurLongue)));
    }

    template<typename Vue>
    void lireCalcul(Vue ligne)
    {
        exiger(ligne, 14, QStringLiteral("longueur du nom du calcul"));
        const int id = int(entier(sansBlancs(ligne.mid(2, 5)), QStringLiteral("prestation visée par le calcul")));
        const bool obligatoire = ligne.at(7) == u'O';
        const bool actif = ligne.at(8) == u'O';
        const int n = longueur(ligne.mid(9, 5), QStringLiteral("longueur du nom du calcul"));
        exiger(ligne, 14 + qsizetype(n), QStringLiteral("nom du calcul"));
        TMinutes *minute = derniereMinute(QStringLiteral("calcul"));
        minute->ListCalcul.Emplace(m_partages.texte(ligne.mid(14, n)),
                                   avecSeparateur(ligne.mid(14 + qsizetype(n), LongueurLongue)), id,
                                   obligatoire, actif);
    }

    template<typename Vue>
    void lirePrestation(Vue ligne)
    {
        exiger(ligne, 48, QStringLiteral("prix de revient de la prestation"));
        const qint64 id = entier(ligne.mid(2, 5), QStringLiteral("identifiant de la prestation"));
        if (id < 0 || id > 65535)
            throw ErreurConversion(prefixe() + QStringLiteral("identifiant de la prestation : %1 hors de 0 à 65535").arg(id));
        const QString unite = court(ligne.mid(7, 5));
        const Currency prixV = montant(ligne.mid(12, 12), QStringLiteral("prix de vente de la prestation"));
        const Currency qte = montant(ligne.mid(24, 12), QStringLiteral("quantité de la prestation"));
        const Currency prixR = montant(ligne.mid(36, 12), QStringLiteral("prix de revient de la prestation"));
        if (d.ListRubPres.isEmpty())
            horsLimites(QStringLiteral("prestation sans rubrique de prestations avant elle"));
        d.ListRubPres.at(d.ListRubPres.Count() - 1)->ListPrestation.Emplace(
            quint16(id), ligne.mid(48, LongueurCourte).toString(), unite, prixV, prixR, qte);
    }

    template<typename Vue>
    void lireUnite(Vue ligne)
    {
        exiger(ligne, 8, QStringLiteral("décimales de l'unité"));
        const QString nom = court(ligne.mid(2, 5));
        const int decimale = int(entier(ligne.mid(7, 1), QStringLiteral("décimales de l'unité")));
        d.ListUnite.Emplace(nom, decimale);
    }

    // An S(5) field: without its surrounding blanks, shared with its equals.
    template<typename Vue>
    QString court(Vue champ)
    {
        return m_partages.texte(sansBlancs(champ));
    }

    TToisage &d;
    QChar m_separateur;
    int m_numero = 0;
    TextesPartages m_partages;
    QByteArray m_reste;
    bool m_retourEnAttente = false;
};

void LireFichierToisage(TToisage &doc, const QString &chemin, const std::function<void()> &ouvert,
                        TEncodageTexte &encodage)
{
    TLecteurToisage lecteur(doc);
    bool premier = true;
    bool marque = false;
    QByteArray entier; // a file with a byte-order mark is decoded whole
    // Blocks of 1 MB: a large project is never whole in memory beside its document.
    LireFichierParBlocs(chemin, qsizetype(1) << 20, ouvert, [&](QByteArrayView bloc) {
        if (premier) {
            premier = false;
            marque = bloc.startsWith("\xEF\xBB\xBF") || bloc.startsWith("\xFF\xFE") || bloc.startsWith("\xFE\xFF");
            if (!marque)
                encodage = TEncodageTexte::Windows1252;
        }
        if (marque)
            entier.append(bloc);
        else
            lecteur.lireBloc(bloc);
    });
    if (!marque) {
        encodage = TEncodageTexte::Windows1252;
        lecteur.finirBlocs();
        return;
    }
    const QString texte = DecoderTexte(entier, encodage);
    entier.clear();
    lecteur.lire<QChar, VueTexte>(texte.constData(), texte.size());
}

void LireLignesToisage(TToisage &doc, const QStringList &lignes)
{
    TLecteurToisage(doc).lireLignes(lignes);
}
