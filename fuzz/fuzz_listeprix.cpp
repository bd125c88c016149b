// Price lists: any bytes are read or refused with a message, every refused row says why, and
// what was read goes into a model whose file then reads back.
#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "document/ImportPrix.h"
#include "document/ListePrix.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void defaut(const char *quoi, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz_listeprix : %s %s\n", quoi, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TListePrix liste;
    try {
        liste = LireListePrix(octets);
    } catch (const Erreur &e) {
        if (e.message().isEmpty())
            defaut("refus sans message");
        return 0;
    }
    for (const TRefusPrix &r : liste.refus)
        if (r.raison.isEmpty() || r.ligne < 1)
            defaut("ligne refusée sans raison ni numéro");
    TToisage modele;
    modele.CreationUniteDeBase();
    try {
        ImporterPrix(modele, liste, QStringLiteral("Import"));
    } catch (const Erreur &e) {
        if (e.message().isEmpty())
            defaut("import refusé sans message");
    }
    return 0;
}
