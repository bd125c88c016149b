#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TDocument;
class TFormEditeurModeles;
class TModeleUnites;

// « Unités »: name (5 characters at most) and decimals (0 to 9); a unit in use stays.
class TPageUnites : public QWidget
{
    Q_OBJECT
public:
    TPageUnites(TFormEditeurModeles *editeur, TDocument &document, QWidget *parent = nullptr);
    TModeleUnites *Modele() const { return FModele; }

    void Ajouter();
    void Supprimer();
    void Deplacer(int sens);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void Modifier(int ligne, int colonne, const QVariant &valeur);

    TFormEditeurModeles *FEditeur;
    TDocument &FDocument;
    TModeleUnites *FModele;
    QTableView *TvUnites;
    QPushButton *Btn_AjouterUnite, *Btn_SupprimerUnite, *Btn_MonterUnite, *Btn_DescendreUnite;
};

// « Entreprise »: the company fields of the header, each change one undoable step.
class TPageEntreprise : public QWidget
{
    Q_OBJECT
public:
    TPageEntreprise(TDocument &document, QWidget *parent = nullptr);

private:
    void Remplir();

    TDocument &FDocument;
    QList<QLineEdit *> FChamps;
    QList<QLineEdit *> FMentions;  // the legal mentions, in their field order
};

// « Conditions générales » or « Bloc-notes »: one text of lines, kept when the user leaves it.
class TPageTexte : public QWidget
{
    Q_OBJECT
public:
    enum Genre { Conditions, BlocNote };
    TPageTexte(Genre genre, TDocument &document, QWidget *parent = nullptr);
    QPlainTextEdit *Memo() const { return FMemo; }
    // Takes the text typed into the document (done when the page loses the focus).
    void Valider();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void Remplir();
    QStringList Lignes() const;

    Genre FGenre;
    TDocument &FDocument;
    QPlainTextEdit *FMemo;
};
