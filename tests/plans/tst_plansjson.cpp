#include "common/Erreurs.h"
#include "plans/DossierPlans.h"
#include "plans/PlansJson.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TPlansProjet exemple()
{
    TPlansProjet plans;
    TPlan rdc;
    rdc.Nom = QStringLiteral("Rez-de-chaussée « côté rue »");
    rdc.Fichier = QStringLiteral("rdc.pdf");
    rdc.Pdf = true;
    TPagePlan &p0 = rdc.Page(0);
    p0.Echelle = TEchellePage::Imprimee(50);
    TMesure murs;
    murs.Nom = QStringLiteral("Murs séjour");
    murs.Type = TTypeMesure::Longueur;
    murs.Points = {{0, 0}, {119.055, 0}, {119.055, 89.2913}};
    murs.Valeur = 7.35;
    murs.Couleur = QStringLiteral("#e6194b");
    murs.Lien = {0, 3, QStringLiteral("Peinture murs"), QStringLiteral("Séjour"), QStringLiteral("L")};
    TMesure sol;
    sol.Nom = QStringLiteral("Sol");
    sol.Type = TTypeMesure::Surface;
    sol.Points = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    sol.Deductions = {{{10, 10}, {20, 10}, {20, 20}}, {{50, 10}, {60, 10}, {60, 20}, {50, 20}}};
    sol.Valeur = 3.14159265358979;
    sol.Couleur = QStringLiteral("#3cb44b");
    p0.Mesures = {murs, sol};
    TPagePlan &p2 = rdc.Page(2);
    p2.Echelle = TEchellePage::Calibrer({1.5, 2.25}, {301.5, 2.25}, 6.0);
    TMesure prises;
    prises.Nom = QStringLiteral("Prises");
    prises.Type = TTypeMesure::Comptage;
    prises.Points = {{1, 2}, {3, 4}};
    prises.Valeur = 2;
    prises.Couleur = QStringLiteral("#4363d8");
    TMesure tour;
    tour.Nom = QStringLiteral("Plinthes");
    tour.Type = TTypeMesure::Perimetre;
    tour.Points = {{0, 0}, {10, 0}, {10, 10}};
    tour.Couleur = QStringLiteral("#000000");
    p2.Mesures = {prises, tour};
    TPlan photo;
    photo.Nom = QStringLiteral("Photo façade");
    photo.Fichier = QStringLiteral("facade.jpg");
    photo.Pdf = false;
    plans.Plans = {rdc, photo};
    return plans;
}

// A valid file with one member replaced: `remplacer` is applied to the written text.
QByteArray altere(const QString &avant, const QString &apres)
{
    QString texte = QString::fromUtf8(EcrirePlansJson(exemple()));
    const qsizetype i = texte.indexOf(avant);
    Q_ASSERT(i >= 0);
    texte.replace(i, avant.size(), apres);
    return texte.toUtf8();
}

QString raisonRefus(const QByteArray &octets)
{
    try {
        LirePlansJson(octets);
    } catch (const ErreurFichier &e) {
        return e.message();
    }
    return QString();
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

} // namespace

class TestPlansJson : public QObject
{
    Q_OBJECT
private slots:
    void relitCeQuiEstEcrit()
    {
        const TPlansProjet plans = exemple();
        const QByteArray octets = EcrirePlansJson(plans);
        const TPlansProjet relu = LirePlansJson(octets);
        QCOMPARE(relu.Plans.size(), 2);
        QCOMPARE(relu.Plans[0].Pages.size(), 2);
        QCOMPARE(relu.Plans[0].Pages[0].Mesures[1].Deductions.size(), 2);
        QVERIFY(relu == plans);
        // Writing again gives the same bytes: nothing drifts from save to save.
        QCOMPARE(EcrirePlansJson(relu), octets);
    }

