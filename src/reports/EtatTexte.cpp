#include "EtatTexte.h"

#include <QFontMetricsF>

QFont PoliceEtat(const ElementModele &e, double echelle)
{
    QFont f(e.police);
    f.setPointSizeF(e.taille * echelle);
    f.setBold(e.gras);
    f.setItalic(e.italique);
    f.setUnderline(e.souligne);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The smallest spacing Qt keeps (1/64 of a device pixel): invisible, but it turns ligatures off.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64.0);
    return f;
}

MesureTexte::MesureTexte() : m_reference(8, 8, QImage::Format_ARGB32)
{
    m_reference.setDotsPerMeterX(qRound(1200 / 0.0254));
    m_reference.setDotsPerMeterY(qRound(1200 / 0.0254));
}

QString MesureTexte::cle(const QFont &f)
{
    return f.key();
}

const MesureTexte::Metriques &MesureTexte::metriques(const QFont &f)
{
    const QString k = cle(f);
    auto it = m_polices.find(k);
    if (it == m_polices.end()) {
        const QFontMetricsF fm(f, &m_reference);
        it = m_polices.insert(k, {fm.lineSpacing() / PixelsParMm, fm.ascent() / PixelsParMm});
    }
    return *it;
}

double MesureTexte::interligne(const QFont &f)
{
    return metriques(f).interligne;
}

double MesureTexte::ascendante(const QFont &f)
{
    return metriques(f).ascendante;
}

double MesureTexte::largeur(const QFont &f, const QString &ligne)
{
    const QString k = cle(f) + QChar(1) + ligne;
    auto it = m_largeurs.constFind(k);
    if (it != m_largeurs.constEnd())
        return *it;
    const double l = QFontMetricsF(f, &m_reference).horizontalAdvance(ligne) / PixelsParMm;
    m_largeurs.insert(k, l);
    return l;
}

namespace {

bool estCoupure(QChar c)
{
    // The decimal comma and the point are not here: a number stays whole.
    static const QString coupures = QStringLiteral("+-*/=;:)]} ");
    return coupures.contains(c);
}

} // namespace

QStringList MesureTexte::couper(const QFont &f, const QString &texte, double largeurMm)
{
    QStringList lignes;
    QString t = texte;
    t.remove(QLatin1Char('\r'));
    const QStringList paragraphes = t.split(QLatin1Char('\n'));
    const auto tient = [&](const QString &s) { return largeur(f, s) <= largeurMm; };
    for (const QString &paragraphe : paragraphes) {
        const QStringList mots = paragraphe.split(QLatin1Char(' '));
        QString courante;
        for (const QString &mot : mots) {
            const QString essai = courante.isEmpty() ? mot : courante + QLatin1Char(' ') + mot;
            if (courante.isEmpty() || tient(essai)) {
                courante = essai;
            } else {
                lignes << courante;
                courante = mot;
            }
            // A word wider than the line: cut after the last operator or separator that fits.
            while (courante.size() > 1 && !tient(courante)) {
                qsizetype n = courante.size() - 1;
                while (n > 1 && !tient(courante.left(n)))
                    --n;
                qsizetype coupe = n;
                while (coupe > 1 && !estCoupure(courante.at(coupe - 1)))
                    --coupe;
                if (coupe > 1)
                    n = coupe;
                lignes << courante.left(n);
                courante = courante.mid(n);
            }
        }
        lignes << courante;
    }
    return lignes;
}
