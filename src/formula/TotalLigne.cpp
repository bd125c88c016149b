#include "TotalLigne.h"

#include "UExpressions.h"
#include "common/Erreurs.h"

#include <cmath>

namespace {

// Largest raw amount that a double can still turn into a 64-bit integer.
constexpr double LimiteBrute = 9223372036854775807.0;

Currency montantBrut(double brut)
{
    if (!(std::fabs(brut) < LimiteBrute))
        throw FauteArithmetique(QStringLiteral(
            "Dépassement de capacité : le montant calculé sort des limites permises"));
    return Currency::fromRaw(static_cast<qint64>(std::nearbyint(brut)));
}

} // namespace

float FacteurPourcent(Currency pourcent)
{
    const float somme = static_cast<float>(static_cast<double>(pourcent.raw()) / 100.0 + 10000.0);
    return somme / 10000.0f;
}

double QuantiteComptee(float qte, int decimales)
{
    return ArrondirPosition(static_cast<double>(qte), -qint64(decimales));
}

Currency TotalLigneVente(float qte, int decimales, Currency prixV, Currency pourcent)
{
    return montantBrut(QuantiteComptee(qte, decimales) * static_cast<double>(prixV.raw())
                       * static_cast<double>(FacteurPourcent(pourcent)));
}

Currency TotalLigneRevient(float qte, int decimales, Currency prixR)
{
    return montantBrut(QuantiteComptee(qte, decimales) * static_cast<double>(prixR.raw()));
}

Currency PrixVenteMajore(Currency prixV, Currency pourcent)
{
    return Currency::fromDouble(prixV.toDouble() * (1.0 + pourcent.toDouble() / 100.0));
}

qint64 CentimesArrondis(Currency montant)
{
    const qint64 brut = montant.raw();
    qint64 q = brut / 100, r = brut % 100;
    if (r < 0) {
        r += 100;
        --q;
    }
    if (2 * r > 100 || (2 * r == 100 && (q % 2 != 0)))
        ++q;
    return q;
}
