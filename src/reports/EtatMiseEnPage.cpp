#include "EtatPrepare.h"
#include "EtatExpression.h"

#include <QFontMetricsF>
#include <QHash>

#include <unordered_map>

namespace {

constexpr double PpMm = 1200.0 / 25.4;  // reference device: pixels per millimetre
constexpr double MargeH = 0.8;          // inner padding of a text cell, millimetres
constexpr double MargeV = 0.4;
constexpr double Epsilon = 1e-6;

struct BandePrete
{
    const BandeModele *modele = nullptr;
    double hauteur = 0.0;
    std::vector<ElementPrepare> elements;
};

QStringList couperLignes(const QString &texte, const QFontMetricsF &fm, double largeurPx)
{
    QStringList lignes;
    QString t = texte;
    t.remove(QLatin1Char('\r'));
    const QStringList paragraphes = t.split(QLatin1Char('\n'));
    for (const QString &paragraphe : paragraphes) {
        const QStringList mots = paragraphe.split(QLatin1Char(' '));
        QString courante;
        for (const QString &mot : mots) {
            const QString essai = courante.isEmpty() ? mot : courante + QLatin1Char(' ') + mot;
            if (fm.horizontalAdvance(essai) <= largeurPx || courante.isEmpty()) {
                courante = essai;
            } else {
                lignes << courante;
                courante = mot;
            }
            // A word wider than the cell is cut where it overflows.
            while (fm.horizontalAdvance(courante) > largeurPx && courante.size() > 1) {
                qsizetype n = courante.size() - 1;
                while (n > 1 && fm.horizontalAdvance(courante.left(n)) > largeurPx)
                    --n;
                lignes << courante.left(n);
                courante = courante.mid(n);
            }
        }
        lignes << courante;
    }
    return lignes;
}

class MiseEnPage : public ContexteEvaluation
{
public:
    MiseEnPage(const ModeleEtat &modele, const SourceEtat &source)
        : m_modele(modele), m_source(source), m_reference(8, 8, QImage::Format_ARGB32)
    {
        m_reference.setDotsPerMeterX(qRound(1200 / 0.0254));
        m_reference.setDotsPerMeterY(qRound(1200 / 0.0254));
        m_etat.nom = modele.nom;
        m_etat.page = modele.page;
        for (const BandeModele &b : modele.bandes)
            suivreSommes(b);
    }

    EtatPrepare executer()
    {
        if (m_modele.estVide())
            return m_etat;
        for (const BandeModele &b : m_modele.bandes) {
            if (b.type == TypeBande::EntetePage && b.visible && !m_entetePage)
                m_entetePage = &b;
            if (b.type == TypeBande::PiedPage && b.visible && !m_piedPage)
                m_piedPage = &b;
        }
        m_bas = m_modele.page.hauteurUtile() - (m_piedPage ? m_piedPage->hauteur : 0.0);
        nouvellePage();
        for (const BandeModele &b : m_modele.bandes)
            if (b.type == TypeBande::Titre && b.visible)
                placer(preparer(b));
        for (const BandeModele &b : m_modele.bandes)
            if (b.type == TypeBande::Donnees)
                parcourir(b, QString());
        for (const BandeModele &b : m_modele.bandes)
            if (b.type == TypeBande::Resume && b.visible)
                placer(preparer(b));
        finirPage();
        const QString total = QString::number(m_etat.pages.size());
        for (PagePreparee &p : m_etat.pages)
            for (ElementPrepare &e : p.elements)
                for (QString &l : e.lignes)
                    l.replace(MarqueurPages(), total);
        return std::move(m_etat);
    }

    // --- ContexteEvaluation ---
    ValeurEtat champ(const QString &table, const QString &nomChamp) const override
    {
        const TableEtat *t = m_source.table(table);
        const auto it = m_lignes.constFind(table.toUpper());
        if (!t || it == m_lignes.constEnd())
            return ValeurEtat();
        const int i = t->indexChamp(nomChamp);
        return i < 0 ? ValeurEtat() : t->lignes[static_cast<size_t>(*it)][static_cast<size_t>(i)];
    }
    ValeurEtat valeurNommee(const QString &nom) const override
    {
        return m_source.valeurs.value(nom.toUpper());
    }
    ValeurEtat agregat(const NoeudExpression *somme) const override
    {
        const auto it = m_sommes.find(somme);
        return it == m_sommes.end() || it->second.type == ValeurEtat::Vide ? ValeurEtat::deNombre(0.0) : it->second;
    }
    int page() const override { return static_cast<int>(m_etat.pages.size()); }

private:
    struct SommeSuivie
    {
        const NoeudExpression *noeud;
        QString table;
        const BandeModele *conteneur;
    };

