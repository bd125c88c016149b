// The user guide shipped with the program: its tables of shortcuts say what the windows do.
#include "FenetreTest.h"
#include "catalogue/UEditeurModeles.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

// « Menu | Commande | raccourcis » rows, the shortcuts in the toolkit's portable form.
using Lignes = QSet<QString>;

QString Ligne(const QString &menu, const QString &commande, const QStringList &raccourcis)
{
    return menu + QStringLiteral(" | ") + commande + QStringLiteral(" | ") + raccourcis.join(QStringLiteral(" ou "));
}

QString SansBalises(QString texte)
{
    texte.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return texte.replace(QStringLiteral("&gt;"), QStringLiteral(">")).simplified();
}

// The rows of the guide's table `id` that name a shortcut. The guide writes the keys as a French
// keyboard shows them.
Lignes TableDuGuide(const QString &id)
{
    QFile fichier(QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/guide/DocQL2.html"));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(fichier.readAll());
    const qsizetype debut = html.indexOf(QStringLiteral("<table id=\"%1\"").arg(id));
    if (debut < 0)
        return {};
    const QString table = html.mid(debut, html.indexOf(QStringLiteral("</table>"), debut) - debut);
    Lignes lignes;
    const QRegularExpression ligne(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cellule(QStringLiteral("<td>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto it = ligne.globalMatch(table); it.hasNext();) {
        QStringList cellules;
        for (auto c = cellule.globalMatch(it.next().captured(1)); c.hasNext();)
            cellules << SansBalises(c.next().captured(1));
        if (cellules.size() < 3 || cellules[2].isEmpty())
            continue;
        QStringList raccourcis;
        for (QString touches : cellules[2].split(QStringLiteral(" ou "))) {
            touches.replace(QStringLiteral("Maj"), QStringLiteral("Shift")).replace(QStringLiteral("Suppr"), QStringLiteral("Del"));
            raccourcis << QKeySequence::fromString(touches, QKeySequence::PortableText).toString(QKeySequence::PortableText);
        }
        lignes.insert(Ligne(cellules[0], cellules[1], raccourcis));
    }
    return lignes;
}

// Every command of the window's menus that has a shortcut.
Lignes MenusDe(const QMainWindow &fenetre)
{
    Lignes lignes;
    for (QAction *entree : fenetre.menuBar()->actions()) {
        const QMenu *menu = entree->menu();
        if (!menu)
            continue;
        for (QAction *action : menu->actions()) {
            if (action->shortcuts().isEmpty())
                continue;
            QStringList raccourcis;
            for (const QKeySequence &s : action->shortcuts())
                raccourcis << s.toString(QKeySequence::PortableText);
            lignes.insert(Ligne(QString(entree->text()).remove(QLatin1Char('&')), QString(action->text()).remove(QLatin1Char('&')),
                                raccourcis));
        }
    }
    return lignes;
}

} // namespace

class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void raccourcis_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("fenêtre principale") << "raccourcis-principale";
        QTest::newRow("éditeur de modèles") << "raccourcis-modeles";
    }
    // Each shortcut of the menus is in the guide's table, and the table names no other.
    void raccourcis()
    {
        QFETCH(QString, table);
        TFenetreTest f;
        TFormEditeurModeles editeur(&f.dm);
        const Lignes programme = table == QLatin1String("raccourcis-principale") ? MenusDe(f.w) : MenusDe(editeur);
        const Lignes guide = TableDuGuide(table);
        QVERIFY(!programme.isEmpty());
        QStringList absents = (programme - guide).values();
        QStringList enTrop = (guide - programme).values();
        absents.sort();
        enTrop.sort();
        QCOMPARE(absents.join(QLatin1Char('\n')), QString()); // in the program, not in the guide
        QCOMPARE(enTrop.join(QLatin1Char('\n')), QString());  // in the guide, not in the program
    }

    // The guide tells of what a newcomer meets beyond the first steps.
    void chapitres_data()
    {
        QTest::addColumn<QString>("titre");
        for (const char *titre : {"Plans", "Annuler et rétablir", "Créer et modifier vos modèles", "L'accueil"})
            QTest::newRow(titre) << QString::fromUtf8(titre);
    }
    void chapitres()
    {
        QFETCH(QString, titre);
        QFile fichier(QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/guide/DocQL2.html"));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(fichier.readAll());
        QVERIFY2(html.contains(QRegularExpression(QStringLiteral("<h[23]>(\\d+\\. )?%1</h[23]>").arg(QRegularExpression::escape(titre)))),
                 qPrintable(titre));
    }
};

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
