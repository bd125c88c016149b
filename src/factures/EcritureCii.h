#pragma once

#include "TotauxFacture.h"

#include <QByteArray>

// The invoice as UN/CEFACT Cross Industry Invoice (D16B), the XML of Factur-X, profile
// EN 16931. UTF-8, indented; the same invoice always gives the same bytes.
QByteArray EcrireCii(const TFacture &facture, const TTotauxFacture &totaux);

// The guideline identifier of the profile (BT-24).
inline constexpr const char *ProfilEN16931 = "urn:cen.eu:en16931:2017";

// UN/ECE Recommendation 20 code of a unit as the trade types it (« m² » gives MTK).
QString CodeUnite(const QString &unite);
