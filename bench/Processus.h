#pragma once

#include <QString>
#include <QStringList>

// What one run of a program cost, as the system counted it.
struct CoutProcessus
{
    double secondes = 0.0;   // wall clock
    double cpu = 0.0;        // user + system
    qint64 memoireMax = -1;  // peak resident memory in bytes (sampled); -1 where the system does not tell
    int statut = -1;
};

// Runs a program to its end, its standard output thrown away.
CoutProcessus ExecuterProgramme(const QString &programme, const QStringList &arguments);
