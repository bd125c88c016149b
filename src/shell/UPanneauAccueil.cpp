#include "UPanneauAccueil.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RoleChemin = Qt::UserRole + 1;

QPushButton *CreerBouton(QWidget *parent, const QString &nom, const QString &texte, const QString &aide)
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    bouton->setToolTip(aide);
    bouton->setMinimumSize(220, 44);
    return bouton;
}

} // namespace

TPanneauAccueil::TPanneauAccueil(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanneauAccueil"));
    auto *cadre = new QWidget(this);
    cadre->setMaximumWidth(720);

    auto *titre = new QLabel(QStringLiteral("Bienvenue dans Quantelio 2"), cadre);
    titre->setObjectName(QStringLiteral("Lb_AccueilTitre"));
    QFont grand = titre->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.8);
    grand.setBold(true);
    titre->setFont(grand);
    auto *sousTitre = new QLabel(
        QStringLiteral("Un métré part d'un modèle de votre métier : choisissez-le avec « Nouveau projet », "
                       "ou ouvrez un projet enregistré."),
        cadre);
    sousTitre->setWordWrap(true);

    auto *btnNouveau = CreerBouton(cadre, QStringLiteral("Btn_AccueilNouveau"), QStringLiteral("Nouveau projet"),
                                      QStringLiteral("Créer un métré à partir d'un modèle (Ctrl+N)"));
    auto *btnOuvrir = CreerBouton(cadre, QStringLiteral("Btn_AccueilOuvrir"), QStringLiteral("Ouvrir…"),
                                     QStringLiteral("Ouvrir un métré enregistré (Ctrl+O)"));
    Btn_AccueilExemple = CreerBouton(cadre, QStringLiteral("Btn_AccueilExemple"), QStringLiteral("Ouvrir le projet d'exemple"),
                                     QStringLiteral("Un appartement de trois pièces déjà mesuré, pour découvrir le programme"));
    auto *btnGuide = CreerBouton(cadre, QStringLiteral("Btn_AccueilGuide"), QStringLiteral("Guide"),
                                         QStringLiteral("Le guide de l'utilisateur (F1)"));
    btnNouveau->setDefault(true);
    connect(btnNouveau, &QPushButton::clicked, this, &TPanneauAccueil::nouveau);
    connect(btnOuvrir, &QPushButton::clicked, this, &TPanneauAccueil::ouvrir);
    connect(Btn_AccueilExemple, &QPushButton::clicked, this, [this] { emit ouvrirProjet(FExemple); });
    connect(btnGuide, &QPushButton::clicked, this, &TPanneauAccueil::guide);

    auto *recents = new QLabel(QStringLiteral("Projets récents"), cadre);
    QFont gras = recents->font();
    gras.setBold(true);
    recents->setFont(gras);
    Lst_ProjetsRecents = new QListWidget(cadre);
    Lst_ProjetsRecents->setObjectName(QStringLiteral("Lst_ProjetsRecents"));
    recents->setBuddy(Lst_ProjetsRecents);
    connect(Lst_ProjetsRecents, &QListWidget::itemActivated, this, &TPanneauAccueil::ouvrirRecent);

    auto *boutons = new QGridLayout;
    boutons->setSpacing(10);
    boutons->addWidget(btnNouveau, 0, 0);
    boutons->addWidget(btnOuvrir, 0, 1);
    boutons->addWidget(Btn_AccueilExemple, 1, 0);
    boutons->addWidget(btnGuide, 1, 1);

    auto *colonne = new QVBoxLayout(cadre);
    colonne->addWidget(titre);
    colonne->addWidget(sousTitre);
    colonne->addSpacing(12);
    colonne->addLayout(boutons);
    colonne->addSpacing(16);
    colonne->addWidget(recents);
    colonne->addWidget(Lst_ProjetsRecents, 1);

    auto *centre = new QHBoxLayout(this);
    centre->addStretch(1);
    centre->addWidget(cadre, 3);
    centre->addStretch(1);
}

void TPanneauAccueil::Actualiser(const QStringList &recents, const QString &exemple)
{
    FExemple = exemple;
    Btn_AccueilExemple->setEnabled(!exemple.isEmpty());
    Lst_ProjetsRecents->clear();
    for (const QString &chemin : recents) {
        const QFileInfo info(chemin);
        auto *item = new QListWidgetItem(info.completeBaseName() + QStringLiteral("  —  ")
                                             + QDir::toNativeSeparators(info.absolutePath()),
                                         Lst_ProjetsRecents);
        item->setData(RoleChemin, chemin);
        item->setToolTip(QDir::toNativeSeparators(chemin));
        // A project moved or deleted since stays listed, greyed: the user recognises it.
        if (!info.exists())
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    if (recents.isEmpty()) {
        auto *aucun = new QListWidgetItem(QStringLiteral("Aucun projet récent"), Lst_ProjetsRecents);
        aucun->setFlags(Qt::NoItemFlags);
    }
}

void TPanneauAccueil::ouvrirRecent(QListWidgetItem *item)
{
    const QString chemin = item ? item->data(RoleChemin).toString() : QString();
    if (!chemin.isEmpty())
        emit ouvrirProjet(chemin);
}
