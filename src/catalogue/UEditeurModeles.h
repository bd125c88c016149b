#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class TDocument;
class TFormDM;
class TPagePrestations;
class TPageMinutes;
class TPageUnites;
class TPageEntreprise;
class TPageTexte;

// « Modèles - Quantelio 2 »: the catalogue editor, a window of its own beside the project,
// with its own document. Models live in the workspace's models folder and are named without
// their folder and extension.
class TFormEditeurModeles : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormEditeurModeles(TFormDM *dm, QWidget *parent = nullptr);
    ~TFormEditeurModeles() override;

    TDocument &Document() const { return *FDocument; }
    // The model's name, empty for a model never saved.
    QString NomModele() const;

    // Asks the user for a text (a model's name). Tests put their own answer here.
    using Demandeur = std::function<QString(QWidget *parent, const QString &titre, const QString &question,
                                            const QStringList &choix, const QString &defaut)>;
    static void DefinirDemandeur(Demandeur demandeur);

    // The file commands; each shows its own errors. True when done.
    bool NouveauModele();
    bool NouveauDepuisModele(const QString &nom = QString());
    bool OuvrirModele(const QString &nom = QString());
    // A model file anywhere (given on the command line); saving writes it back there.
    bool OuvrirFichier(const QString &chemin);
    bool Enregistrer();
    bool EnregistrerSous(const QString &nom = QString());
    bool RenommerModele(const QString &nom = QString());
    bool SupprimerModele();
    void ImporterPrix();
    // Runs the check of every calculation and shows the anomalies; true when there is none.
    bool VerifierModele();

    // Runs one change; a refused change shows its message. True when done.
    bool Executer(const std::function<std::unique_ptr<class TCommandeDocument>()> &fabrique);
    // Shows an error or a question with the program's message dialog.
    void Erreur(const QString &message) const;
    int Question(const QString &message, bool annuler) const;

signals:
    // A model file was written, renamed or deleted: lists of models shown elsewhere are out of
    // date. `nom` is the editor's model after the change (empty after a deletion).
    void modelesChanges(const QString &nom);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreerMenus();
    void ActualiserTitre();
    // Unsaved changes: asks, saves when asked to. False when the user cancels or the save fails.
    bool PeutAbandonner();
    QString Demander(const QString &titre, const QString &question, const QStringList &choix = {},
                     const QString &defaut = QString());
    QString CheminDe(const QString &nom) const;
    // Reads the file into the document; on failure tells why and starts a new model.
    bool Charger(const QString &chemin);
    void AfficherAnomalies(const QStringList &lignes);

    TFormDM *FDM;
    std::unique_ptr<TDocument> FDocument;
    QLabel *Lb_Modele;
    QTabWidget *Onglets;
    TPagePrestations *PagePrestations;
    TPageMinutes *PageMinutes;
    TPageUnites *PageUnites;
    TPageEntreprise *PageEntreprise;
    TPageTexte *PageConditions;
    TPageTexte *PageBlocNote;
};

// Opens the editor (one window for the run), shows it and brings it to the front. With a
// model's name, opens that model.
TFormEditeurModeles *OuvrirEditeurModeles(TFormDM *dm, const QString &nomModele = QString(),
                                          Qt::WindowModality modalite = Qt::NonModal);
// The editor from the main window's menu: on the open project's model when the editor holds
// no work of its own (not shown, nothing unsaved), else as it is.
TFormEditeurModeles *OuvrirEditeurSurProjet(TFormDM *dm);
// Opens a model file in that editor and shows it; nullptr (the reason told, the editor left as
// it was shown or hidden) when the file is missing or cannot be read.
TFormEditeurModeles *OuvrirFichierModele(TFormDM *dm, const QString &chemin);
