#include "common/EmpreinteFichier.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

TEmpreinteFichier TEmpreinteFichier::de(const QString &chemin)
{
    TEmpreinteFichier e;
    const QFileInfo info(chemin);
    QFile f(chemin);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return e;
    QCryptographicHash condense(QCryptographicHash::Sha256);
    if (!condense.addData(&f))
        return e;
    e.existe = true;
    e.taille = info.size();
    e.modification = info.lastModified().toUTC();
    e.condense = condense.result();
    return e;
}
