// Reading a price list: encoding, separator, header, cells, prices.
#include "document/ListePrix.h"

#include "common/Erreurs.h"

#include <QStringDecoder>

namespace {

constexpr int LongueurMaxUnite = 5;

// UTF-8 with its mark, UTF-16 with its mark, UTF-8 that decodes cleanly, else Windows-1252.
QString decoder(const QByteArray &octets, TEncodageTexte &encodage)
{
    QString texte = DecoderTexte(octets, encodage);
    if (encodage != TEncodageTexte::Windows1252)
        return texte;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString essai = utf8.decode(octets);
    if (!utf8.hasError()) {
        encodage = TEncodageTexte::Utf8;
        return essai;
    }
    return texte;
}

struct Enregistrement
{
    int ligne = 0;
    QStringList cellules;
};

// Cells split on the separator; double quotes enclose a cell that holds the separator, a quote
// ("" inside) or a line break. The line of a record is the line it starts on.
QList<Enregistrement> decouper(const QString &texte, QChar separateur)
{
    QList<Enregistrement> resultat;
    Enregistrement courant;
    QString cellule;
    bool entreGuillemets = false;
    bool debutCellule = true;
    int ligne = 1;
    courant.ligne = 1;
    auto finirEnregistrement = [&]() {
        courant.cellules.append(cellule);
        resultat.append(courant);
        courant = Enregistrement();
        cellule.clear();
        debutCellule = true;
    };
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (entreGuillemets) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('"')) {
                    cellule += c;
                    ++i;
                } else {
                    entreGuillemets = false;
                }
                continue;
            }
            if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (i + 1 >= texte.size() || texte.at(i + 1) != QLatin1Char('\n'))))
                ++ligne;
            cellule += c;
            continue;
        }
        if (c == QLatin1Char('"') && debutCellule && cellule.trimmed().isEmpty()) {
            cellule.clear();
            entreGuillemets = true;
            debutCellule = false;
            continue;
        }
        if (c == separateur) {
            courant.cellules.append(cellule);
            cellule.clear();
            debutCellule = true;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n'))
                ++i;
            finirEnregistrement();
            ++ligne;
            courant.ligne = ligne;
            continue;
        }
        if (!c.isSpace())
            debutCellule = false;
        cellule += c;
    }
    if (!cellule.isEmpty() || !courant.cellules.isEmpty())
        finirEnregistrement();
    return resultat;
}

bool vide(const Enregistrement &e)
{
    for (const QString &c : e.cellules)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

// The separator the header line uses most, outside quotes; ";" wins a tie, then tab, then ",".
QChar detecterSeparateur(const QString &texte)
{
    qsizetype debut = 0;
    QStringView entete;
    while (debut < texte.size()) {
        qsizetype fin = debut;
        while (fin < texte.size() && texte.at(fin) != QLatin1Char('\n') && texte.at(fin) != QLatin1Char('\r'))
            ++fin;
        entete = QStringView(texte).mid(debut, fin - debut);
        if (!entete.trimmed().isEmpty())
            break;
        debut = fin + 1;
    }
    const QChar candidats[] = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
    int compte[3] = {0, 0, 0};
    bool entreGuillemets = false;
    for (QChar c : entete) {
        if (c == QLatin1Char('"'))
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets)
            for (int k = 0; k < 3; ++k)
                if (c == candidats[k])
                    ++compte[k];
    }
    int meilleur = 0;
    for (int k = 1; k < 3; ++k)
        if (compte[k] > compte[meilleur])
            meilleur = k;
    return candidats[meilleur];
}

QString cellule(const Enregistrement &e, int colonne)
{
    return colonne >= 0 && colonne < e.cellules.size() ? e.cellules.at(colonne).trimmed() : QString();
}

QString citer(const QString &texte)
{
    return QStringLiteral("« %1 »").arg(texte);
}

