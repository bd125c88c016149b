#include "common/BlocsObjets.h"
#include "common/ListeObjets.h"
#include "common/TextesPermanents.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <stdexcept>

namespace {

std::atomic<int> vivants{0};

class TEssai : public TEnBloc
{
public:
    explicit TEssai(QString texte, bool echouer = false) : Texte(std::move(texte))
    {
        if (echouer)
            throw std::runtime_error("échec voulu");
        ++vivants;
    }
    ~TEssai() { --vivants; }
    QString Texte;
};

} // namespace

class TestMemoire : public QObject
{
    Q_OBJECT

private slots:
    void init() { vivants = 0; }

    // Records made in blocks outlive the reserve that made them, leave their list one by one
    // (as an undone edit keeps one) and are freed from another thread; records made alone
    // with new go through the same lists.
    void enregistrementsEnBlocs()
    {
        TListeObjets<TEssai> liste;
        std::unique_ptr<TEssai> garde;
        {
            TReserveObjets<TEssai> reserve;
            for (int i = 0; i < 1000; ++i)
                liste.Add(reserve.Creer(QString::number(i)));
            liste.Add(std::make_unique<TEssai>(QStringLiteral("seul")));
            garde = liste.Extract(500);
        }
        QCOMPARE(vivants.load(), 1001);
        QCOMPARE(garde->Texte, QStringLiteral("500"));
        liste.Delete(0);
        QCOMPARE(liste.at(0)->Texte, QStringLiteral("1"));
        QCOMPARE(liste.at(liste.Count() - 1)->Texte, QStringLiteral("seul"));

        QThread *fil = QThread::create([&liste] { liste.Clear(); });
        fil->start();
        QVERIFY(fil->wait(10000));
        delete fil;
        QCOMPARE(vivants.load(), 1);
        QCOMPARE(garde->Texte, QStringLiteral("500"));
        garde.reset();
        QCOMPARE(vivants.load(), 0);
    }

    // Every operation of the owning list, across the room it keeps in itself and beyond it,
    // against a plain vector doing the same; items are destroyed when, and only when, removed.
    void listeContreModele_data()
    {
        QTest::addColumn<uint>("graine");
        QTest::addColumn<int>("taille"); // around which the list's length wanders
        QTest::newRow("courte") << 1u << 3;
        QTest::newRow("au bord de sa place") << 2u << 5;
        QTest::newRow("longue") << 3u << 40;
    }
    void listeContreModele()
    {
        QFETCH(uint, graine);
        QFETCH(int, taille);
        QRandomGenerator hasard(graine);
        TListeObjets<TEssai> liste;
        std::vector<QString> modele;
        int compteur = 0;
        const auto verifier = [&](const TListeObjets<TEssai> &l, const std::vector<QString> &m) {
            QCOMPARE(l.Count(), int(m.size()));
            int i = 0;
            for (const TEssai *e : l)
                QCOMPARE(e->Texte, m[size_t(i++)]);
        };
        for (int tour = 0; tour < 3000; ++tour) {
            const int n = int(modele.size());
            const int choix = int(hasard.bounded(n < taille ? 10 : 14));
            const QString texte = QString::number(++compteur);
            if (choix < 4) {
                liste.Add(std::make_unique<TEssai>(texte));
                modele.push_back(texte);
            } else if (choix < 7) {
                const int i = int(hasard.bounded(n + 1));
                QCOMPARE(liste.Insert(i, std::make_unique<TEssai>(texte))->Texte, texte);
                modele.insert(modele.begin() + i, texte);
            } else if (n == 0) {
                QVERIFY_THROWS_EXCEPTION(ErreurListe, liste.Delete(0));
            } else if (choix == 7) {
                const int a = int(hasard.bounded(n)), b = int(hasard.bounded(n));
                liste.Exchange(a, b);
                std::swap(modele[size_t(a)], modele[size_t(b)]);
            } else if (choix == 8) {
                const int de = int(hasard.bounded(n)), vers = int(hasard.bounded(n));
                liste.Move(de, vers);
                const QString t = modele[size_t(de)];
                modele.erase(modele.begin() + de);
                modele.insert(modele.begin() + vers, t);
            } else if (choix == 9) {
                const int i = int(hasard.bounded(n));
                QCOMPARE(liste.IndexOf(liste.at(i)), i);
                std::unique_ptr<TEssai> sorti = liste.Extract(i);
                QCOMPARE(sorti->Texte, modele[size_t(i)]);
                modele.erase(modele.begin() + i);
            } else if (choix == 10) {
                // Handed over whole, as a document read elsewhere is.
                TListeObjets<TEssai> autre(std::move(liste));
                verifier(liste, {});
                verifier(autre, modele);
                liste = std::move(autre);
            } else if (choix == 11 && hasard.bounded(20) == 0) {
                liste.Clear();
                modele.clear();
            } else {
                const int i = int(hasard.bounded(n));
                liste.Delete(i);
                modele.erase(modele.begin() + i);
            }
            verifier(liste, modele);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(vivants.load(), int(modele.size()));
        }
        QVERIFY_THROWS_EXCEPTION(ErreurListe, liste.at(liste.Count()));
        QVERIFY_THROWS_EXCEPTION(ErreurListe, liste.Insert(liste.Count() + 1, std::make_unique<TEssai>(QString())));
    }

