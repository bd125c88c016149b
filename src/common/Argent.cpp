#include "Argent.h"

#include "common/Erreurs.h"
#include "common/Fonctions.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Entier = __int128;

// Powers of ten that a double holds exactly.
constexpr double PuissancesDix[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

Entier puissanceDix(int n)
{
    Entier p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// n / d rounded half away from zero; d > 0.
Entier diviserArrondi(Entier n, Entier d)
{
    Entier q = n / d;
    const Entier r = n % d;
    const Entier absR = r < 0 ? -r : r;
    if (2 * absR >= d)
        q += n < 0 ? -1 : 1;
    return q;
}

qint64 versEntier64(Entier v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        DepassementMontant();
    return static_cast<qint64>(v);
}

Currency depuisCentimes(Entier centimes)
{
    return Currency::fromCentimes(versEntier64(centimes));
}

// The cents of an amount that the rule already brought to the cent (or rounds it).
qint64 centimes(Currency montant)
{
    return versEntier64(diviserArrondi(montant.raw(), 100));
}

// Decimal digits of a non-negative value, with a "." before the last `decimales` of them.
QString chiffresAvecVirgule(quint64 absolu, int decimales, QChar point)
{
    QString t = QString::number(absolu);
    if (decimales <= 0)
        return t;
    if (t.size() <= decimales)
        t.prepend(QString(decimales - t.size() + 1, QLatin1Char('0')));
    t.insert(t.size() - decimales, point);
    return t;
}

// Integer part with the locale's grouping, then its decimal mark and the decimals.
QString nombreLocal(bool negatif, quint64 entiers, const QString &fraction, bool milliers,
                    QLocale locale = QLocale())
{
    locale.setNumberOptions(milliers ? locale.numberOptions() & ~QLocale::OmitGroupSeparator
                                     : locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString texte = locale.toString(static_cast<qulonglong>(entiers));
    if (!fraction.isEmpty())
        texte += locale.decimalPoint() + fraction;
    return negatif ? locale.negativeSign() + texte : texte;
}

// A value rounded half away from zero to 0..4 decimals, as its sign, whole part and decimals.
struct Decimal
{
    bool negatif = false;
    quint64 entiers = 0;
    QString fraction;
};

Decimal decimal(Currency valeur, int decimales)
{
    decimales = std::clamp(decimales, 0, 4);
    const qint64 unites = versEntier64(diviserArrondi(valeur.raw(), puissanceDix(4 - decimales)));
    Decimal d;
    d.negatif = unites < 0;
    const quint64 absolu = d.negatif ? 0 - static_cast<quint64>(unites) : static_cast<quint64>(unites);
    const quint64 pas = static_cast<quint64>(puissanceDix(decimales));
    d.entiers = absolu / pas;
    if (decimales > 0)
        d.fraction = QString::number(absolu % pas).rightJustified(decimales, QLatin1Char('0'));
    return d;
}

} // namespace

// --- Quantities ------------------------------------------------------------------------------

QuantiteComptee QuantiteComptee::depuis(double calculee, int decimales)
{
    if (decimales < -20 || decimales > 20)
        throw FauteArithmetique(QStringLiteral("Position d'arrondi %1 hors des limites permises (de -20 à 20)")
                                    .arg(-decimales));
    if (!std::isfinite(calculee))
        DepassementMontant();
    QuantiteComptee q;
    q.decimales = decimales;
    q.echelle = std::max(decimales, 0);
    if (calculee == 0.0)
        return q;
    // Fast way for everyday quantities: far from a half, taking 15 significant digits first
    // (a move of at most 5e-5 units here) cannot change the rounding.
    if (decimales >= 0 && decimales <= 15) {
        const double unites = calculee * PuissancesDix[decimales];
        if (std::fabs(unites) < 1e10) {
            const double fraction = std::fabs(unites - std::trunc(unites));
            if (std::fabs(fraction - 0.5) > 1e-3) {
                q.chiffres = std::llround(unites);
                return q;
            }
        }
    }
    // 15 significant digits: d.dddddddddddddde±x, correctly rounded from the binary value.
    char tampon[40];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, calculee, std::chars_format::scientific, 14).ptr;
    qint64 mantisse = 0;
    const char *c = tampon;
    const bool negatif = *c == '-';
    if (negatif)
        ++c;
    for (; c < fin && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            mantisse = mantisse * 10 + (*c - '0');
    int exposant = 0;
    std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), fin, exposant);
    if (negatif)
        mantisse = -mantisse;
    // calculee = mantisse × 10^-(14 - exposant)
    const int echelle = 14 - exposant;
    if (echelle <= decimales) {
        q.chiffres = mantisse;
        q.echelle = echelle;
    } else {
        const int decalage = echelle - decimales;
        q.chiffres = decalage > 16 ? 0 : static_cast<qint64>(diviserArrondi(mantisse, puissanceDix(decalage)));
        q.echelle = decimales;
    }
    return q;
}

