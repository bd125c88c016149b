// Build tool: draws the application's SVG icon into a square PNG of the given size, for the
// icon theme folders of the package (hicolor/48x48, hicolor/256x256).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = false;
    const int taille = arguments.size() == 4 ? arguments.at(3).toInt(&ok) : 0;
    if (!ok || taille <= 0) {
        std::fputs("usage : rendu-icone SOURCE.svg SORTIE.png TAILLE\n", stderr);
        return 2;
    }
    QSvgRenderer rendu(arguments.at(1));
    if (!rendu.isValid()) {
        std::fputs("erreur : image SVG illisible\n", stderr);
        return 2;
    }
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        rendu.render(&peintre);
    }
    if (!image.save(arguments.at(2), "PNG")) {
        std::fputs("erreur : image PNG non écrite\n", stderr);
        return 2;
    }
    return 0;
}
