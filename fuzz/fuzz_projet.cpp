// Project file reader and writer: any bytes are read or refused with a message; what was read is
// written, and that file reads back and writes again to the very same bytes.
#include "common/Erreurs.h"
#include "document/ClassesToisage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

[[noreturn]] void defaut(const char *quoi, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz_projet : %s %s\n", quoi, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // In memory where the system offers it: every save syncs its file to the disk.
    static QTemporaryDir dossier(QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/fuzz_projet-XXXXXX")
                                                                              : QDir::tempPath() + QStringLiteral("/fuzz_projet-XXXXXX"));
    const QString entree = dossier.filePath(QStringLiteral("entree.ql2"));
    const QString premier = dossier.filePath(QStringLiteral("premier.ql2"));
    const QString second = dossier.filePath(QStringLiteral("second.ql2"));
    {
        QFile f(entree);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            defaut("dossier temporaire inutilisable");
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    TToisage doc(entree);
    try {
        doc.Charger();
    } catch (const Erreur &e) {
        if (e.message().isEmpty())
            defaut("refus sans message");
        return 0;
    }
    doc.setChemin(premier);
    doc.Sauver();

    TToisage relu(premier);
    try {
        relu.Charger();
    } catch (const Erreur &e) {
        defaut("fichier écrit refusé à la relecture :", e.message());
    }
    relu.setChemin(second);
    relu.Sauver();
    if (lire(premier) != lire(second))
        defaut("le fichier relu ne s'écrit pas de la même façon");
    return 0;
}
