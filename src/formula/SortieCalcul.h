#pragma once

#include "AnomaliesCalcul.h"
#include "common/Argent.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class TToisage;

// What a computed document holds, for the command line: the totals and the
// counted prestations with their quantity lines. The JSON field names and
// number forms are relied on by scripts. The JSON ends with the anomalies of the measured
// minutes (AnomaliesMesurees), an empty array when there are none.
QString TexteCalculJson(const TToisage &doc, const QList<AnomalieCalcul> &anomalies = {});
QString TexteCalculTableau(const TToisage &doc);
// The same texts as UTF-8 bytes, built without an intermediate string: what the
// command line writes.
QByteArray CalculJsonUtf8(const TToisage &doc, const QList<AnomalieCalcul> &anomalies = {});
QByteArray CalculTableauUtf8(const TToisage &doc);
// The same bytes handed to `sortie` by slices as they are made, for outputs too large to be
// held whole beside the document.
void EcrireCalculJsonUtf8(const TToisage &doc, const QList<AnomalieCalcul> &anomalies,
                          const std::function<void(QByteArrayView)> &sortie);
void EcrireCalculTableauUtf8(const TToisage &doc, const std::function<void(QByteArrayView)> &sortie);
