#include "OuverturePdf.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QPdfDocument>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>

namespace {

QString raisonErreur(int code)
{
    switch (QPdfDocument::Error(code)) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("le fichier est introuvable");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("ce n'est pas un fichier PDF lisible (fichier endommagé ?)");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("le fichier PDF est protégé par un mot de passe");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("la protection de ce fichier PDF n'est pas prise en charge");
    default:
        return QStringLiteral("le fichier PDF ne peut pas être lu");
    }
}

TPagesPdf echec(const QString &raison)
{
    TPagesPdf pages;
    pages.Erreur = raison;
    return pages;
}

TPagesPdf lireSortie(const QByteArray &sortie)
{
    const QList<QByteArray> lignes = sortie.split('\n');
    if (lignes.isEmpty())
        return echec(QStringLiteral("le fichier PDF ne peut pas être lu"));
    const QList<QByteArray> tete = lignes.at(0).split(' ');
    bool ok = false;
    if (tete.size() == 2 && tete.at(0) == "erreur")
        return echec(raisonErreur(tete.at(1).toInt()));
    const int n = tete.size() == 2 && tete.at(0) == "pages" ? tete.at(1).toInt(&ok) : 0;
    if (!ok || n < 0 || lignes.size() < n + 1)
        return echec(QStringLiteral("le fichier PDF ne peut pas être lu"));
    if (n == 0)
        return echec(QStringLiteral("le fichier PDF n'a aucune page"));
    TPagesPdf pages;
    const QLocale locale;
    for (int i = 0; i < n; ++i) {
        const QList<QByteArray> cotes = lignes.at(i + 1).split(' ');
        bool okL = false, okH = false;
        const double l = cotes.value(0).toDouble(&okL);
        const double h = cotes.value(1).toDouble(&okH);
        if (!okL || !okH || !(l > 0) || !(h > 0))
            return echec(QStringLiteral("la page %1 du fichier PDF n'a pas de taille lisible").arg(i + 1));
        if (l > TPagesPdf::CoteMaxPoints || h > TPagesPdf::CoteMaxPoints)
            return echec(QStringLiteral("la page %1 mesure %2 × %3 points, au-delà des 14 400 points (5 m) qu'un "
                                        "fichier PDF peut donner à une page")
                             .arg(i + 1)
                             .arg(locale.toString(l, 'g', 6), locale.toString(h, 'g', 6)));
        pages.Tailles.append(QSizeF(l, h));
    }
    return pages;
}

} // namespace

QString TPagesPdf::Aide()
{
    const QString voisin = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quantelio2-pdf"));
    if (QFileInfo(voisin).isExecutable())
        return voisin;
#ifdef QUANTELIO_AIDE_PDF_CONSTRUIT
    if (QFileInfo(QStringLiteral(QUANTELIO_AIDE_PDF_CONSTRUIT)).isExecutable())
        return QStringLiteral(QUANTELIO_AIDE_PDF_CONSTRUIT);
#endif
    return QString();
}

TPagesPdf TPagesPdf::Lire(const QString &chemin, int delaiMs, const std::function<bool()> &annule, bool evenements)
{
    if (!QFileInfo(chemin).isFile())
        return echec(QStringLiteral("le fichier est introuvable"));
    const QString aide = Aide();
    if (aide.isEmpty())
        return echec(QStringLiteral("le programme d'ouverture des PDF (quantelio2-pdf) est introuvable"));
    QProcess processus;
    processus.setProcessChannelMode(QProcess::SeparateChannels);
    processus.start(aide, {chemin});
    if (!processus.waitForStarted(5000))
        return echec(QStringLiteral("le programme d'ouverture des PDF (quantelio2-pdf) ne démarre pas"));
    QElapsedTimer chrono;
    chrono.start();
    while (!processus.waitForFinished(50)) {
        if (processus.state() == QProcess::NotRunning)
            break;
        if (evenements)
            QCoreApplication::processEvents();
        const bool arrete = annule && annule();
        if (arrete || chrono.elapsed() > delaiMs) {
            processus.kill();
            processus.waitForFinished(5000);
            return echec(arrete ? QStringLiteral("ouverture annulée")
                                : QStringLiteral("le fichier PDF ne s'ouvre pas en %1 secondes (fichier endommagé ?)")
                                      .arg(delaiMs / 1000));
        }
    }
    if (processus.exitStatus() != QProcess::NormalExit)
        return echec(QStringLiteral("le fichier PDF ne peut pas être lu (il a arrêté le programme qui l'ouvrait)"));
    return lireSortie(processus.readAllStandardOutput());
}

TPagesPdf TPagesPdf::LireEnAttendant(const QString &chemin, QWidget *parent)
{
    // The field being typed in keeps the keyboard once the wait is over.
    const QPointer<QWidget> saisie = QApplication::focusWidget();
    TPagesPdf pages;
    {
        QProgressDialog attente(QStringLiteral("Ouverture du plan « %1 »…").arg(QFileInfo(chemin).fileName()),
                                QStringLiteral("Annuler"), 0, 0, parent);
        attente.setObjectName(QStringLiteral("AttenteOuverturePdf"));
        attente.setWindowModality(Qt::ApplicationModal);
        attente.setMinimumDuration(1000);
        attente.setValue(0);
        pages = Lire(chemin, DelaiParDefautMs, [&attente] { return attente.wasCanceled(); }, true);
    }
    if (saisie && QApplication::focusWidget() != saisie)
        saisie->setFocus();
    return pages;
}
