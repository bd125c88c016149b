// guide SOURCE.html SORTIE.pdf: lays out the user guide into the PDF placed next to the program.
#include "Commandes.h"

#include "common/EcritureFichier.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

int executerGuide(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return ErreurUsage(QStringLiteral("usage : guide SOURCE.html SORTIE.pdf"));
    QFile source(arguments.at(0));
    if (!source.open(QIODevice::ReadOnly))
        return ErreurUsage(QStringLiteral("impossible de lire « %1 »").arg(arguments.at(0)));

    QTextDocument document;
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSizeF(10);
    document.setDefaultFont(police);
    document.setHtml(QString::fromUtf8(source.readAll()));

    QBuffer sortie;
    sortie.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&sortie);
        pdf.setTitle(QStringLiteral("Quantelio 2 - Guide de l'utilisateur"));
        pdf.setCreator(QStringLiteral("Quantelio 2"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));
        // print() paginates and numbers the pages itself.
        document.print(&pdf);
    }
    EcrireFichier(arguments.at(1), sortie.data());
    return SortieSucces;
}

const EnregistrementCommande enregistrement({
    QStringLiteral("guide"),
    QStringLiteral("guide SOURCE.html SORTIE.pdf    met en page le guide de l'utilisateur en PDF"),
    executerGuide,
});

} // namespace