    void suivreSommes(const BandeModele &b)
    {
        for (const ElementModele &e : b.elements) {
            if (!e.compile)
                continue;
            std::vector<const NoeudExpression *> sommes;
            e.compile->collecterSommes(sommes);
            for (const NoeudExpression *n : sommes)
                m_suivies.push_back({n, n->table.toUpper(), &b});
        }
        for (const BandeModele &enfant : b.enfants)
            suivreSommes(enfant);
    }

    // A row is counted in the sums only once it is on a page.
    void valider(const BandeModele &donnees)
    {
        const QString table = donnees.table.toUpper();
        for (const SommeSuivie &s : m_suivies) {
            if (s.table != table)
                continue;
            const ValeurEtat v = EvaluerNoeud(*s.noeud->enfants.front(), *this);
            ValeurEtat &cumul = m_sommes[s.noeud];
            if (cumul.type == ValeurEtat::Vide)
                cumul = v.type == ValeurEtat::Monnaie ? v : ValeurEtat::deNombre(v.enDouble());
            else if (cumul.type == ValeurEtat::Monnaie && v.type == ValeurEtat::Monnaie)
                cumul.monnaie += v.monnaie;
            else
                cumul = ValeurEtat::deNombre(cumul.enDouble() + v.enDouble());
        }
    }
    void remettreAZero(const BandeModele *conteneur)
    {
        for (const SommeSuivie &s : m_suivies)
            if (s.conteneur == conteneur)
                m_sommes.erase(s.noeud);
    }

    BandePrete preparer(const BandeModele &b)
    {
        BandePrete bp;
        bp.modele = &b;
        bp.hauteur = b.hauteur;
        std::vector<bool> jusquAuBas;
        for (const ElementModele &e : b.elements) {
            if (!e.visible)
                continue;
            jusquAuBas.push_back(e.jusquAuBas);
            ElementPrepare p;
            p.type = e.type;
            p.nom = e.nom;
            p.bande = b.nom;
            p.rect = e.rect;
            p.alignement = e.alignement;
            p.couleurTexte = e.couleurTexte;
            p.fond = e.fond;
            p.cadre = e.cadre;
            p.epaisseur = e.epaisseur;
            p.couleurTrait = e.couleurTrait;
            p.image = e.image;
            if (e.type == TypeElement::Texte) {
                QFont f(e.police);
                f.setPointSizeF(e.taille);
                f.setBold(e.gras);
                f.setItalic(e.italique);
                f.setUnderline(e.souligne);
                f.setHintingPreference(QFont::PreferNoHinting);
                p.police = f;
                const QFontMetricsF fm(f, &m_reference);
                p.interligne = fm.lineSpacing() / PpMm;
                p.ascendante = fm.ascent() / PpMm;
                p.masque = e.fond.isValid() ? e.couleurTexte == e.fond : e.couleurTexte.alpha() == 0;
                const QString texte = e.compile ? e.compile->evaluer(*this, e.format) : e.texte;
                p.lignes = couperLignes(texte, fm, std::max(1.0, (e.rect.width() - 2 * MargeH) * PpMm));
                const double besoin = p.lignes.size() * p.interligne + 2 * MargeV;
                if (e.etirable && besoin > p.rect.height())
                    p.rect.setHeight(besoin);
            }
            if (b.etirable)
                bp.hauteur = std::max(bp.hauteur, p.rect.bottom());
            bp.elements.push_back(std::move(p));
        }
        for (size_t i = 0; i < bp.elements.size(); ++i)
            if (jusquAuBas[i])
                bp.elements[i].rect.setBottom(bp.hauteur);
        return bp;
    }

    bool tient(double h) const { return m_y + h <= m_bas + Epsilon; }
    bool enHautDePage() const { return m_y <= m_hautContenu + Epsilon; }

