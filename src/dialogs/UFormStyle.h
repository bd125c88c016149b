#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class TFormDM;

// The theme chooser: lists the style files, previews the selected one on itself and, on
// Valider, records it in the settings. Applying it to the main window is the caller's work.
class TFormStyle : public QDialog
{
    Q_OBJECT
public:
    explicit TFormStyle(TFormDM *dm, QWidget *parent = nullptr);

    // The theme being previewed (a style sheet) and the file it came from.
    QString StyleBookConfig;
    QString FichierCharge;

private:
    void LbStyleChange();
    void Btn_ValideClick();
    void AppliquerImages();

    TFormDM *FDM;
    QListWidget *LbStyle;
    QPushButton *Btn_Valide;
    QPushButton *BtnAnnule;
};

// True when the user validated a choice.
bool OuvrirStyle(TFormDM *dm, QWidget *parent = nullptr);
