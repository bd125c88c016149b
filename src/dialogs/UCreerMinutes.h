#pragma once

#include "common/Argent.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFrameSaisie;
class TFormDM;
class TToisage;

// Creates, from one text, a unit, two prices and a quantity formula, a new prestation
// and a measured minute that feeds it.
class TFormCreerMinute : public QDialog
{
    Q_OBJECT
public:
    TFormCreerMinute(TFormDM *dm, int idxRubMinute, QWidget *parent = nullptr);

    // Index of the new minute in its section, -1 while none was created.
    int Retour() const { return FRetour; }

    // A typed price read leniently and kept within what the file can hold (PrixSaisi).
    static Currency LirePrix(const QString &texte);

private:
    void Btn_OkClick();
    void Btn_AnnuleClick();
    void Cb_UnitePrestClosePopup();
    static void reformaterPrix(QLineEdit *edit);
    bool question(const QString &texte);
    void avertir(const QString &texte);
    QLineEdit *creerPrix(const QString &nom);
    bool eventFilter(QObject *objet, QEvent *event) override;

    TFormDM *FDM;
    TToisage *FDocument;
    int Idx_RubMinute;
    int FRetour = -1;

    QLineEdit *Ed_TexteMinute;
    QLineEdit *Ed_Localisation;
    QLineEdit *Ed_PrixVPrest;
    QLineEdit *Ed_PrixRPrest;
    QLabel *LbCurr1;
    QLabel *LbCurr2;
    QComboBox *Cb_UnitePrest;
    QLabel *ImageLogo;
    QGroupBox *GbFormule;
    TFrameSaisie *FFrame;
    QListWidget *lbxRubProjet;
    QLabel *Lb_AucuneUnite;
    QPushButton *Btn_Ok;
    QPushButton *Btn_Annule;
};

// Shows the dialog for minute section idxRubMinute; the new minute's index, or -1.
int OuvrirCreerMinute(TFormDM *dm, int idxRubMinute, QWidget *parent = nullptr);
