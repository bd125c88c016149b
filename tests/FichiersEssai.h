#pragma once

// Writing and reading the small files of a test, whole.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

inline void EcrireEssai(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(chemin));
    QCOMPARE(f.write(octets), octets.size());
}

// Empty when the file cannot be read.
inline QByteArray LireEssai(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets the time of the file's last change, as an older file would have it.
inline void DaterEssai(const QString &chemin, const QDateTime &moment)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(moment, QFileDevice::FileModificationTime));
}
