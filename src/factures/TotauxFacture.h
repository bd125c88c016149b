#pragma once

#include "Facture.h"

// The figures of an invoice, derived from its lines with integer cents only.

// a × b / d rounded half away from zero (d > 0). Throws FauteArithmetique past 64 bits.
qint64 ProduitArrondi(qint64 a, qint64 b, qint64 d);

// One line of the VAT breakdown: every line and deduction of one category at one rate.
struct TVentilationTVA
{
    TCategorieTVA categorie = TCategorieTVA::Normale;
    TauxCentiemes taux = 0;
    qint64 base = 0;     // cents: lines minus deductions of this group
    qint64 montant = 0;  // cents: base × rate, rounded half away from zero
    QString motif;       // exemption reason, for the categories without VAT
};

struct TTotauxFacture
{
    QList<TVentilationTVA> ventilation;  // by rate, highest first
    qint64 totalLignes = 0;      // sum of the line totals
    qint64 totalDeductions = 0;  // earlier deposits and invoices, before VAT
    qint64 totalSupplements = 0; // charges added before VAT (none in our own documents)
    qint64 totalHT = 0;          // lines minus deductions plus charges
    qint64 totalTVA = 0;
    qint64 totalTTC = 0;
    qint64 dejaPaye = 0;
    qint64 netAPayer = 0;        // TTC minus what is already paid
    qint64 retenue = 0;          // retenue de garantie, withheld from what is paid now
    qint64 netApresRetenue = 0;  // what the buyer pays by the due date
};

TTotauxFacture CalculerTotaux(const TFacture &facture);
