#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the main window shows while no project is open: the ways to start, so that a newcomer
// never faces a greyed window.
class TPanneauAccueil : public QWidget
{
    Q_OBJECT
public:
    explicit TPanneauAccueil(QWidget *parent = nullptr);

    // The recent projects (full paths, newest first) and the sample project (empty: none).
    void Actualiser(const QStringList &recents, const QString &exemple);

signals:
    void nouveau();
    void ouvrir();
    void ouvrirProjet(const QString &chemin);
    void guide();

private:
    void ouvrirRecent(QListWidgetItem *item);

    QPushButton *Btn_AccueilExemple;
    QListWidget *Lst_ProjetsRecents;
    QString FExemple;
};
