#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a file on disk was when it was read: size, time of last change and a digest of its
// bytes. Compared again before saving over it, so that a change made meanwhile by another
// program is never overwritten without a question. The digest catches a change that kept
// size and time (a copy with its time preserved); size and time catch it cheaply first.
struct TEmpreinteFichier
{
    bool existe = false;
    qint64 taille = -1;
    QDateTime modification;
    QByteArray condense;

    // The file as it is now (existe false when it is missing or unreadable).
    static TEmpreinteFichier de(const QString &chemin);
    bool operator==(const TEmpreinteFichier &autre) const = default;
};
