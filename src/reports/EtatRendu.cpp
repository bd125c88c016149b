#include "LocaleEtat.h"
#include "EtatRendu.h"

#include "common/EcritureFichier.h"
#include "common/Erreurs.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QTextLayout>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double MargeH = 0.8;
constexpr double MargeV = 0.4;

// Each distinct line is laid out and shaped once per font while a set of pages is painted:
// a report repeats the same units, labels and amounts on every page.
class CacheGlyphes
{
public:
    explicit CacheGlyphes(QPaintDevice *appareil) : m_appareil(appareil) {}

    const QList<QGlyphRun> &glyphes(const QFont &police, const QString &ligne, double &ascendante)
    {
        const QString cle = police.key() + QChar(1) + ligne;
        auto it = m_lignes.find(cle);
        if (it == m_lignes.end()) {
            QTextLayout disposition(ligne, police, m_appareil);
            disposition.setCacheEnabled(true);
            disposition.beginLayout();
            QTextLine l = disposition.createLine();
            disposition.endLayout();
            Ligne nouvelle;
            nouvelle.ascendante = l.isValid() ? l.ascent() : 0.0;
            nouvelle.glyphes = disposition.glyphRuns();
            it = m_lignes.insert(cle, nouvelle);
        }
        ascendante = it->ascendante;
        return it->glyphes;
    }

private:
    struct Ligne { QList<QGlyphRun> glyphes; double ascendante = 0.0; };
    QPaintDevice *m_appareil;
    QHash<QString, Ligne> m_lignes;
};

// Rules and frames of a page, by pen, drawn together once its fills and texts are painted:
// a PDF then holds one stroke run per pen instead of one per cell, and no fill covers a rule.
class Traits
{
public:
    void cadre(const QColor &couleur, double epaisseur, const QRectF &r) { m_traits[cle(couleur, epaisseur)].cadres << r; }
    void ligne(const QColor &couleur, double epaisseur, const QLineF &l) { m_traits[cle(couleur, epaisseur)].lignes << l; }
    void peindre(QPainter &p)
    {
        p.setBrush(Qt::NoBrush);
        for (auto it = m_traits.cbegin(); it != m_traits.cend(); ++it) {
            QPen stylo(QColor::fromRgba(it.key().first));
            stylo.setWidthF(it.key().second);
            p.setPen(stylo);
            if (!it->cadres.isEmpty())
                p.drawRects(it->cadres.constData(), int(it->cadres.size()));
            if (!it->lignes.isEmpty())
                p.drawLines(it->lignes.constData(), int(it->lignes.size()));
        }
        m_traits.clear();
    }

private:
    using Cle = QPair<QRgb, double>;
    static Cle cle(const QColor &c, double epaisseur) { return {c.rgba(), epaisseur}; }
    struct Lot { QList<QRectF> cadres; QList<QLineF> lignes; };
    QMap<Cle, Lot> m_traits;
};

// White on the white paper paints nothing: such fills (the cells that a masked text needs) are skipped.
bool fondVisible(const QColor &fond)
{
    return fond.isValid() && fond.alpha() > 0 && fond.rgba() != qRgba(255, 255, 255, 255);
}

