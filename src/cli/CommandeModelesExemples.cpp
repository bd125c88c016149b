// modeles-exemples DOSSIER: writes the sample models and project again from their description
// (how resources/modeles/*.qlm and resources/metres/*.ql2 are produced).
#include "Commandes.h"
#include "ModelesExemples.h"

#include <QDir>
#include <QLocale>

namespace {

int executerModelesExemples(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return ErreurUsage(QStringLiteral("usage : modeles-exemples DOSSIER"));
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
    QStringLiteral("modeles-exemples DOSSIER    écrit les modèles et le métré d'exemple dans DOSSIER/Modeles et DOSSIER/Metres"),
    executerModelesExemples,
});

} // namespace
