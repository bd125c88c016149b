#include "common/EcritureFichier.h"

#include "common/Erreurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>

namespace {

QMutex verrouFabrique;
std::function<std::unique_ptr<TDisqueEcriture>()> &fabrique()
{
    static std::function<std::unique_ptr<TDisqueEcriture>()> f;
    return f;
}

std::unique_ptr<TDisqueEcriture> nouveauDisque()
{
    QMutexLocker verrou(&verrouFabrique);
    return fabrique() ? fabrique()() : DisqueSysteme();
}

// A hidden name in the target's folder, unlikely to meet another one.
QString nomTemporaire(const QFileInfo &cible)
{
    const QString suffixe = QString::number(QRandomGenerator::global()->generate64(), 36);
    return cible.dir().filePath(QLatin1Char('.') + cible.fileName() + QLatin1Char('.') + suffixe
                                + QStringLiteral(".tmp"));
}

[[noreturn]] void echec(const QString &cible, TCauseEcriture cause, bool existait)
{
    QString message = QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2.")
                          .arg(QDir::toNativeSeparators(cible), TexteCauseEcriture(cause));
    if (existait)
        message += QStringLiteral(" Le fichier précédent est conservé.");
    throw ErreurFichier(message);
}

} // namespace

QString TexteCauseEcriture(TCauseEcriture cause)
{
    switch (cause) {
    case TCauseEcriture::Aucune: break;
    case TCauseEcriture::DisquePlein: return QStringLiteral("disque plein");
    case TCauseEcriture::AccesRefuse: return QStringLiteral("accès refusé");
    case TCauseEcriture::DossierIntrouvable: return QStringLiteral("dossier introuvable");
    case TCauseEcriture::EntreeSortie: break;
    }
    return QStringLiteral("erreur d'entrée-sortie");
}

void DefinirDisqueEcriture(std::function<std::unique_ptr<TDisqueEcriture>()> f)
{
    QMutexLocker verrou(&verrouFabrique);
    fabrique() = std::move(f);
}

void EcrireFichier(const QString &chemin, const QByteArray &octets)
{
    if (chemin.isEmpty())
        throw ErreurFichier(QStringLiteral("Impossible d'enregistrer : aucun nom de fichier."));
    // A link is followed: the file it points to is replaced, the link stays.
    QFileInfo info(chemin);
    const QString cible = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    info = QFileInfo(cible);
    const bool existait = info.exists();
    if (info.isDir())
        echec(chemin, TCauseEcriture::AccesRefuse, true);
    if (existait && !info.isWritable())
        echec(chemin, TCauseEcriture::AccesRefuse, true);
    if (!info.dir().exists())
        echec(chemin, TCauseEcriture::DossierIntrouvable, false);

    const QString temporaire = nomTemporaire(info);
    const std::unique_ptr<TDisqueEcriture> disque = nouveauDisque();
    TCauseEcriture cause = disque->Creer(temporaire);
    if (cause != TCauseEcriture::Aucune)
        echec(chemin, cause, existait);
    const auto abandon = [&](TCauseEcriture c) {
        disque->Abandonner(temporaire);
        echec(chemin, c, existait);
    };
    for (qint64 fait = 0; fait < octets.size(); fait += TailleBlocEcriture) {
        cause = disque->Ecrire(octets.constData() + fait, std::min(TailleBlocEcriture, octets.size() - fait));
        if (cause != TCauseEcriture::Aucune)
            abandon(cause);
    }
    if ((cause = disque->Synchroniser()) != TCauseEcriture::Aucune)
        abandon(cause);
    if ((cause = disque->Fermer()) != TCauseEcriture::Aucune)
        abandon(cause);
    // The new file keeps the permissions of the one it replaces.
    if (existait)
        QFile::setPermissions(temporaire, info.permissions());
    if ((cause = disque->Remplacer(temporaire, cible)) != TCauseEcriture::Aucune)
        abandon(cause);
}
