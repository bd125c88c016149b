// The reference of the report PDF benchmark: a bare QPdfWriter drawing a number of pages, each
// with a number of short text lines at fixed places, nothing else (no data, no layout). With a
// project, it is first read and computed by the same library: the floor of a short report (the
// margin report is one page) is reading its project.
// Usage: etat_pdf_nu SORTIE.pdf PAGES LIGNES_PAR_PAGE [PROJET.ql2]
#include "document/ChargementToisage.h"
#include "document/ClassesToisage.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const int pages = std::atoi(argv[2]);
    const int lignes = std::atoi(argv[3]);
    if (argc > 4) {
        TToisage doc(QString::fromLocal8Bit(argv[4]));
        ChargerToisage(doc);
        QStringList controle;
        doc.CalculerToisage(controle, false);
        doc.CalculerTotalGeneral();
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    QPainter p(&pdf);
    QFont police;
    police.setPointSizeF(8);
    p.setFont(police);
    const double ppm = 1200.0 / 25.4;
    const QString textes[] = {QStringLiteral("Peinture des murs, deux couches"), QStringLiteral("12,50 m2"),
                              QStringLiteral("1 234,56 €"), QStringLiteral("Localisation : Pièce 1234"),
                              QStringLiteral("Calcul : 3,5*2,5*1,037")};
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        for (int i = 0; i < lignes; ++i) {
            const QString &t = textes[(page + i) % 5];
            p.drawText(QPointF((5 + 40 * (i % 4)) * ppm, (10 + 4 * (i / 4 % 65)) * ppm), t + QString::number(page * lignes + i));
        }
    }
    return p.end() ? 0 : 1;
}
