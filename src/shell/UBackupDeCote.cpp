#include "UBackupDeCote.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString MettreBackupDeCote(const QString &fichier, const QString &extension, int garder)
{
    const QString base = fichier + QLatin1Char('.')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aCote = base + QLatin1Char('.') + extension;
    // Two refusals within the same second must not overwrite each other.
    for (int n = 2; QFileInfo::exists(aCote); ++n)
        aCote = base + QStringLiteral("-%1.").arg(n) + extension;
    if (!QFile::rename(fichier, aCote))
        return QString();
    if (garder > 0) {
        const QFileInfo info(fichier);
        QDir dossier = info.absoluteDir();
        // The date in the name sorts them oldest first.
        const QStringList anciens = dossier.entryList(
            {info.fileName() + QStringLiteral(".*.") + extension}, QDir::Files, QDir::Name);
        for (qsizetype i = 0; i + garder < anciens.size(); ++i)
            dossier.remove(anciens.at(i));
    }
    return aCote;
}
