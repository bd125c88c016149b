#pragma once

#include "TotauxFacture.h"

#include <QByteArray>

// The printed invoice: an A4 PDF laid out with QPainter on QPdfWriter (Qt Gui, no widget), in
// PDF/A-1b form so fonts are embedded and colours carry an sRGB output intent; FacturX turns it
// into PDF/A-3b with its XML. Needs a QGuiApplication.
QByteArray RendreFacturePdf(const TFacture &facture, const TTotauxFacture &totaux);

// An amount in cents as printed on an invoice: « 1 234,50 € ».
QString TexteMontant(qint64 centimes);
// A VAT rate: « 20 % », « 5,5 % ».
QString TexteTaux(TauxCentiemes taux);