double QuantiteComptee::enDouble() const
{
    // Both operands exact, one correctly rounded operation: the double nearest the decimal.
    if (std::llabs(chiffres) < (qint64(1) << 53) && echelle >= -22 && echelle <= 22)
        return echelle >= 0 ? double(chiffres) / PuissancesDix[echelle] : double(chiffres) * PuissancesDix[-echelle];
    const QString t = enTexte();
    double d = 0.0;
    const QByteArray octets = t.toLatin1();
    std::from_chars(octets.constData(), octets.constData() + octets.size(), d);
    return d;
}

QString QuantiteComptee::enTexte() const
{
    const int montrees = std::max(decimales, 0);
    const bool negatif = chiffres < 0;
    const quint64 absolu = negatif ? 0 - static_cast<quint64>(chiffres) : static_cast<quint64>(chiffres);
    QString t;
    if (echelle < 0) {
        t = QString::number(absolu) + QString(-echelle, QLatin1Char('0'));
        if (montrees > 0)
            t += QLatin1Char('.') + QString(montrees, QLatin1Char('0'));
    } else {
        t = chiffresAvecVirgule(absolu, echelle, QLatin1Char('.'));
        if (montrees > echelle)
            t += (echelle == 0 ? QStringLiteral(".") : QString()) + QString(montrees - echelle, QLatin1Char('0'));
    }
    return negatif && absolu != 0 ? QLatin1Char('-') + t : t;
}

// --- The line rule -----------------------------------------------------------------------------

Currency ArrondiCentime(Currency montant)
{
    return Currency::fromCentimes(centimes(montant));
}

Currency PrixMajore(Currency prix, Currency pourcent)
{
    // prix.raw() is in 10^-4, (10^6 + pourcent.raw()) / 10^6 the factor: cents = product / 10^8.
    const Entier produit = Entier(prix.raw()) * (Entier(1000000) + pourcent.raw());
    return depuisCentimes(diviserArrondi(produit, 100000000));
}

Currency TotalLigne(const QuantiteComptee &quantite, Currency prixUnitaire)
{
    const Entier prix = centimes(prixUnitaire);
    Entier total = 0;
    if (quantite.echelle >= 0) {
        total = diviserArrondi(Entier(quantite.chiffres) * prix, puissanceDix(quantite.echelle));
    } else {
        total = Entier(quantite.chiffres) * prix;
        for (int i = quantite.echelle; i < 0; ++i) {
            total *= 10;
            versEntier64(total / 100);  // faults before the 128-bit product could wrap
        }
    }
    return depuisCentimes(total);
}

Currency TvaDuTotal(Currency ht, Currency taux)
{
    // taux.raw() is the rate in percent times 10^4: cents × raw / 10^6.
    return depuisCentimes(diviserArrondi(Entier(centimes(ht)) * taux.raw(), 1000000));
}

LigneChiffree ChiffrerLigne(double quantite, int decimales, Currency prixV, Currency prixR, Currency pourcent)
{
    LigneChiffree l;
    l.quantite = QuantiteComptee::depuis(quantite, decimales);
    l.prixUnitaire = PrixMajore(prixV, pourcent);
    l.total = TotalLigne(l.quantite, l.prixUnitaire);
    l.prixRevient = ArrondiCentime(prixR);
    l.totalRevient = TotalLigne(l.quantite, l.prixRevient);
    return l;
}

TotauxDevis TotauxDuHt(Currency ht, Currency taux)
{
    const Currency tva = TvaDuTotal(ht, taux);
    return {ht, tva, ht + tva};
}

// --- Texts ---------------------------------------------------------------------------------------

int DecimalesMonnaie()
{
    // Qt knows the currency's decimals but does not publish them: count them in a formatted amount.
    const QLocale locale;
    const QString texte = locale.toCurrencyString(1.25);
    const QString point = locale.decimalPoint();
    for (qsizetype i = texte.lastIndexOf(point); i >= 0; i = texte.lastIndexOf(point, i - 1)) {
        int chiffres = 0;
        for (qsizetype j = i + point.size(); j < texte.size() && texte.at(j).isDigit(); ++j)
            ++chiffres;
        if (chiffres > 0)
            return chiffres;
        if (i == 0)
            break;
    }
    return 0;
}

QString TexteNombreMontant(Currency valeur, int decimales, bool milliers)
{
    const Decimal d = decimal(valeur, decimales);
    return nombreLocal(d.negatif, d.entiers, d.fraction, milliers);
}

QString TexteMontant(Currency montant, int decimales)
{
    return TexteMontant(montant, decimales, QLocale());
}

QString TexteMontant(Currency montant, int decimales, const QLocale &locale)
{
    if (decimales < 0)
        decimales = DecimalesMonnaie();
    const bool negatif = montant.raw() < 0;
    const Decimal d = decimal(negatif ? -montant : montant, decimales);
    const QString nombre = nombreLocal(d.negatif, d.entiers, d.fraction, true, locale);
    // The locale's currency pattern around our exact digits.
    const QString modele = locale.toCurrencyString(0.0, locale.currencySymbol(), decimales);
    const QString zero = locale.toString(0.0, 'f', decimales);
    QString texte = modele;
    const qsizetype ou = modele.indexOf(zero);
    if (ou >= 0)
        texte.replace(ou, zero.size(), nombre);
    else
        texte = nombre + QLatin1Char(' ') + locale.currencySymbol();
    return negatif && nombre != zero ? locale.negativeSign() + texte : texte;
}

