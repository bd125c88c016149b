// quantelio2-pdf FICHIER: opens a PDF plan and prints its pages, for the windows. A damaged PDF
// can make the PDF engine loop or swallow memory; in a program of its own it can be stopped
// (after a time limit, or when the user cancels) without taking the window with it.
// Output: « pages N », then one line « largeur hauteur » (points) per page; or « erreur CODE »
// (the engine's error number) with exit status 3.
#include <QGuiApplication>
#include <QPdfDocument>
#include <QTextStream>

int main(int argc, char **argv)
{
    // No window: nothing to show, and no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream sortie(stdout);
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage : quantelio2-pdf FICHIER\n";
        return 2;
    }
    QPdfDocument document;
    const QPdfDocument::Error erreur = document.load(arguments.at(1));
    if (erreur != QPdfDocument::Error::None) {
        sortie << "erreur " << int(erreur) << '\n';
        return 3;
    }
    const int pages = document.pageCount();
    sortie << "pages " << pages << '\n';
    for (int i = 0; i < pages; ++i) {
        const QSizeF taille = document.pagePointSize(i);
        sortie << QString::number(taille.width(), 'g', 17) << ' ' << QString::number(taille.height(), 'g', 17) << '\n';
    }
    return 0;
}
