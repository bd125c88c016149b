#pragma once

#include <QDialog>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class QTimer;

// The start-up window: the picture and a progress bar that fills, then both fade and the
// window closes itself.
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

protected:
    void showEvent(QShowEvent *event) override;

private:
    QGraphicsOpacityEffect *FOpaciteImage;
    QGraphicsOpacityEffect *FOpaciteBarre;
};