QString TexteMontantPoint(Currency montant, int decimales)
{
    const Decimal d = decimal(montant, decimales);
    const QString t = d.fraction.isEmpty() ? QString::number(d.entiers)
                                           : QString::number(d.entiers) + QLatin1Char('.') + d.fraction;
    return d.negatif ? QLatin1Char('-') + t : t;
}

QString TexteQuantite(const QuantiteComptee &q)
{
    const QString plain = q.enTexte();
    const bool negatif = plain.startsWith(QLatin1Char('-'));
    const QStringView corps = QStringView(plain).mid(negatif ? 1 : 0);
    const qsizetype point = corps.indexOf(QLatin1Char('.'));
    const QStringView entiers = point < 0 ? corps : corps.left(point);
    bool ok = false;
    const qulonglong valeur = entiers.toULongLong(&ok);
    if (!ok)  // beyond 2^64: digits without grouping
        return negatif ? QLocale().negativeSign() + corps.toString() : corps.toString();
    return nombreLocal(negatif, valeur, point < 0 ? QString() : corps.mid(point + 1).toString(), true);
}

// --- Typed prices ------------------------------------------------------------------------------

TLecturePrix LirePrix(QStringView texte, Currency &valeur, bool marqueDuPays)
{
    constexpr qint64 PrixMinBrut = -99999999900;  // -9 999 999,99
    const QLocale locale;
    const QString groupe = locale.groupSeparator();
    QString s = texte.trimmed().toString();
    if (s.endsWith(QChar(0x20AC)))
        s.chop(1);
    QString chiffres;
    chiffres.reserve(s.size());
    for (QChar c : s)
        if (!c.isSpace() && c != QChar(0x202F))
            chiffres += c;
    if (marqueDuPays) {
        // Only the locale's decimal mark; the other one may only group thousands.
        const QChar autre = locale.decimalPoint() == QLatin1String(",") ? QLatin1Char('.') : QLatin1Char(',');
        if (chiffres.contains(autre) && groupe != QString(autre))
            return TLecturePrix::Illisible;
        chiffres.remove(autre);
    }
    // With both marks, the last is the decimal mark and the other must be the thousands separator.
    const qsizetype virgule = chiffres.lastIndexOf(QLatin1Char(',')), point = chiffres.lastIndexOf(QLatin1Char('.'));
    if (virgule >= 0 && point >= 0) {
        const QChar autre = virgule > point ? QLatin1Char('.') : QLatin1Char(',');
        if (groupe != QString(autre))
            return TLecturePrix::Illisible;
        const qsizetype marque = std::max(virgule, point);
        chiffres = chiffres.left(marque).remove(autre) + chiffres.mid(marque);
    }
    qsizetype i = 0;
    bool negatif = false;
    if (i < chiffres.size() && (chiffres.at(i) == QLatin1Char('-') || chiffres.at(i) == QLatin1Char('+'))) {
        negatif = chiffres.at(i) == QLatin1Char('-');
        ++i;
    }
    QString entier, decimales;
    bool marque = false;
    for (; i < chiffres.size(); ++i) {
        const QChar c = chiffres.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (marque ? decimales : entier) += c;
        else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !marque)
            marque = true;
        else
            return TLecturePrix::Illisible;
    }
    if (entier.isEmpty() && decimales.isEmpty())
        return TLecturePrix::Illisible;
    while (entier.size() > 1 && entier.startsWith(QLatin1Char('0')))
        entier.remove(0, 1);
    if (entier.size() > 12)
        return TLecturePrix::HorsLimites;
    qint64 brut = entier.isEmpty() ? 0 : entier.toLongLong() * Currency::Echelle;
    qint64 fraction = 0;
    for (int k = 0; k < 4; ++k)
        fraction = fraction * 10 + (k < decimales.size() ? decimales.at(k).unicode() - '0' : 0);
    // Beyond four decimals: half away from zero, on the digit that follows.
    if (decimales.size() > 4 && decimales.at(4) >= QLatin1Char('5'))
        ++fraction;
    brut += fraction;
    if (negatif)
        brut = -brut;
    if (brut > PrixMaximumBrut || brut < PrixMinBrut)
        return TLecturePrix::HorsLimites;
    valeur = Currency::fromRaw(brut);
    return TLecturePrix::Lu;
}

Currency PrixSaisi(QStringView texte)
{
    Currency valeur;
    if (!TexteEnMontant(texte, valeur)) {
        // Beyond the 64-bit range: brought back to the limit on its side.
        const bool negatif = texte.contains(QLatin1Char('-'));
        return Currency::fromRaw(negatif ? -PrixMaximumBrut : PrixMaximumBrut);
    }
    return Currency::fromRaw(std::clamp(valeur.raw(), -PrixMaximumBrut, PrixMaximumBrut));
}
