#pragma once

#include "ReglesFacture.h"

#include <QByteArray>

// Reads a Cross Industry Invoice (ours or a supplier's) back into the invoice values and the
// figures it declares, so VerifierFacture can check one against the other. What cannot be
// read (XML not well-formed, an amount with more than two decimals, a missing total) is
// reported as a fault of its own.
struct TCiiLu
{
    TFacture facture;
    TTotauxFacture declares;
    QString profil;                  // BT-24
    QList<TRegleEnDefaut> defauts;   // reading faults
    bool bienForme = false;
};

TCiiLu LireCii(const QByteArray &xml);

// Reading and every rule: what `facturx-verifier` prints.
QList<TRegleEnDefaut> VerifierCii(const QByteArray &xml);
