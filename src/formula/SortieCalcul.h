#pragma once

#include "AnomaliesCalcul.h"
#include "common/Currency.h"

#include <QString>

class TToisage;

// VAT of a total before tax: ht × rate / 100 rounded to two decimals, half to even.
Currency TvaDuTotal(Currency ht, Currency taux);

// What a computed document holds, for the command line: the totals and the
// counted prestations with their quantity lines. The JSON field names and
// number forms are relied on by scripts. The JSON ends with the anomalies of the measured
// minutes (AnomaliesMesurees), an empty array when there are none.
QString TexteCalculJson(const TToisage &doc, const QList<AnomalieCalcul> &anomalies = {});
QString TexteCalculTableau(const TToisage &doc);