// Reads one price cell into the row; an empty cell leaves the price absent.
bool lirePrixCellule(const QString &texte, const QString &nomPrix, bool &present, Currency &valeur,
                     QString &raison)
{
    if (texte.isEmpty())
        return true;
    switch (LirePrix(texte, valeur)) {
    case TLecturePrix::Lu:
        present = true;
        return true;
    case TLecturePrix::Illisible:
        raison = QStringLiteral("%1 illisible : %2").arg(nomPrix, citer(texte));
        return false;
    case TLecturePrix::HorsLimites:
        raison = QStringLiteral("%1 hors limites (-9 999 999,99 à 99 999 999,99) : %2").arg(nomPrix, citer(texte));
        return false;
    }
    return false;
}

} // namespace

TColonnePrix ReconnaitreColonnePrix(const QString &entete)
{
    // Case, accents and blanks do not count: "Prix de Vente", "PRIXDEVENTE", "Désignation".
    const QString decompose = entete.normalized(QString::NormalizationForm_D);
    QString cle;
    for (QChar c : decompose) {
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing)
            continue;
        cle += c.toCaseFolded();
    }
    if (cle == u"rubrique" || cle == u"section")
        return TColonnePrix::Rubrique;
    if (cle == u"texte" || cle == u"designation" || cle == u"libelle")
        return TColonnePrix::Texte;
    if (cle == u"unite")
        return TColonnePrix::Unite;
    if (cle == u"prixdevente" || cle == u"pv" || cle == u"prix")
        return TColonnePrix::PrixVente;
    if (cle == u"prixderevient" || cle == u"pr")
        return TColonnePrix::PrixRevient;
    return TColonnePrix::Aucune;
}

TListePrix LireListePrix(const QByteArray &octets)
{
    TListePrix liste;
    const QString texte = decoder(octets, liste.encodage);
    liste.separateur = detecterSeparateur(texte);
    const QList<Enregistrement> enregistrements = decouper(texte, liste.separateur);

    qsizetype n = 0;
    while (n < enregistrements.size() && vide(enregistrements.at(n)))
        ++n;
    if (n == enregistrements.size())
        throw ErreurConversion(QStringLiteral("Le fichier ne contient aucune ligne d'en-tête."));
    const Enregistrement &entete = enregistrements.at(n);
    int colonnes[6] = {-1, -1, -1, -1, -1, -1};
    for (int c = 0; c < entete.cellules.size(); ++c) {
        const int genre = static_cast<int>(ReconnaitreColonnePrix(entete.cellules.at(c)));
        if (genre != 0 && colonnes[genre] < 0)
            colonnes[genre] = c;
    }
    liste.colonnes = entete.cellules;
    if (colonnes[static_cast<int>(TColonnePrix::Texte)] < 0)
        throw ErreurConversion(QStringLiteral(
            "Ligne %1 : aucune colonne « texte », « désignation » ou « libellé » dans l'en-tête.").arg(entete.ligne));

    for (qsizetype k = n + 1; k < enregistrements.size(); ++k) {
        const Enregistrement &e = enregistrements.at(k);
        if (vide(e))
            continue;
        TLignePrix l;
        l.ligne = e.ligne;
        l.rubrique = cellule(e, colonnes[static_cast<int>(TColonnePrix::Rubrique)]);
        l.texte = cellule(e, colonnes[static_cast<int>(TColonnePrix::Texte)]);
        l.unite = cellule(e, colonnes[static_cast<int>(TColonnePrix::Unite)]);
        QString raison;
        if (l.texte.isEmpty())
            raison = QStringLiteral("texte vide");
        else if (l.unite.size() > LongueurMaxUnite)
            raison = QStringLiteral("unité %1 trop longue (5 caractères au plus)").arg(citer(l.unite));
        else if (lirePrixCellule(cellule(e, colonnes[static_cast<int>(TColonnePrix::PrixVente)]),
                                 QStringLiteral("prix de vente"), l.aPrixV, l.prixV, raison))
            lirePrixCellule(cellule(e, colonnes[static_cast<int>(TColonnePrix::PrixRevient)]),
                            QStringLiteral("prix de revient"), l.aPrixR, l.prixR, raison);
        if (raison.isEmpty())
            liste.lignes.append(l);
        else
            liste.refus.append({e.ligne, raison});
    }
    return liste;
}