    void poser(BandePrete &bp)
    {
        for (ElementPrepare &e : bp.elements) {
            e.rect.translate(0.0, m_y);
            m_etat.pages.back().elements.push_back(std::move(e));
        }
        m_y += bp.hauteur;
    }

    void placer(BandePrete bp)
    {
        if (!tient(bp.hauteur) && !enHautDePage())
            nouvellePage();
        // Taller than a whole page: cut it and go on over the next pages.
        while (!tient(bp.hauteur) && m_bas - m_y > 1.0) {
            const double coupe = m_bas - m_y;
            BandePrete haut, reste;
            haut.hauteur = coupe;
            reste.hauteur = bp.hauteur - coupe;
            for (ElementPrepare &e : bp.elements)
                couper(e, coupe, haut, reste);
            poser(haut);
            nouvellePage();
            bp = std::move(reste);
        }
        poser(bp);
    }

    static void couper(ElementPrepare &e, double coupe, BandePrete &haut, BandePrete &reste)
    {
        if (e.rect.bottom() <= coupe + Epsilon) {
            haut.elements.push_back(std::move(e));
            return;
        }
        if (e.rect.top() >= coupe - Epsilon) {
            e.rect.translate(0.0, -coupe);
            reste.elements.push_back(std::move(e));
            return;
        }
        ElementPrepare dessous = e;
        if (e.type == TypeElement::Texte) {
            const qsizetype tiennent = e.interligne > 0.0
                ? std::max<qsizetype>(0, static_cast<qsizetype>((coupe - e.rect.top() - MargeV) / e.interligne))
                : e.lignes.size();
            dessous.lignes = e.lignes.mid(tiennent);
            e.lignes = e.lignes.mid(0, tiennent);
        }
        e.rect.setBottom(coupe);
        dessous.rect = QRectF(e.rect.left(), 0.0, e.rect.width(), dessous.rect.bottom() - coupe);
        if (dessous.type == TypeElement::Texte)
            dessous.rect.setHeight(std::max(dessous.rect.height(), dessous.lignes.size() * dessous.interligne + 2 * MargeV));
        haut.elements.push_back(std::move(e));
        reste.elements.push_back(std::move(dessous));
    }

    void finirPage()
    {
        if (m_piedPage && !m_etat.pages.empty()) {
            m_y = m_bas;
            BandePrete pied = preparer(*m_piedPage);
            poser(pied);
        }
    }

    void nouvellePage()
    {
        finirPage();
        m_etat.pages.emplace_back();
        m_y = 0.0;
        if (m_entetePage) {
            BandePrete bp = preparer(*m_entetePage);
            poser(bp);
        }
        for (const BandeModele *entete : m_entetesRepetees) {
            BandePrete bp = preparer(*entete);
            poser(bp);
        }
        m_hautContenu = m_y;
    }

    std::vector<int> lignesDe(const BandeModele &d, const QString &tableMaitre) const
    {
        std::vector<int> lignes;
        const TableEtat *t = m_source.table(d.table);
        if (!t)
            return lignes;
        const int iCle = d.cle.isEmpty() ? -1 : t->indexChamp(d.cle);
        if (!d.cle.isEmpty() && iCle < 0)
            return lignes;
        const ValeurEtat maitre = d.cle.isEmpty() ? ValeurEtat() : champ(tableMaitre, d.cleMaitre);
        for (size_t i = 0; i < t->lignes.size(); ++i)
            if (iCle < 0 || t->lignes[i][static_cast<size_t>(iCle)].egale(maitre))
                lignes.push_back(static_cast<int>(i));
        return lignes;
    }

    // Height of what must follow a master row on the same page: the first detail's headers and first row.
    double hauteurSuite(const BandeModele &d)
    {
        for (const BandeModele &detail : d.enfants) {
            if (detail.type != TypeBande::Donnees || !detail.visible)
                continue;
            const std::vector<int> lignes = lignesDe(detail, d.table);
            if (lignes.empty())
                continue;
            const QString cle = detail.table.toUpper();
            const auto ancienne = m_lignes.constFind(cle);
            const int sauvee = ancienne == m_lignes.constEnd() ? -1 : *ancienne;
            m_lignes.insert(cle, lignes.front());
            double h = preparer(detail).hauteur;
            for (const BandeModele &e : detail.enfants)
                if (e.type == TypeBande::Entete && e.visible)
                    h += preparer(e).hauteur;
            if (sauvee < 0)
                m_lignes.remove(cle);
            else
                m_lignes.insert(cle, sauvee);
            return h;
        }
        return 0.0;
    }

