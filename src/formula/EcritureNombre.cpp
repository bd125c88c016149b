#include "EcritureNombre.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

QString TexteNombreCourt(double valeur)
{
    if (std::isnan(valeur))
        return QStringLiteral("NaN");
    if (std::isinf(valeur))
        return valeur < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (valeur == 0.0)
        return std::signbit(valeur) ? QStringLiteral("-0") : QStringLiteral("0");

    // The shortest digits that round-trip, and the decimal exponent.
    char tampon[64];
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(valeur),
                                   std::chars_format::scientific);
    const std::string sci(tampon, res.ptr);
    const size_t posE = sci.find('e');
    std::string chiffres;
    for (size_t i = 0; i < posE; ++i) {
        if (sci[i] != '.')
            chiffres += sci[i];
    }
    const int exposant = std::atoi(sci.c_str() + posE + 1);
    const int k = static_cast<int>(chiffres.size());
    const int n = exposant + 1; // value = 0.chiffres x 10^n

    std::string texte = valeur < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        texte += chiffres + std::string(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        texte += chiffres.substr(0, static_cast<size_t>(n)) + '.' + chiffres.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        texte += "0." + std::string(static_cast<size_t>(-n), '0') + chiffres;
    } else {
        texte += chiffres.substr(0, 1);
        if (k > 1)
            texte += '.' + chiffres.substr(1);
        texte += 'e';
        texte += (n - 1 >= 0) ? '+' : '-';
        texte += std::to_string(std::abs(n - 1));
    }
    return QString::fromLatin1(texte.data(), static_cast<qsizetype>(texte.size()));
}

QString TexteMontantBrut(qint64 brut)
{
    const bool negatif = brut < 0;
    // Work on the magnitude as unsigned: the most negative value has no positive twin.
    const quint64 absolu = negatif ? (~static_cast<quint64>(brut) + 1u) : static_cast<quint64>(brut);
    QString texte = QString::number(absolu / 10000u) + QLatin1Char('.')
        + QStringLiteral("%1").arg(absolu % 10000u, 4, 10, QLatin1Char('0'));
    return negatif ? QLatin1Char('-') + texte : texte;
}