    // Walls need version 2; a file without them stays version 1, readable by earlier readers.
    void mursEnVersion2()
    {
        TPlansProjet plans = exemple();
        QVERIFY(EcrirePlansJson(plans).contains("\"version\": 1\n"));
        TMesure murs;
        murs.Nom = QStringLiteral("Murs séjour");
        murs.Type = TTypeMesure::Murs;
        murs.Points = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
        murs.Hauteur = 2.5;
        murs.Ouvertures = {{0.83, 2.04}, {1.2, 1.35}};
        murs.Couleur = QStringLiteral("#911eb4");
        plans.Plans[0].Page(0).Mesures.append(murs);
        const QByteArray octets = EcrirePlansJson(plans);
        QVERIFY(octets.contains("\"version\": 2\n"));
        QVERIFY(LirePlansJson(octets) == plans);
    }

    // A page only looked at (no scale, no measurement) is not written.
    void pageSansRienOmise()
    {
        TPlansProjet plans = exemple();
        plans.Plans[1].Page(3);
        QVERIFY(LirePlansJson(EcrirePlansJson(plans)) == exemple());
    }

    void refuseUnFichierEndommage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("raison");
        const QByteArray entier = EcrirePlansJson(exemple());
        QTest::newRow("coupe") << entier.left(entier.size() / 2) << "texte JSON illisible";
        QTest::newRow("vide") << QByteArray() << "texte JSON illisible";
        QTest::newRow("liste") << QByteArray("[1, 2]") << "n'est pas un objet JSON";
        QTest::newRow("autre format") << altere(u"quantelio2-plans"_qs, u"autre"_qs) << "pas un fichier de plans";
        QTest::newRow("version future") << altere(u"\"version\": 1"_qs, u"\"version\": 3"_qs) << "version 3 inconnue";
        QTest::newRow("version texte") << altere(u"\"version\": 1"_qs, u"\"version\": \"1\""_qs)
                                       << "le fichier.version n'est pas un nombre";
        QTest::newRow("sans plans") << QByteArray(R"({"format": "quantelio2-plans", "version": 1})")
                                    << "« plans » manque dans le fichier";
        QTest::newRow("type de mesure") << altere(u"\"comptage\""_qs, u"\"volume\""_qs)
                                        << "plans[0].pages[1].mesures[0].type « volume » inconnu";
        QTest::newRow("point a trois coordonnees") << altere(u"1,\n"_qs, u"1, 7,\n"_qs) << "n'est pas un point";
        QTest::newRow("fichier hors du dossier") << altere(u"\"rdc.pdf\""_qs, u"\"../rdc.pdf\""_qs)
                                                 << "plans[0].fichier « ../rdc.pdf » n'est pas un nom de fichier";
        QTest::newRow("page en double") << altere(u"\"page\": 2"_qs, u"\"page\": 0"_qs) << "décrite deux fois";
        QTest::newRow("page negative") << altere(u"\"page\": 2"_qs, u"\"page\": -2"_qs) << "n'est pas un entier positif";
        QTest::newRow("echelle nulle") << altere(u"\"mode\": \"imprimee\""_qs, u"\"mode\": \"imprimee\", \"metresParUnite\": 0"_qs)
                                       << "metresParUnite n'est pas positif";
        QTest::newRow("mode inconnu") << altere(u"\"imprimee\""_qs, u"\"gravee\""_qs) << "mode « gravee » inconnu";
        QTest::newRow("nom manquant") << altere(u"\"nom\": \"Sol\","_qs, QString()) << "« nom » manque dans plans[0].pages[0].mesures[1]";
    }
    void refuseUnFichierEndommage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, raison);
        const QString message = raisonRefus(octets);
        QVERIFY2(message.startsWith(u"plans.json endommagé : "), qPrintable(message));
        QVERIFY2(message.contains(raison), qPrintable(message));
    }

    void dossierDuProjet()
    {
        QCOMPARE(QDir::fromNativeSeparators(DossierPlansProjet(QStringLiteral("/chantiers/Maison Dupont.ql2"))),
                 QStringLiteral("/chantiers/Maison Dupont.plans"));
        QCOMPARE(QDir::fromNativeSeparators(DossierPlansProjet(QStringLiteral("/a/b.v2.ql2"))), QStringLiteral("/a/b.v2.plans"));
    }

    void copieSansEcraser()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(u"Plan.PDF"_qs);
        ecrire(source, "un");
        const QString dossier = dir.filePath(u"P.plans"_qs);
        QCOMPARE(CopierPlan(source, dossier), u"Plan.pdf"_qs);
        ecrire(source, "deux");
        QCOMPARE(CopierPlan(source, dossier), u"Plan-2.pdf"_qs);
        QFile premier(QDir(dossier).filePath(u"Plan.pdf"_qs));
        QVERIFY(premier.open(QIODevice::ReadOnly));
        QCOMPARE(premier.readAll(), QByteArray("un"));
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, CopierPlan(dir.filePath(u"absent.png"_qs), dossier));
    }

    // « Enregistrer Sous » takes the plan files along, those of plans removed stay behind.
    void enregistrerAilleurs()
    {
        QTemporaryDir dir;
        const QString ancien = dir.filePath(u"A.plans"_qs);
        const QString nouveau = dir.filePath(u"B.plans"_qs);
        TPlansProjet plans = exemple();
        QDir().mkpath(ancien);
        ecrire(QDir(ancien).filePath(u"rdc.pdf"_qs), "%PDF");
        ecrire(QDir(ancien).filePath(u"facade.jpg"_qs), "JPG");
        EnregistrerDossierPlans(plans, QString(), ancien);
        QVERIFY(ChargerDossierPlans(ancien) == plans);

        plans.Plans.removeLast();
        EnregistrerDossierPlans(plans, ancien, nouveau);
        QVERIFY(QFile::exists(QDir(nouveau).filePath(u"rdc.pdf"_qs)));
        QVERIFY(!QFile::exists(QDir(nouveau).filePath(u"facade.jpg"_qs)));
        QVERIFY(ChargerDossierPlans(nouveau) == plans);
        // The former project's folder is left as it was.
        QVERIFY(QFile::exists(QDir(ancien).filePath(u"facade.jpg"_qs)));
        QCOMPARE(ChargerDossierPlans(ancien).Plans.size(), 2);
    }

    // The backup folder takes each plan file once: copies never change, a PDF is not copied
    // again every minute. A copy cut short (another size) is made again.
    void secoursCopieUneFois()
    {
        QTemporaryDir dir;
        const QString projet = dir.filePath(u"A.plans"_qs);
        const QString secours = dir.filePath(u"BackupQL2.plans"_qs);
        QDir().mkpath(projet);
        ecrire(QDir(projet).filePath(u"rdc.pdf"_qs), "%PDF-1.4");
        ecrire(QDir(projet).filePath(u"facade.jpg"_qs), "JPG");
        const TPlansProjet plans = exemple();
        EnregistrerDossierPlans(plans, projet, secours, CopiePlans::SiAbsente);
        QVERIFY(ChargerDossierPlans(secours) == plans);
        ecrire(QDir(secours).filePath(u"rdc.pdf"_qs), "deja la!"); // 8 bytes, as the original
        ecrire(QDir(secours).filePath(u"facade.jpg"_qs), "J");
        EnregistrerDossierPlans(plans, projet, secours, CopiePlans::SiAbsente);
        QFile rdc(QDir(secours).filePath(u"rdc.pdf"_qs));
        QVERIFY(rdc.open(QIODevice::ReadOnly));
        QCOMPARE(rdc.readAll(), QByteArray("deja la!"));
        QFile facade(QDir(secours).filePath(u"facade.jpg"_qs));
        QVERIFY(facade.open(QIODevice::ReadOnly));
        QCOMPARE(facade.readAll(), QByteArray("JPG"));
    }

    void projetSansPlans()
    {
        QTemporaryDir dir;
        QVERIFY(ChargerDossierPlans(dir.filePath(u"absent.plans"_qs)).Plans.isEmpty());
        QVERIFY(ChargerDossierPlans(dir.path()).Plans.isEmpty());
        ecrire(dir.filePath(u"plans.json"_qs), "{");
        QVERIFY_THROWS_EXCEPTION(ErreurFichier, ChargerDossierPlans(dir.path()));
    }
};

QTEST_APPLESS_MAIN(TestPlansJson)
#include "tst_plansjson.moc"
