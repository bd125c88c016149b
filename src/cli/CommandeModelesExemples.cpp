// modeles-exemples DOSSIER: writes the sample models again from their description
// (how resources/modeles/*.qlm are produced).
#include "Commandes.h"
#include "ModelesExemples.h"

#include <QDir>
#include <QLocale>

namespace {

int executerModelesExemples(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return ErreurUsage(QStringLiteral("usage : modeles-exemples DOSSIER"));
    if (!QDir().mkpath(arguments.first()))
        return ErreurUsage(QStringLiteral("impossible de créer le dossier « %1 »").arg(arguments.first()));
    // The samples are French files: prices and decimal values are written with the comma
    // whatever the locale of the machine that produces them.
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QStringList ecrits;
    try {
        ecrits = EcrireModelesExemples(arguments.first());
    } catch (...) {
        QLocale::setDefault(avant);
        throw;
    }
    QLocale::setDefault(avant);
    for (const QString &chemin : ecrits)
        Ecrire(QDir::toNativeSeparators(chemin) + QLatin1Char('\n'));
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("modeles-exemples"),
    QStringLiteral("modeles-exemples DOSSIER    écrit les modèles d'exemple dans DOSSIER"),
    executerModelesExemples,
});

} // namespace
