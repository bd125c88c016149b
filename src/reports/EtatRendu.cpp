#include "EtatRendu.h"

#include "common/Erreurs.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr double MargeH = 0.8;
constexpr double MargeV = 0.4;

void peindreTexte(const ElementPrepare &e, QPainter &p, double ppmX, double ppmY)
{
    const QRectF cadre(e.rect.left() * ppmX, e.rect.top() * ppmY, e.rect.width() * ppmX, e.rect.height() * ppmY);
    if (e.fond.isValid() && e.fond.alpha() > 0)
        p.fillRect(cadre, e.fond);
    if (!e.masque && !e.lignes.isEmpty()) {
        p.save();
        p.setClipRect(cadre);
        p.setFont(e.police);
        p.setPen(e.couleurTexte);
        const double hauteurTexte = e.lignes.size() * e.interligne;
        double haut = e.rect.top() + MargeV;
        if (e.alignement & Qt::AlignVCenter)
            haut = e.rect.top() + (e.rect.height() - hauteurTexte) / 2.0;
        else if (e.alignement & Qt::AlignBottom)
            haut = e.rect.bottom() - MargeV - hauteurTexte;
        const QFontMetricsF fm = p.fontMetrics();
        for (qsizetype i = 0; i < e.lignes.size(); ++i) {
            const QString &ligne = e.lignes.at(i);
            double x = (e.rect.left() + MargeH) * ppmX;
            const double largeur = fm.horizontalAdvance(ligne);
            if (e.alignement & Qt::AlignRight)
                x = (e.rect.right() - MargeH) * ppmX - largeur;
            else if (e.alignement & Qt::AlignHCenter)
                x = cadre.center().x() - largeur / 2.0;
            const double base = (haut + i * e.interligne + e.ascendante) * ppmY;
            p.drawText(QPointF(x, base), ligne);
        }
        p.restore();
    }
    if (e.cadre) {
        QPen stylo(e.couleurTrait);
        stylo.setWidthF(e.epaisseur * ppmX);
        p.setPen(stylo);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cadre);
    }
}

} // namespace

void PeindrePage(const EtatPrepare &etat, int page, QPainter &p)
{
    if (page < 1 || page > static_cast<int>(etat.pages.size()))
        return;
    const double ppmX = p.device()->logicalDpiX() / 25.4;
    const double ppmY = p.device()->logicalDpiY() / 25.4;
    for (const ElementPrepare &e : etat.pages[static_cast<size_t>(page - 1)].elements) {
        const QRectF r(e.rect.left() * ppmX, e.rect.top() * ppmY, e.rect.width() * ppmX, e.rect.height() * ppmY);
        switch (e.type) {
        case TypeElement::Texte:
            peindreTexte(e, p, ppmX, ppmY);
            break;
        case TypeElement::Ligne: {
            QPen stylo(e.couleurTrait);
            stylo.setWidthF(e.epaisseur * ppmX);
            p.setPen(stylo);
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case TypeElement::Rectangle: {
            QPen stylo(e.couleurTrait);
            stylo.setWidthF(e.epaisseur * ppmX);
            p.setPen(e.cadre ? stylo : QPen(Qt::NoPen));
            p.setBrush(e.fond.isValid() ? QBrush(e.fond) : QBrush(Qt::NoBrush));
            p.drawRect(r);
            break;
        }
        case TypeElement::Image:
            if (!e.image.isNull())
                p.drawImage(r, e.image);
            break;
        }
    }
}

void PeindreEtat(const EtatPrepare &etat, QPagedPaintDevice *appareil, int premiere, int derniere)
{
    const int nombre = static_cast<int>(etat.pages.size());
    if (derniere < 1 || derniere > nombre)
        derniere = nombre;
    premiere = std::max(1, premiere);
    QPainter p;
    if (!p.begin(appareil))
        throw ErreurFichier(QStringLiteral("Impossible de commencer l'impression de l'état."));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int page = premiere; page <= derniere; ++page) {
        if (page > premiere)
            appareil->newPage();
        PeindrePage(etat, page, p);
    }
    p.end();
}

void EcrireEtatPdf(const EtatPrepare &etat, const QString &chemin)
{
    {
        QPdfWriter pdf(chemin);
        pdf.setResolution(1200);
        pdf.setTitle(etat.nom);
        pdf.setCreator(QStringLiteral("Quantelio 2"));
        const PageModele &m = etat.page;
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(m.largeur, m.hauteur), QPageSize::Millimeter),
                                      m.largeur > m.hauteur ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(m.gauche, m.haut, m.droite, m.bas), QPageLayout::Millimeter));
        QPainter p;
        if (!p.begin(&pdf))
            throw ErreurFichier(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin));
        for (int page = 1; page <= static_cast<int>(etat.pages.size()); ++page) {
            if (page > 1)
                pdf.newPage();
            PeindrePage(etat, page, p);
        }
        p.end();
    }
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        throw ErreurFichier(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin));
    QByteArray octets = f.readAll();
    f.close();
    if (!MettreAJourInfoPdf(octets, etat.nom, QStringLiteral("Quantelio 2"), QStringLiteral("Quantelio 2")))
        return;
    QSaveFile sortie(chemin);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(octets) != octets.size() || !sortie.commit())
        throw ErreurFichier(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin));
}

QString EtatEnCsv(const EtatPrepare &etat)
{
    QString csv;
    for (const QStringList &cellules : etat.lignesDonnees) {
        QStringList champs;
        for (QString c : cellules) {
            c.replace(QLatin1Char('\n'), QLatin1Char(' '));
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
    QSaveFile f(chemin);
    const QByteArray octets = QByteArray("\xEF\xBB\xBF") + EtatEnCsv(etat).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit())
        throw ErreurFichier(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chemin));
}
