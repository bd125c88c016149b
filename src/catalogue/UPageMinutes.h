#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QTableView;
class QTreeView;
class TDocument;
class TFormEditeurModeles;
class TFrameSaisie;
class TModeleCalculs;
class TModeleMinutes;
class TModeleParametres;

// « Minutes »: sections and their catalogue minutes; for the chosen minute its parameters
// (default value typed in the entry frame, previewed live) and its calculations, each checked
// live against the minute's default values.
class TPageMinutes : public QWidget
{
    Q_OBJECT
public:
    TPageMinutes(TFormEditeurModeles *editeur, TDocument &document, QWidget *parent = nullptr);

    TModeleMinutes *Modele() const { return FMinutes; }
    TModeleParametres *Parametres() const { return FParametres; }
    TModeleCalculs *Calculs() const { return FCalculs; }
    // Selects a minute (and a calculation of it when idxCalcul >= 0).
    void Selectionner(int rub, int min, int idxCalcul = -1);

    void AjouterRubrique();
    void AjouterMinute();
    void SupprimerMinute();
    // Moves the chosen section, or the chosen minute within its section.
    void DeplacerMinute(int sens);
    void AjouterParametre();
    void SupprimerParametre();
    void DeplacerParametre(int sens);
    void AjouterCalcul();
    void SupprimerCalcul();
    void DeplacerCalcul(int sens);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void MinuteChoisie();
    void ParametreChoisi();
    void CalculChoisi();
    void ValiderValeur();
    void ValiderFormule();
    void ControlerFormule();
    void ChoisirCible(int ligne);
    void RemplirCibles();
    void ModifierMinute(int rub, int min, const QString &texte);
    void ModifierParametre(int ligne, int colonne, const QVariant &valeur);
    void ModifierCalcul(int ligne, int colonne, const QVariant &valeur);
    void Actualiser();
    int ParametreCourant() const;
    int CalculCourant() const;

    TFormEditeurModeles *FEditeur;
    TDocument &FDocument;
    TModeleMinutes *FMinutes;
    TModeleParametres *FParametres;
    TModeleCalculs *FCalculs;
    QStringListModel *FCibles;
    QList<int> FIdCibles;
    QTreeView *TvMinutes;
    QTableView *TvParametres;
    QTableView *TvCalculs;
    TFrameSaisie *Obj_Valeur;
    QLineEdit *Ed_Formule;
    QLabel *Lb_Controle;
    QComboBox *Cb_Cible;
    QPushButton *Btn_AjouterRubrique, *Btn_AjouterMinute, *Btn_SupprimerMinute, *Btn_MonterRubrique,
        *Btn_DescendreRubrique;
    QPushButton *Btn_AjouterParametre, *Btn_SupprimerParametre, *Btn_MonterParametre, *Btn_DescendreParametre;
    QPushButton *Btn_AjouterCalcul, *Btn_SupprimerCalcul, *Btn_MonterCalcul, *Btn_DescendreCalcul;
};