    void parcourir(const BandeModele &d, const QString &tableMaitre)
    {
        if (!d.visible)
            return;
        const std::vector<int> lignes = lignesDe(d, tableMaitre);
        if (lignes.empty())
            return;
        const QString cle = d.table.toUpper();
        const size_t repeteesAvant = m_entetesRepetees.size();
        for (size_t k = 0; k < lignes.size(); ++k) {
            m_lignes.insert(cle, lignes[k]);
            BandePrete ligne = preparer(d);
            double ensemble = ligne.hauteur + hauteurSuite(d);
            if (k == 0) {
                std::vector<BandePrete> entetes;
                bool saut = false;
                for (const BandeModele &e : d.enfants)
                    if (e.type == TypeBande::Entete && e.visible) {
                        saut = saut || e.nouvellePage;
                        entetes.push_back(preparer(e));
                        ensemble += entetes.back().hauteur;
                    }
                // A header never stays alone at the foot of a page: it brings its first row.
                if ((saut || !tient(ensemble)) && !enHautDePage())
                    nouvellePage();
                for (BandePrete &e : entetes) {
                    const BandeModele *modele = e.modele;
                    placer(std::move(e));
                    if (modele->repeter)
                        m_entetesRepetees.push_back(modele);
                }
            } else if (!tient(ensemble) && !enHautDePage()) {
                nouvellePage();
            }
            QStringList cellules;
            std::vector<const ElementPrepare *> textes;
            for (const ElementPrepare &e : ligne.elements)
                if (e.type == TypeElement::Texte)
                    textes.push_back(&e);
            std::stable_sort(textes.begin(), textes.end(), [](const ElementPrepare *a, const ElementPrepare *b) {
                return a->rect.left() < b->rect.left();
            });
            for (const ElementPrepare *e : textes)
                cellules << (e->masque ? QString() : e->texte());
            m_etat.lignesDonnees.push_back(cellules);
            placer(std::move(ligne));
            valider(d);
            for (const BandeModele &detail : d.enfants)
                if (detail.type == TypeBande::Donnees)
                    parcourir(detail, d.table);
        }
        m_entetesRepetees.resize(repeteesAvant);
        for (const BandeModele &p : d.enfants)
            if (p.type == TypeBande::PiedDonnees && p.visible) {
                placer(preparer(p));
                remettreAZero(&p);
            }
    }

    const ModeleEtat &m_modele;
    const SourceEtat &m_source;
    QImage m_reference;
    EtatPrepare m_etat;
    const BandeModele *m_entetePage = nullptr;
    const BandeModele *m_piedPage = nullptr;
    std::vector<const BandeModele *> m_entetesRepetees;
    double m_y = 0.0;
    double m_bas = 0.0;
    double m_hautContenu = 0.0;
    QHash<QString, int> m_lignes;  // current row of each table, by upper-cased name
    std::vector<SommeSuivie> m_suivies;
    std::unordered_map<const NoeudExpression *, ValeurEtat> m_sommes;
};

} // namespace

EtatPrepare PreparerEtat(const ModeleEtat &modele, const SourceEtat &source)
{
    return MiseEnPage(modele, source).executer();
}

std::vector<const ElementPrepare *> EtatPrepare::elementsNommes(const QString &nomObjet) const
{
    std::vector<const ElementPrepare *> r;
    for (const PagePreparee &p : pages)
        for (const ElementPrepare &e : p.elements)
            if (e.nom.compare(nomObjet, Qt::CaseInsensitive) == 0)
                r.push_back(&e);
    return r;
}

int EtatPrepare::pageDe(const ElementPrepare *e) const
{
    for (size_t i = 0; i < pages.size(); ++i)
        for (const ElementPrepare &x : pages[i].elements)
            if (&x == e)
                return static_cast<int>(i) + 1;
    return 0;
}
