#pragma once

#include <QApplication>

// The application with its one top-level error handler: an error that no command caught
// (an out-of-range position, a floating-point fault, a file error) is shown as an error
// message and the program goes on.
class TApplicationQL2 : public QApplication
{
    Q_OBJECT
public:
    TApplicationQL2(int &argc, char **argv);

    bool notify(QObject *receveur, QEvent *event) override;

    // Shows the error of an exception; also used by main() around the start-up steps.
    static void AfficherErreur(const QString &message);
};
