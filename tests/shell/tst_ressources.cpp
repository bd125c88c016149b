// The pictures and themes shipped with the program: every picture the windows ask for exists
// and draws, every theme parses, and each theme points at the mark set of its own picture set.
#include <QtTest>
#include <QtWidgets>
#include <QSvgRenderer>

namespace {

const char *const NomsBoutons[] = {
    "IPlusBleu", "IPlusViolet", "IModif", "ISuppr", "IValide", "IAnnule", "IHaut", "IBas",
    "IGauche", "IDroit", "ICancel", "ILoupe", "ICleAPI", "IEdite", "IPrevisu", "ImgAjouter",
    "ImgCreer", "ImgCopier", "ImgSupprimer", "ImgCartouche", "ImgCgv", "ImgBlocNote", "ImgExporter",
};

QString dossierStyles()
{
    return QStringLiteral(QUANTELIO_SOURCE_DIR "/resources/styles");
}

QStringList fichiersStyle()
{
    return QDir(dossierStyles()).entryList({QStringLiteral("*.style")}, QDir::Files, QDir::Name);
}

// How many pixels of the picture, drawn at this size on a transparent ground, are not empty.
int pixelsDessines(QSvgRenderer &rendu, int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    rendu.render(&peintre);
    peintre.end();
    int n = 0;
    for (int y = 0; y < taille; ++y)
        for (int x = 0; x < taille; ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

QStringList avertissements;
void capter(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        avertissements << message;
}

} // namespace

class TestRessources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    void boutons_data()
    {
        QTest::addColumn<QString>("jeu");
        QTest::addColumn<QString>("nom");
        for (const char *jeu : {"C", "F"})
            for (const char *nom : NomsBoutons)
                QTest::addRow("%s/%s", jeu, nom) << QString::fromLatin1(jeu) << QString::fromLatin1(nom);
    }
    void boutons()
    {
        QFETCH(QString, jeu);
        QFETCH(QString, nom);
        QSvgRenderer rendu(QStringLiteral(":/images/%1/%2.svg").arg(jeu, nom));
        QVERIFY(rendu.isValid());
        QCOMPARE(rendu.defaultSize(), QSize(32, 32));
        // Readable at the small size of a menu and at 150 %: something is drawn, not a blot.
        for (int taille : {16, 48}) {
            const int dessines = pixelsDessines(rendu, taille);
            QVERIFY2(dessines > taille * taille / 20, qPrintable(QString::number(dessines)));
            QVERIFY2(dessines < taille * taille, qPrintable(QString::number(dessines)));
        }
    }

    // The two sets share the shapes but not the colours: the light set must not be the dark one.
    void jeuxDistincts()
    {
        for (const char *nom : NomsBoutons) {
            QFile clair(QStringLiteral(":/images/C/%1.svg").arg(QLatin1String(nom)));
            QFile fonce(QStringLiteral(":/images/F/%1.svg").arg(QLatin1String(nom)));
            QVERIFY(clair.open(QIODevice::ReadOnly) && fonce.open(QIODevice::ReadOnly));
            QVERIFY2(clair.readAll() != fonce.readAll(), nom);
        }
    }

    void autresImages_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QSize>("taille");
        for (const char *nom : {"Avertissement", "Confirmation", "Information", "Erreur"})
            QTest::newRow(nom) << QStringLiteral(":/images/messages/%1.svg").arg(QLatin1String(nom)) << QSize(50, 50);
        QTest::newRow("splash") << QStringLiteral(":/images/Splash.svg") << QSize(418, 532);
        QTest::newRow("icone") << QStringLiteral(":/images/Quantelio2.svg") << QSize(64, 64);
    }
    void autresImages()
    {
        QFETCH(QString, chemin);
        QFETCH(QSize, taille);
        QSvgRenderer rendu(chemin);
        QVERIFY(rendu.isValid());
        QCOMPARE(rendu.defaultSize(), taille);
    }

    // A light theme, a Diamond theme and a dark one; the picture set follows from the name
    // (LIGHT or DIAMOND in it: light pictures), so a dark theme must not carry those words.
    void themesAttendus()
    {
        const QStringList fichiers = fichiersStyle();
        int clairs = 0, diamants = 0, fonces = 0;
        for (const QString &f : fichiers) {
            const QString nom = f.toUpper();
            QVERIFY2(!nom.contains(QLatin1String("MAC")), qPrintable(f));
            clairs += nom.contains(QLatin1String("LIGHT")) ? 1 : 0;
            diamants += nom.contains(QLatin1String("DIAMOND")) ? 1 : 0;
            fonces += !nom.contains(QLatin1String("LIGHT")) && !nom.contains(QLatin1String("DIAMOND")) ? 1 : 0;
        }
        QVERIFY(clairs >= 1);
        QVERIFY(diamants >= 1);
        QVERIFY(fonces >= 1);
    }

    void theme_data()
    {
        QTest::addColumn<QString>("fichier");
        for (const QString &f : fichiersStyle())
            QTest::newRow(qPrintable(f)) << f;
    }
    void theme()
    {
        QFETCH(QString, fichier);
        QFile f(dossierStyles() + QLatin1Char('/') + fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString feuille = QString::fromUtf8(f.readAll());

        // Every picture the sheet names exists, and comes from the set the theme's name selects.
        const QString nom = fichier.toUpper();
        const bool clair = nom.contains(QLatin1String("LIGHT")) || nom.contains(QLatin1String("DIAMOND"));
        const QString jeu = clair ? QStringLiteral("/C/") : QStringLiteral("/F/");
        static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        int images = 0;
        for (auto it = url.globalMatch(feuille); it.hasNext(); ++images) {
            const QString chemin = it.next().captured(1);
            QVERIFY2(QFile::exists(chemin), qPrintable(chemin));
            if (chemin.startsWith(QLatin1String(":/images/theme/")))
                QVERIFY2(chemin.contains(jeu), qPrintable(chemin));
        }
        QVERIFY(images > 0);

        // The sheet parses: Qt only says so with a warning when a widget is polished.
        avertissements.clear();
        const QtMessageHandler avant = qInstallMessageHandler(capter);
        QWidget fenetre;
        fenetre.setStyleSheet(feuille);
        auto *grille = new QGridLayout(&fenetre);
        QList<QWidget *> controles {new QLineEdit, new QDoubleSpinBox, new QDateEdit, new QComboBox,
                                    new QPushButton(QStringLiteral("Valider")), new QTreeWidget,
                                    new QListWidget, new QCheckBox, new QGroupBox, new QTabWidget,
                                    new QScrollArea, new QPlainTextEdit, new QProgressBar, new QSplitter};
        for (int i = 0; i < controles.size(); ++i)
            grille->addWidget(controles.at(i), i / 4, i % 4);
        fenetre.ensurePolished();
        for (QWidget *w : controles)
            w->ensurePolished();
        fenetre.grab();
        qInstallMessageHandler(avant);
        QVERIFY2(avertissements.isEmpty(), qPrintable(avertissements.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestRessources)
#include "tst_ressources.moc"
