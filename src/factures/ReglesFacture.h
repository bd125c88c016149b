#pragma once

#include "TotauxFacture.h"

// The business rules of EN 16931 that an invoice's values can break, and the French mentions
// the law asks for. Each fault names its rule (« BR-CO-10 », « FR-ECHEANCE ») and says what
// is wrong in French.
struct TRegleEnDefaut
{
    QString regle;
    QString message;
};

struct TOptionsRegles
{
    // Our own documents: a line's total is its quantity × unit price to the cent. A supplier's
    // file may price with more decimals than we keep, so the check is ours only.
    bool produitLignes = true;
    // French mentions (SIREN, due date, reference of a credit note...).
    bool reglesFrancaises = true;
};

// Checks the invoice against the figures it declares: for a document we issue they are
// CalculerTotaux's, for a file read back they are those written in it.
QList<TRegleEnDefaut> VerifierFacture(const TFacture &facture, const TTotauxFacture &declares,
                                      const TOptionsRegles &options = {});