void peindreTexte(const ElementPrepare &e, QPainter &p, double ppmX, double ppmY, CacheGlyphes &cache, Traits &traits)
{
    const QRectF cadre(e.rect.left() * ppmX, e.rect.top() * ppmY, e.rect.width() * ppmX, e.rect.height() * ppmY);
    if (fondVisible(e.fond))
        p.fillRect(cadre, e.fond);
    if (!e.masque && !e.lignes.isEmpty()) {
        const double hauteurTexte = e.lignes.size() * e.interligne;
        double haut = e.rect.top() + MargeV;
        if (e.alignement & Qt::AlignVCenter)
            haut = e.rect.top() + (e.rect.height() - hauteurTexte) / 2.0;
        else if (e.alignement & Qt::AlignBottom)
            haut = e.rect.bottom() - MargeV - hauteurTexte;
        // Clipping costs a path per cell in a PDF: only for a text that does not fit its cell.
        bool deborde = hauteurTexte > e.rect.height() + 0.01;
        for (double l : e.largeurs)
            deborde = deborde || l > e.rect.width() - 2 * MargeH + 0.01;
        if (deborde) {
            p.save();
            p.setClipRect(cadre);
        }
        p.setPen(e.couleurTexte);
        for (qsizetype i = 0; i < e.lignes.size(); ++i) {
            const QString &ligne = e.lignes.at(i);
            if (ligne.isEmpty())
                continue;
            const double largeur = (i < e.largeurs.size() ? e.largeurs.at(i) : 0.0) * ppmX;
            double x = (e.rect.left() + MargeH) * ppmX;
            if (e.alignement & Qt::AlignRight)
                x = (e.rect.right() - MargeH) * ppmX - largeur;
            else if (e.alignement & Qt::AlignHCenter)
                x = cadre.center().x() - largeur / 2.0;
            const double base = (haut + i * e.interligne + e.ascendante) * ppmY;
            double ascendante = 0.0;
            const QList<QGlyphRun> &glyphes = cache.glyphes(e.police, ligne, ascendante);
            for (const QGlyphRun &g : glyphes)
                p.drawGlyphRun(QPointF(x, base - ascendante), g);
        }
        if (deborde)
            p.restore();
    }
    if (e.cadre)
        traits.cadre(e.couleurTrait, e.epaisseur * ppmX, cadre);
}

void peindrePage(const EtatPrepare &etat, int page, QPainter &p, CacheGlyphes &cache)
{
    if (page < 1 || page > static_cast<int>(etat.pages.size()))
        return;
    const double ppmX = p.device()->logicalDpiX() / 25.4;
    const double ppmY = p.device()->logicalDpiY() / 25.4;
    Traits traits;
    for (const ElementPrepare &e : etat.pages[static_cast<size_t>(page - 1)].elements) {
        const QRectF r(e.rect.left() * ppmX, e.rect.top() * ppmY, e.rect.width() * ppmX, e.rect.height() * ppmY);
        switch (e.type) {
        case TypeElement::Texte:
            peindreTexte(e, p, ppmX, ppmY, cache, traits);
            break;
        case TypeElement::Ligne:
            traits.ligne(e.couleurTrait, e.epaisseur * ppmX, QLineF(r.topLeft(), r.bottomRight()));
            break;
        case TypeElement::Rectangle:
            if (fondVisible(e.fond))
                p.fillRect(r, e.fond);
            if (e.cadre)
                traits.cadre(e.couleurTrait, e.epaisseur * ppmX, r);
            break;
        case TypeElement::Image:
            if (!e.image.isNull())
                p.drawImage(r, e.image);
            break;
        }
    }
    traits.peindre(p);
}

} // namespace

void PeindrePage(const EtatPrepare &etat, int page, QPainter &p)
{
    CacheGlyphes cache(p.device());
    peindrePage(etat, page, p, cache);
}

namespace {

// Pages premiere..derniere (derniere < 1: the last page) with a painter already begun on the device.
void peindrePages(const EtatPrepare &etat, QPagedPaintDevice *appareil, QPainter &p, int premiere, int derniere)
{
    const int nombre = static_cast<int>(etat.pages.size());
    if (derniere < 1 || derniere > nombre)
        derniere = nombre;
    premiere = std::max(1, premiere);
    CacheGlyphes cache(appareil);
    for (int page = premiere; page <= derniere; ++page) {
        if (page > premiere)
            appareil->newPage();
        peindrePage(etat, page, p, cache);
    }
    p.end();
}

} // namespace

