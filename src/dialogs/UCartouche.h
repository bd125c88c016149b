#pragma once

#include "common/Enumerations.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormDM;
class TPanneauDevis;

// "Cartouche client": the client and project block of the document. In add mode it also
// lists the models and, on Valider, starts the new project from the chosen one.
class TFormCartouche : public QDialog
{
    Q_OBJECT
public:
    TFormCartouche(TFormDM *dm, TModeCartouche mode, QWidget *parent = nullptr);

    TModeCartouche ModeCourant;

    // Shows the page of that edit (« Ed_NumeroDevis ») with the focus on it.
    bool AllerAuChamp(const QString &nomObjet);

    // The fixed list of client titles.
    static const QStringList &TitresClient();

private:
    QLineEdit *CreerEdit(const QString &nom, const QString &invite);
    void Remplir();
    // The models of the models folder, `choisi` (else the one chosen before, else the first) chosen.
    void ActualiserModeles(const QString &choisi = QString());
    void Btn_CopieAdresseClick();
    void Btn_OkClick();
    // Reads the chosen model into the document; false (error shown, document empty) when it cannot.
    bool ChargerModele();

    TFormDM *FDM;
    QComboBox *CbTitreClient;
    QLineEdit *Ed_NomClient, *Ed_AdresseClient, *Ed_CompAdrClient1, *Ed_CompAdrClient2, *Ed_CodePostalClient,
        *Ed_Villeclient, *Ed_TelFixe, *ED_Gsm, *Ed_Mail;
    QLineEdit *EdNatureProjet, *Ed_AdresseProjet, *Ed_CompAdrProjet1, *Ed_CompAdrProjet2, *Ed_CpProjet,
        *Ed_VilleProjet;
    QComboBox *Cb_Modele;
    QGroupBox *Gb_Modele;
    QLabel *Lb_AucunModele;
    QPushButton *Btn_CopieAdresse;
    QPushButton *Btn_Ok;
    QPushButton *Btn_Annule;
    TPanneauDevis *FPanneauDevis;
};

// Shows the dialog modally: 1 when validated, 2 when cancelled or closed. `champ`: the object
// name of an edit to open the dialog at (« Compléter » of the missing mentions).
int OuvrirCartouche(TFormDM *dm, TModeCartouche mode, QWidget *parent = nullptr, const QString &champ = QString());

// The next number of the workspace's devis counter, in the format of the settings
// (« Divers », « FormatNumeroDevis »). Throws ErreurFichier.
QString NouveauNumeroDevis();
