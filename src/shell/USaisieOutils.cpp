#include "USaisieOutils.h"

#include <QMessageBox>

QIcon ImageJeu(const QString &nom)
{
    return QIcon(QStringLiteral(":/images/%1/%2.svg").arg(QStringLiteral("C"), nom));
}

bool MessageSaisie(TMessageSaisie genre, const QString &texte, QWidget *parent)
{
    const QString titre = QStringLiteral("Quantelio 2");
    switch (genre) {
    case TMessageSaisie::Confirmation:
        return QMessageBox::question(parent, titre, texte) == QMessageBox::Yes;
    case TMessageSaisie::Erreur:
        QMessageBox::critical(parent, titre, texte);
        return false;
    case TMessageSaisie::Avertissement:
        QMessageBox::warning(parent, titre, texte);
        return false;
    }
    return false;
}
