// plans.json reader and writer: any bytes are read or refused with a message; what was read is
// written, and that text reads back and writes again to the very same bytes.
#include "common/Erreurs.h"
#include "plans/PlansJson.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void defaut(const char *quoi, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz_plansjson : %s %s\n", quoi, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TPlansProjet lus;
    try {
        lus = LirePlansJson(octets);
    } catch (const Erreur &e) {
        if (e.message().isEmpty())
            defaut("refus sans message");
        return 0;
    }
    const QByteArray premier = EcrirePlansJson(lus);
    TPlansProjet relus;
    try {
        relus = LirePlansJson(premier);
    } catch (const Erreur &e) {
        defaut("texte écrit refusé à la relecture :", e.message());
    }
    if (EcrirePlansJson(relus) != premier)
        defaut("le texte relu ne s'écrit pas de la même façon");
    return 0;
}
