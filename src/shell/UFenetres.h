#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Window placement in the section "Windows" of an INI file, under the keys made of the
// window's object name followed by "State", "PosX", "PosY", "PosW" and "PosH".
// SauverFenetre writes the normal geometry (also for a maximised window) and the state 0;
// it throws ErreurFichier when the file cannot be written.
void SauverFenetre(const QString &fichier, QWidget *fenetre);
// Applies the saved placement; defaults 100, 100, 600 x 400, normal state.
void ChargerFenetre(const QString &fichier, QWidget *fenetre);
// True when the file holds a saved size for the window.
bool PlacementEnregistre(const QString &fichier, const QWidget *fenetre);
// A first placement: at least `minimum` (or the available screen when it is smaller),
// centred on the screen.
void PlacerAuCentre(QWidget *fenetre, QSize minimum);
// The geometry PlacerAuCentre gives on a screen whose available area is `zone`.
QRect PlacementInitial(QSize minimum, QSize souhaitee, const QRect &zone);

// True when the system reports a connection to the Internet. Uses the system's network
// information backend; without one, falls back to "some network interface other than the
// loopback is up with an address".
bool ConnexionInternet();
// Tests replace the answer of ConnexionInternet (an empty function restores the real one).
void DefinirTestConnexion(std::function<bool()> test);

class TMisc
{
public:
    // Opens a web address or a file with the system's default program; the result is not tested.
    static void Open(const QString &sCommand);
};
