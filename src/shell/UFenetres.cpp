#include "UFenetres.h"

#include "common/FichierIni.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace {

const QString Windows = QStringLiteral("Windows");

std::function<bool()> &testConnexion()
{
    static std::function<bool()> test;
    return test;
}

bool InterfaceActive()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto drapeaux = i.flags();
        if (drapeaux.testFlag(QNetworkInterface::IsLoopBack) || !drapeaux.testFlag(QNetworkInterface::IsUp)
            || !drapeaux.testFlag(QNetworkInterface::IsRunning))
            continue;
        if (!i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

void SauverFenetre(const QString &fichier, QWidget *fenetre)
{
    TFichierIni ini(fichier);
    const QString nom = fenetre->objectName();
    const QRect zone = fenetre->normalGeometry().isValid() ? fenetre->normalGeometry() : fenetre->geometry();
    ini.EcrireEntier(Windows, nom + QStringLiteral("State"), 0);
    ini.EcrireEntier(Windows, nom + QStringLiteral("PosX"), zone.x());
    ini.EcrireEntier(Windows, nom + QStringLiteral("PosY"), zone.y());
    ini.EcrireEntier(Windows, nom + QStringLiteral("PosW"), zone.width());
    ini.EcrireEntier(Windows, nom + QStringLiteral("PosH"), zone.height());
    ini.Sauver(fichier);
}

void ChargerFenetre(const QString &fichier, QWidget *fenetre)
{
    TFichierIni ini;
    try {
        ini = TFichierIni(fichier);
    } catch (...) {
        // An unreadable file gives the defaults, like an absent one.
    }
    const QString nom = fenetre->objectName();
    const int x = ini.LireEntier(Windows, nom + QStringLiteral("PosX"), 100);
    const int y = ini.LireEntier(Windows, nom + QStringLiteral("PosY"), 100);
    const int w = ini.LireEntier(Windows, nom + QStringLiteral("PosW"), 600);
    const int h = ini.LireEntier(Windows, nom + QStringLiteral("PosH"), 400);
    fenetre->setWindowState(Qt::WindowNoState);
    fenetre->setGeometry(x, y, w, h);
    switch (ini.LireEntier(Windows, nom + QStringLiteral("State"), 0)) {
    case 1: fenetre->setWindowState(Qt::WindowMinimized); break;
    case 2: fenetre->setWindowState(Qt::WindowMaximized); break;
    default: break;
    }
}

bool PlacementEnregistre(const QString &fichier, const QWidget *fenetre)
{
    try {
        const TFichierIni ini(fichier);
        const QString nom = fenetre->objectName();
        return ini.Existe(Windows, nom + QStringLiteral("PosW")) && ini.Existe(Windows, nom + QStringLiteral("PosH"));
    } catch (...) {
        return false; // an unreadable file saves nothing
    }
}

QRect PlacementInitial(QSize minimum, QSize souhaitee, const QRect &zone)
{
    QSize taille = minimum.expandedTo(souhaitee);
    if (!zone.isValid())
        return QRect(QPoint(100, 100), taille);
    // The frame of the window takes some room too.
    taille = taille.boundedTo(zone.size() - QSize(16, 40));
    QRect placement(QPoint(0, 0), taille);
    placement.moveCenter(zone.center());
    return placement;
}

void PlacerAuCentre(QWidget *fenetre, QSize minimum)
{
    const QScreen *ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    fenetre->setWindowState(Qt::WindowNoState);
    fenetre->setGeometry(PlacementInitial(minimum, fenetre->sizeHint(), ecran ? ecran->availableGeometry() : QRect()));
}

bool ConnexionInternet()
{
    if (testConnexion())
        return testConnexion()();
    if (QNetworkInformation::instance()
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const auto etat = QNetworkInformation::instance()->reachability();
        if (etat != QNetworkInformation::Reachability::Unknown)
            return etat == QNetworkInformation::Reachability::Online;
    }
    return InterfaceActive();
}

void DefinirTestConnexion(std::function<bool()> test)
{
    testConnexion() = std::move(test);
}

void TMisc::Open(const QString &sCommand)
{
    const QUrl url = sCommand.contains(QLatin1String("://")) ? QUrl(sCommand) : QUrl::fromLocalFile(sCommand);
    QDesktopServices::openUrl(url);
}
