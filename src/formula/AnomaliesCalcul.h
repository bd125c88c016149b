#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TToisage;

// A calculation of a measured minute that cannot give its quantity: the computation counts
// it for 0, so whoever shows the results must say so.
struct AnomalieCalcul
{
    QString rubrique;     // the minutes section
    QString minute;
    QString localisation;
    QString calcul;
    QString message;      // the check's French text

    bool operator==(const AnomalieCalcul &) const = default;
};

// Checks every active calculation of every measured minute (Modele > 0), with that minute's
// values, in section, minute and calculation order. Catalogue minutes are not checked: one
// faulty template must not block every project made from the model.
QList<AnomalieCalcul> AnomaliesMesurees(TToisage &doc);

// "<minute> [<localisation>] : <calcul> : <message>", the one-line form shared by the
// command line and the arithmetic fault messages.
QString TexteAnomalie(const QString &minute, const QString &localisation, const QString &calcul,
                      const QString &message);
QString TexteAnomalie(const AnomalieCalcul &anomalie);

// The lines the anomalies dialog shows: one per anomaly, section first.
QStringList LignesAnomalies(const QList<AnomalieCalcul> &anomalies);