    // A constructor that throws leaves nothing behind and its place to the next record.
    void constructeurQuiEchoue()
    {
        TReserveObjets<TEssai> reserve;
        auto premier = reserve.Creer(QStringLiteral("a"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, reserve.Creer(QStringLiteral("b"), true));
        auto second = reserve.Creer(QStringLiteral("c"));
        auto troisieme = reserve.Creer(QStringLiteral("d"));
        QCOMPARE(vivants.load(), 3);
        const auto adresse = [](const std::unique_ptr<TEssai> &e) { return reinterpret_cast<quintptr>(e.get()); };
        QCOMPARE(adresse(second) - adresse(premier), adresse(troisieme) - adresse(second));
        QCOMPARE(second->Texte, QStringLiteral("c"));
    }

    // One text, one place; a copy changed is the copy's own; a store full keeps its texts
    // and refuses new ones; two texts of the same hash stay apart.
    void textesPermanents()
    {
        TTextesPermanents textes(2);
        const QString l = QStringLiteral("Longueur");
        const auto c = [](const QString &s) { return reinterpret_cast<const char16_t *>(s.constData()); };
        const QString a = textes.Texte(c(l), l.size(), 42);
        const QString b = textes.Texte(c(l), l.size(), 42);
        QCOMPARE(a, l);
        QCOMPARE(a.constData(), b.constData());
        QVERIFY(a.constData() != l.constData());

        const QString h = QStringLiteral("Hauteur");
        const QString memeHache = textes.Texte(c(h), h.size(), 42);
        QCOMPARE(memeHache, h);
        QCOMPARE(textes.Texte(c(l), l.size(), 42), l);

        QString modifie = a;
        modifie[0] = QLatin1Char('X');
        QCOMPARE(textes.Texte(c(l), l.size(), 42), l);
        QCOMPARE(a, l);

        // Room for two: a third is refused, the first two are still found.
        const QString n = QStringLiteral("Nombre");
        QVERIFY(textes.Texte(c(n), n.size(), 7).isNull());
        QCOMPARE(textes.Texte(c(h), h.size(), 42).constData(), memeHache.constData());
        // Too long or empty: never kept.
        const QString longue(TTextesPermanents::LongueurMax + 1, QLatin1Char('x'));
        QVERIFY(TTextesPermanents::Commun().Texte(c(longue), longue.size(), 1).isNull());
        QVERIFY(TTextesPermanents::Commun().Texte(c(l), 0, 1).isNull());
    }

    // Threads asking for the same texts at once all get the same one.
    void textesPermanentsEntreFils()
    {
        TTextesPermanents textes(1000);
        QList<QString> mots;
        for (int i = 0; i < 200; ++i)
            mots.append(QStringLiteral("mot %1").arg(i));
        std::vector<std::vector<const QChar *>> vus(4);
        QList<QThread *> fils;
        for (int f = 0; f < 4; ++f) {
            fils.append(QThread::create([&, f] {
                for (int tour = 0; tour < 50; ++tour)
                    for (int i = 0; i < mots.size(); ++i) {
                        const QString &m = mots.at(i);
                        const QString t = textes.Texte(reinterpret_cast<const char16_t *>(m.constData()), m.size(),
                                                       quint64(i % 17));
                        if (tour == 0)
                            vus[size_t(f)].push_back(t.constData());
                        if (t != m)
                            vus[size_t(f)].push_back(nullptr);
                    }
            }));
            fils.last()->start();
        }
        for (QThread *t : fils) {
            QVERIFY(t->wait(10000));
            delete t;
        }
        for (const auto &v : vus) {
            QCOMPARE(v.size(), size_t(mots.size()));
            QCOMPARE(v, vus[0]);
        }
    }
};

QTEST_GUILESS_MAIN(TestMemoire)
#include "tst_memoire.moc"
