#include "USaisieOutils.h"

#include "UMessageDialogue.h"

QIcon ImageJeu(const QString &nom)
{
    return QIcon(QStringLiteral(":/images/%1/%2.svg").arg(QStringLiteral("C"), nom));
}

bool MessageSaisie(TMessageSaisie genre, const QString &texte, QWidget *)
{
    const QString titre = QStringLiteral("Quantelio 2");
    switch (genre) {
    case TMessageSaisie::Confirmation:
        return AfficherMessage(QString(), TmConfirmation, texte, false, titre) == MrOui;
    case TMessageSaisie::Erreur:
        AfficherMessage(QString(), TmErreur, texte, false, titre);
        return false;
    case TMessageSaisie::Avertissement:
        AfficherMessage(QString(), TmAvertissement, texte, false, titre);
        return false;
    }
    return false;
}
