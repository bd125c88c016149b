#include "EtatModele.h"

#include <QFontDatabase>
#include <QGuiApplication>

void EnregistrerPolicesEtat()
{
    // Once per run, and only where fonts can be used (a GUI application).
    static bool faites = false;
    if (faites || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    faites = true;
    Q_INIT_RESOURCE(polices);
    for (const char *style : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QStringLiteral(":/polices/LiberationSans-%1.ttf").arg(QLatin1String(style)));
}
