#include "EtatRendu.h"

#include <QRegularExpression>

// QPdfWriter writes no author. Rather than patch its output in place, we append a standard
// incremental update: one new Info object, a one-entry cross-reference section and a trailer
// pointing back to the previous one. Readers take the last trailer's Info.

namespace {

QByteArray chainePdf(const QString &texte)
{
    // UTF-16BE with its byte-order mark, as a hexadecimal string: safe for any character.
    QByteArray octets("\xFE\xFF", 2);
    for (QChar c : texte) {
        octets.append(static_cast<char>(c.unicode() >> 8));
        octets.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + octets.toHex().toUpper() + '>';
}

} // namespace

bool MettreAJourInfoPdf(QByteArray &pdf, const QString &titre, const QString &auteur, const QString &createur,
                        const QString &langue)
{
    if (!pdf.startsWith("%PDF-"))
        return false;
    const qsizetype posStart = pdf.lastIndexOf("startxref");
    const qsizetype posTrailer = pdf.lastIndexOf("trailer");
    if (posStart < 0 || posTrailer < 0 || posTrailer > posStart)
        return false;
    const QByteArray trailer = pdf.mid(posTrailer, posStart - posTrailer);
    const QRegularExpression reTaille(QStringLiteral("/Size\\s+(\\d+)"));
    const QRegularExpression reRacine(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    const QRegularExpression reStart(QStringLiteral("startxref\\s+(\\d+)"));
    const QString texteTrailer = QString::fromLatin1(trailer);
    const auto mTaille = reTaille.match(texteTrailer);
    const auto mRacine = reRacine.match(texteTrailer);
    const auto mStart = reStart.match(QString::fromLatin1(pdf.mid(posStart, 40)));
    if (!mTaille.hasMatch() || !mRacine.hasMatch() || !mStart.hasMatch())
        return false;
    const qint64 taille = mTaille.captured(1).toLongLong();
    const QByteArray racine = mRacine.captured(1).toLatin1();
    const QByteArray precedent = mStart.captured(1).toLatin1();

    QByteArray dateCreation;
    const QRegularExpression reDate(QStringLiteral("/CreationDate\\s*\\((D:[0-9A-Z+'\\-]*)\\)"));
    const auto mDate = reDate.match(QString::fromLatin1(pdf.left(4096)));
    if (mDate.hasMatch())
        dateCreation = "/CreationDate (" + mDate.captured(1).toLatin1() + ")\n";

    if (!pdf.endsWith('\n'))
        pdf.append('\n');
    const qint64 posObjet = pdf.size();
    const QByteArray numero = QByteArray::number(taille);
    pdf += numero + " 0 obj\n<<\n/Title " + chainePdf(titre) + "\n/Author " + chainePdf(auteur) + "\n/Creator "
        + chainePdf(createur) + "\n/Producer " + chainePdf(QStringLiteral("Quantelio 2 (Qt %1)").arg(QLatin1String(qVersion())))
        + '\n' + dateCreation + ">>\nendobj\n";
    // The language goes into the catalogue: a new version of the same object, its former
    // entries kept, so screen readers and text extraction know the text is French.
    QByteArray xrefCatalogue;
    if (!langue.isEmpty()) {
        const QByteArray numeroRacine = racine.split(' ').value(0);
        const qsizetype debut = pdf.indexOf("\n" + numeroRacine + " 0 obj");
        const qsizetype ouvre = debut < 0 ? -1 : pdf.indexOf("<<", debut);
        const qsizetype fin = ouvre < 0 ? -1 : pdf.indexOf("endobj", ouvre);
        const qsizetype ferme = fin < 0 ? -1 : pdf.lastIndexOf(">>", fin);
        if (ferme > ouvre && ouvre > debut) {
            QByteArray entrees = pdf.mid(ouvre + 2, ferme - ouvre - 2);
            entrees.replace(QByteArray("/Lang"), QByteArray("/AncienneLang"));
            const qint64 posCatalogue = pdf.size();
            pdf += numeroRacine + " 0 obj\n<<" + entrees + "/Lang " + chainePdf(langue) + "\n>>\nendobj\n";
            xrefCatalogue = numeroRacine + " 1\n" + QByteArray::number(posCatalogue).rightJustified(10, '0') + " 00000 n \n";
        }
    }
    const qint64 posXref = pdf.size();
    pdf += "xref\n" + xrefCatalogue + numero + " 1\n" + QByteArray::number(posObjet).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(taille + 1) + "\n/Root " + racine + "\n/Info " + numero
        + " 0 R\n/Prev " + precedent + "\n>>\nstartxref\n" + QByteArray::number(posXref) + "\n%%EOF\n";
    return true;
}
