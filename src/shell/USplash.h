#pragma once

#include <QDialog>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QTimer;

// The start-up window: the picture and a progress bar that fills, then both fade and the
// window closes itself; a click or a key closes it at once.
class TFormSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSplash(QWidget *parent = nullptr);

    // One tick of the 50 ms timer.
    void Timer1Timer();

    QTimer *Timer1;
    QLabel *ImageSplash;
    QProgressBar *ProgressBar1;

    // The setting « Divers / EcranAccueil » of the settings file: shown at start unless it is 0.
    static bool AfficherAuDemarrage(const QString &fichierSettings);
    // Writes it; throws ErreurFichier when the file cannot be written.
    static void DefinirAfficherAuDemarrage(const QString &fichierSettings, bool afficher);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QGraphicsOpacityEffect *FOpaciteImage;
    QGraphicsOpacityEffect *FOpaciteBarre;
};
