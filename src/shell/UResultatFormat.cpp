#include "UResultatFormat.h"

#include "common/Fonctions.h"
#include "formula/TotalLigne.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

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

QString TexteMontant(Currency montant)
{
    // Whole cents first, ties to even, as the reports print the same amount.
    return QLocale().toCurrencyString(static_cast<double>(CentimesArrondis(montant)) / 100.0);
}

QString TexteMontantTotal(Currency montant)
{
    QString texte = TexteMontant(montant);
    if (DecimalesMonnaie() == 0)
        texte += QStringLiteral(" XFA");
    return texte;
}

Currency TvaArrondie(Currency ht, Currency taux)
{
    // In raw units (value × 10^4) the VAT in cents is ht × taux / 10^8.
    constexpr qint64 diviseur = 100000000;
    const qint64 h = ht.raw();
    const qint64 t = taux.raw();
    qint64 produit = 0;
    if (qMulOverflow(h, t, &produit)) {
        // Beyond any real amount: keep an answer rather than fail.
        const double centimes = static_cast<double>(h) * static_cast<double>(t) / 1e8;
        return Currency::fromCentimes(ArrondiBanquier(centimes));
    }
    const bool negatif = produit < 0;
    const quint64 absolu = negatif ? 0 - static_cast<quint64>(produit) : static_cast<quint64>(produit);
    quint64 centimes = absolu / diviseur;
    const quint64 reste = absolu % diviseur;
    if (reste * 2 > diviseur || (reste * 2 == diviseur && (centimes & 1) != 0))
        ++centimes;
    const qint64 signe = negatif ? -1 : 1;
    return Currency::fromRaw(signe * static_cast<qint64>(centimes) * 100);
}

namespace {
QLocale localeGroupee()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

QLocale localeSansGroupe()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

Currency PrixBorne(double valeur)
{
    if (std::isnan(valeur))
        valeur = 0.0;
    valeur = std::clamp(valeur, -PrixMaximum, PrixMaximum);
    return Currency::fromRaw(ArrondiBanquier(valeur * Currency::Echelle));
}
} // namespace

QString TexteTauxTva(Currency taux)
{
    return QStringLiteral("TVA : (") + localeGroupee().toString(taux.toDouble(), 'f', 2) + QStringLiteral(" %) ");
}

QString TexteQuantiteCalculee(float qte, int decimales, const QString &unite)
{
    // At most 10 significant digits, as the quantity label always showed.
    const double dix = QString::number(static_cast<double>(qte), 'g', 10).toDouble();
    return localeGroupee().toString(dix, 'f', std::max(decimales, 0)) + QLatin1Char(' ') + unite;
}

Currency TotalLigne(float qte, int decimales, Currency prix, Currency pourcent)
{
    return TotalLigneVente(qte, decimales, prix, pourcent);
}

Currency PrixSaisi(const QString &texte)
{
    return PrixBorne(TexteEnNombre(texte));
}

bool LirePrixLocale(const QString &texte, Currency &prix)
{
    const QLocale locale;
    QString propre = texte.trimmed();
    bool ok = false;
    double valeur = locale.toDouble(propre, &ok);
    if (!ok) {
        // Typed thousands separators are ordinary blanks, not the locale's narrow ones.
        propre.remove(QLatin1Char(' '));
        propre.remove(QChar(0x00A0));
        propre.remove(QChar(0x202F));
        valeur = locale.toDouble(propre, &ok);
    }
    if (!ok || !std::isfinite(valeur))
        return false;
    prix = PrixBorne(valeur);
    return true;
}

QString TextePrixEdition(Currency prix)
{
    // Two decimals as a money edit shows them, four when the stored price needs them,
    // so that validating without a change never rounds a price away.
    const int decimales = prix.raw() % 100 == 0 ? 2 : 4;
    QString texte = localeSansGroupe().toString(prix.toDouble(), 'f', decimales);
    if (decimales == 4 && texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    return texte;
}

QString TexteUneLigne(const QString &texte)
{
    QString resultat = texte;
    resultat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : resultat) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator
            || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    return resultat;
}
