#pragma once

#include "document/PrixModele.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TFormDM;

// « Mettre à jour les prix depuis le modèle… »: each prestation whose price differs from the
// chosen model's, old → new, ticked; Appliquer hands the ticked ones back.
class TFormMiseAJourPrix : public QDialog
{
    Q_OBJECT
public:
    explicit TFormMiseAJourPrix(TFormDM *dm, QWidget *parent = nullptr);

    // The ticked lines, once the dialog was accepted.
    QList<TEcartPrix> Choisis() const;

private:
    void ChargerModele();
    void ActualiserBilan();

    TFormDM *FDM;
    QComboBox *Cb_Modele;
    QTreeWidget *Tv_Ecarts;
    QLabel *Lb_Bilan;
    QPushButton *Btn_Ok;
    QList<TEcartPrix> FEcarts;
    QString FProbleme; // why the chosen model gives no line (unreadable, none)
};
