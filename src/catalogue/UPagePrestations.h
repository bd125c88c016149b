#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeView;
class TDocument;
class TFiltrePrestations;
class TFormEditeurModeles;
class TModelePrestations;

// « Prestations »: sections and their prestations, edited in place; a search box filters as
// the user types.
class TPagePrestations : public QWidget
{
    Q_OBJECT
public:
    TPagePrestations(TFormEditeurModeles *editeur, TDocument &document, QWidget *parent = nullptr);

    TModelePrestations *Modele() const { return FModele; }
    QTreeView *Vue() const { return TvPrestations; }
    // Selects a row of the document (prest -1: the section).
    void Selectionner(int rub, int prest);

    void AjouterRubrique();
    void AjouterPrestation();
    void Supprimer();
    void Deplacer(int sens);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void Modifier(int rub, int prest, int colonne, const QVariant &valeur);
    // Section and prestation of the current row; -1 when none.
    void Courant(int &rub, int &prest) const;
    void ActualiserBoutons();

    TFormEditeurModeles *FEditeur;
    TDocument &FDocument;
    TModelePrestations *FModele;
    TFiltrePrestations *FFiltre;
    QLineEdit *Ed_Recherche;
    QTreeView *TvPrestations;
    QPushButton *Btn_AjouterRubrique, *Btn_AjouterPrestation, *Btn_Supprimer, *Btn_Monter, *Btn_Descendre;
};