void PeindreEtat(const EtatPrepare &etat, QPagedPaintDevice *appareil, int premiere, int derniere)
{
    QPainter p;
    if (!p.begin(appareil))
        throw ErreurFichier(QStringLiteral("Impossible de commencer l'impression de l'état."));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    peindrePages(etat, appareil, p, premiere, derniere);
}

QPageLayout MiseEnPageEtat(const EtatPrepare &etat)
{
    const PageModele &m = etat.page;
    return QPageLayout(QPageSize(QSizeF(m.largeur, m.hauteur), QPageSize::Millimeter),
                       m.largeur > m.hauteur ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(m.gauche, m.haut, m.droite, m.bas), QPageLayout::Millimeter);
}

QByteArray EtatEnPdf(const EtatPrepare &etat, const QPageLayout &miseEnPage, int premiere, int derniere)
{
    // Rendered in memory: the file on disk is replaced only once the whole document exists.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setResolution(1200);
        pdf.setTitle(etat.nom);
        pdf.setCreator(QStringLiteral("Quantelio 2"));
        pdf.setPageLayout(miseEnPage);
        QPainter p;
        if (!p.begin(&pdf))
            throw ErreurFichier(QStringLiteral("Impossible de produire le document PDF de l'état."));
        peindrePages(etat, &pdf, p, premiere, derniere);
    }
    QByteArray octets = tampon.data();
    MettreAJourInfoPdf(octets, etat.titre.isEmpty() ? etat.nom : etat.titre,
                       etat.auteur.isEmpty() ? QStringLiteral("Quantelio 2") : etat.auteur, QStringLiteral("Quantelio 2"),
                       QStringLiteral("fr-FR"));
    return octets;
}

QByteArray EtatEnPdf(const EtatPrepare &etat)
{
    return EtatEnPdf(etat, MiseEnPageEtat(etat));
}

void EcrireEtatPdf(const EtatPrepare &etat, const QString &chemin)
{
    EcrireFichier(chemin, EtatEnPdf(etat));
}

namespace {

// A number as the report prints it: digits with the locale's separators, a sign, a currency
// symbol or a percent sign around them ("-172,78 €", "1 234,50", "-4").
bool estNombreAffiche(const QString &cellule)
{
    const QLocale loc = LocaleEtat();
    QString t = cellule;
    t.remove(loc.currencySymbol());
    t.remove(QLatin1Char('%'));
    for (QChar blanc : {QChar(u' '), QChar(0x00A0), QChar(0x202F)})
        t.remove(blanc);
    t.remove(loc.groupSeparator());
    bool ok = false;
    loc.toDouble(t, &ok);
    return ok;
}

// The report's CSV goes to spreadsheets, which run a cell beginning with one of these as a
// formula: such a text cell gets a leading apostrophe. Numbers, negative ones included, stay
// numbers. This is the report's own export only: the delimited data export (ExportDonnees)
// keeps its fields byte for byte, because another program reads them.
QString celluleSure(const QString &cellule)
{
    static const QString debutsDangereux = QStringLiteral("=+-@");
    if (cellule.isEmpty() || !debutsDangereux.contains(cellule.at(0)) || estNombreAffiche(cellule))
        return cellule;
    return QLatin1Char('\'') + cellule;
}

} // namespace

QString EtatEnCsv(const EtatPrepare &etat)
{
    QString csv;
    for (const QStringList &cellules : etat.lignesDonnees) {
        QStringList champs;
        for (QString c : cellules) {
            c.replace(QLatin1Char('\n'), QLatin1Char(' '));
            c = celluleSure(c);
            if (c.contains(QLatin1Char(';')) || c.contains(QLatin1Char('"')))
                c = QLatin1Char('"') + c.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
            champs << c;
        }
        csv += champs.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    return csv;
}

void EcrireEtatCsv(const EtatPrepare &etat, const QString &chemin)
{
    // UTF-8 with its byte-order mark: spreadsheets then read the accents right.
    EcrireFichier(chemin, QByteArray("\xEF\xBB\xBF") + EtatEnCsv(etat).toUtf8());
}
