#include "FacturX.h"

#include "LectureCii.h"
#include "common/Erreurs.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace {

const QString nsRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString nsFx = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");
const QString nsPdfaId = QStringLiteral("http://www.aiim.org/pdfa/ns/id/");

std::string octets(const QByteArray &b) { return std::string(b.constData(), size_t(b.size())); }
std::string utf8(const QString &s) { return s.toStdString(); }

QString datePdf(const QDateTime &d)
{
    const QDateTime u = d.toUTC();
    return QStringLiteral("D:") + u.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("+00'00'");
}

QString dateXmp(const QDateTime &d)
{
    return d.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("+00:00");
}

// PDF/A-3b identification, the same document information as the Info dictionary, and the
// Factur-X properties with their extension schema (PDF/A asks for a schema of every
// non-standard property).
QByteArray xmp(const TMetaFacturX &meta, const QString &producteur)
{
    QByteArray o;
    QXmlStreamWriter x(&o);
    x.setAutoFormatting(true);
    // The packet starts with a byte-order mark in its begin attribute (XMP, part 1, 7.3.2).
    x.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("begin=\"") + QChar(0xFEFF)
                                                                + QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    x.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    x.writeNamespace(nsRdf, QStringLiteral("rdf"));
    x.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    x.writeStartElement(nsRdf, QStringLiteral("RDF"));
    auto description = [&](const QString &ns, const QString &prefixe) {
        x.writeStartElement(nsRdf, QStringLiteral("Description"));
        x.writeAttribute(nsRdf, QStringLiteral("about"), QString());
        x.writeNamespace(ns, prefixe);
    };
    auto propriete = [&](const QString &ns, const char *nom, const QString &valeur) {
        x.writeTextElement(ns, QLatin1String(nom), valeur);
    };

    description(nsPdfaId, QStringLiteral("pdfaid"));
    propriete(nsPdfaId, "part", QStringLiteral("3"));
    propriete(nsPdfaId, "conformance", QStringLiteral("B"));
    x.writeEndElement();

    const QString nsDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    description(nsDc, QStringLiteral("dc"));
    propriete(nsDc, "format", QStringLiteral("application/pdf"));
    x.writeStartElement(nsDc, QStringLiteral("title"));
    x.writeStartElement(nsRdf, QStringLiteral("Alt"));
    x.writeStartElement(nsRdf, QStringLiteral("li"));
    x.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    x.writeCharacters(meta.titre);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(nsDc, QStringLiteral("creator"));
    x.writeStartElement(nsRdf, QStringLiteral("Seq"));
    x.writeTextElement(nsRdf, QStringLiteral("li"), meta.auteur);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();

    const QString nsPdf = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
    description(nsPdf, QStringLiteral("pdf"));
    propriete(nsPdf, "Producer", producteur);
    x.writeEndElement();

    const QString nsXmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    description(nsXmp, QStringLiteral("xmp"));
    propriete(nsXmp, "CreatorTool", QStringLiteral("Quantelio 2"));
    propriete(nsXmp, "CreateDate", dateXmp(meta.date));
    propriete(nsXmp, "ModifyDate", dateXmp(meta.date));
    x.writeEndElement();

    description(nsFx, QStringLiteral("fx"));
    propriete(nsFx, "DocumentType", QStringLiteral("INVOICE"));
    propriete(nsFx, "DocumentFileName", QLatin1String(NomXmlFacturX));
    propriete(nsFx, "Version", QStringLiteral("1.0"));
    propriete(nsFx, "ConformanceLevel", QStringLiteral("EN 16931"));
    x.writeEndElement();

    const QString nsExt = QStringLiteral("http://www.aiim.org/pdfa/ns/extension/");
    const QString nsSchema = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
    const QString nsProp = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");
    description(nsExt, QStringLiteral("pdfaExtension"));
    x.writeNamespace(nsSchema, QStringLiteral("pdfaSchema"));
    x.writeNamespace(nsProp, QStringLiteral("pdfaProperty"));
    x.writeStartElement(nsExt, QStringLiteral("schemas"));
    x.writeStartElement(nsRdf, QStringLiteral("Bag"));
    x.writeStartElement(nsRdf, QStringLiteral("li"));
    x.writeAttribute(nsRdf, QStringLiteral("parseType"), QStringLiteral("Resource"));
    propriete(nsSchema, "schema", QStringLiteral("Factur-X PDFA Extension Schema"));
    propriete(nsSchema, "namespaceURI", nsFx);
    propriete(nsSchema, "prefix", QStringLiteral("fx"));
    x.writeStartElement(nsSchema, QStringLiteral("property"));
    x.writeStartElement(nsRdf, QStringLiteral("Seq"));
    const char *proprietes[][2] = {
        {"DocumentFileName", "name of the embedded XML invoice file"},
        {"DocumentType", "INVOICE"},
        {"Version", "The actual version of the Factur-X XML schema"},
        {"ConformanceLevel", "The conformance level of the embedded Factur-X data"},
    };
    for (const auto &p : proprietes) {
        x.writeStartElement(nsRdf, QStringLiteral("li"));
        x.writeAttribute(nsRdf, QStringLiteral("parseType"), QStringLiteral("Resource"));
        propriete(nsProp, "name", QLatin1String(p[0]));
        propriete(nsProp, "valueType", QStringLiteral("Text"));
        propriete(nsProp, "category", QStringLiteral("external"));
        propriete(nsProp, "description", QLatin1String(p[1]));
        x.writeEndElement();
    }
    x.writeEndElement();  // Seq
    x.writeEndElement();  // property
    x.writeEndElement();  // li
    x.writeEndElement();  // Bag
    x.writeEndElement();  // schemas
    x.writeEndElement();  // Description

    x.writeEndElement();  // RDF
    x.writeEndElement();  // xmpmeta
    x.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    // The packet header comes first: the writer's indentation put a line break before it.
    return o.trimmed();
}

} // namespace

QByteArray AssemblerFacturX(const QByteArray &pdf, const QByteArray &xml, const TMetaFacturX &meta)
{
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("facture", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle racine = q.getRoot();

        const std::string date = utf8(datePdf(meta.date));
        QPDFEFStreamObjectHelper flux = QPDFEFStreamObjectHelper::createEFStream(q, octets(xml));
        flux.setSubtype("text/xml").setCreationDate(date).setModDate(date);
        QPDFFileSpecObjectHelper pieceJointe = QPDFFileSpecObjectHelper::createFileSpec(q, NomXmlFacturX, flux);
        pieceJointe.setDescription("Factur-X invoice");
        pieceJointe.getObjectHandle().replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Alternative"));
        QPDFEmbeddedFileDocumentHelper(q).replaceEmbeddedFile(NomXmlFacturX, pieceJointe);
        QPDFObjectHandle af = QPDFObjectHandle::newArray();
        af.appendItem(pieceJointe.getObjectHandle());
        racine.replaceKey("/AF", af);

        // The Info dictionary and the XMP say the same (PDF/A).
        const QString producteur = QStringLiteral("Quantelio 2 (Qt, qpdf)");
        QPDFObjectHandle trailer = q.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(meta.titre)));
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(utf8(meta.auteur)));
        info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString("Quantelio 2"));
        info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(utf8(producteur)));
        info.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
        info.replaceKey("/ModDate", QPDFObjectHandle::newString(date));

        QPDFObjectHandle metadonnees = QPDFObjectHandle::newStream(&q, octets(xmp(meta, producteur)));
        metadonnees.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
        metadonnees.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
        racine.replaceKey("/Metadata", metadonnees);

        // Qt's random file identifier goes, so the one qpdf derives from the content stands alone.
        trailer.removeKey("/ID");
        QPDFWriter w(q);
        w.setOutputMemory();
        w.setMinimumPDFVersion("1.7");
        // The same invoice gives the same bytes: the file identifier is a digest of the content.
        w.setDeterministicID(true);
        w.write();
        const std::shared_ptr<Buffer> tampon = w.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(tampon->getBuffer()), qsizetype(tampon->getSize()));
    } catch (const std::exception &e) {
        throw ErreurFichier(QStringLiteral("Factur-X : PDF illisible (%1)").arg(QString::fromLocal8Bit(e.what())));
    }
}

TFacturXLu LireFacturX(const QByteArray &pdf)
{
    TFacturXLu lu;
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("facture", pdf.constData(), size_t(pdf.size()));
        lu.pages = int(QPDFPageDocumentHelper(q).getAllPages().size());
        QPDFEmbeddedFileDocumentHelper pieces(q);
        const std::shared_ptr<QPDFFileSpecObjectHelper> pieceJointe = pieces.getEmbeddedFile(NomXmlFacturX);
        if (pieceJointe) {
            lu.pieceJointe = true;
            QPDFObjectHandle flux = pieceJointe->getEmbeddedFileStream();
            if (flux.isStream()) {
                const std::shared_ptr<Buffer> b = flux.getStreamData();
                lu.xml = QByteArray(reinterpret_cast<const char *>(b->getBuffer()), qsizetype(b->getSize()));
                lu.sousType = QString::fromStdString(QPDFEFStreamObjectHelper(flux).getSubtype());
            }
            QPDFObjectHandle relation = pieceJointe->getObjectHandle().getKey("/AFRelationship");
            if (relation.isName())
                lu.relation = QString::fromStdString(relation.getName()).mid(1);
            QPDFObjectHandle af = q.getRoot().getKey("/AF");
            if (af.isArray())
                for (int i = 0; i < af.getArrayNItems(); ++i)
                    lu.dansAF = lu.dansAF || af.getArrayItem(i).getObjGen() == pieceJointe->getObjectHandle().getObjGen();
        }
        QPDFObjectHandle meta = q.getRoot().getKey("/Metadata");
        if (meta.isStream()) {
            const std::shared_ptr<Buffer> b = meta.getStreamData();
            lu.xmp = QByteArray(reinterpret_cast<const char *>(b->getBuffer()), qsizetype(b->getSize()));
        }
    } catch (const std::exception &e) {
        lu.erreur = QString::fromLocal8Bit(e.what());
    }
    return lu;
}

namespace {

// The XMP properties as namespace + local name → value, whether written as elements or as
// attributes of rdf:Description (both forms are allowed).
QMap<QString, QString> proprietesXmp(const QByteArray &xmp)
{
    QMap<QString, QString> p;
    QXmlStreamReader x(xmp);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        for (const QXmlStreamAttribute &a : x.attributes())
            if (!a.namespaceUri().isEmpty() && a.namespaceUri() != nsRdf)
                p.insert(a.namespaceUri().toString() + a.name().toString(), a.value().toString());
        const QString cle = x.namespaceUri().toString() + x.name().toString();
        if (x.namespaceUri() == nsPdfaId || x.namespaceUri() == nsFx)
            p.insert(cle, x.readElementText().trimmed());
        else if (x.namespaceUri() == QLatin1String("http://www.aiim.org/pdfa/ns/schema#") && x.name() == QLatin1String("namespaceURI"))
            p.insert(QStringLiteral("schema:") + x.readElementText().trimmed(), QStringLiteral("1"));
    }
    return p;
}

} // namespace

QList<TRegleEnDefaut> VerifierFacturX(const QByteArray &pdf)
{
    QList<TRegleEnDefaut> d;
    auto regle = [&d](bool ok, const char *code, const QString &message) {
        if (!ok)
            d.append({QString::fromLatin1(code), message});
    };
    const TFacturXLu lu = LireFacturX(pdf);
    if (!lu.erreur.isEmpty()) {
        regle(false, "PDF", QStringLiteral("Fichier PDF illisible : ") + lu.erreur);
        return d;
    }
    regle(lu.pieceJointe, "FX-PIECE-JOINTE", QStringLiteral("La pièce jointe « factur-x.xml » manque."));
    if (lu.pieceJointe) {
        regle(lu.dansAF, "FX-AF", QStringLiteral("« factur-x.xml » n'est pas un fichier associé du document (/AF)."));
        regle(QStringList{QStringLiteral("Alternative"), QStringLiteral("Data"), QStringLiteral("Source")}.contains(lu.relation),
              "FX-AF", QStringLiteral("AFRelationship « %1 » : Alternative, Data ou Source attendu.").arg(lu.relation));
        regle(lu.sousType == QLatin1String("text/xml") || lu.sousType == QLatin1String("application/xml"), "FX-MIME",
              QStringLiteral("Type MIME de la pièce jointe « %1 » : text/xml attendu.").arg(lu.sousType));
    }
    const QMap<QString, QString> p = proprietesXmp(lu.xmp);
    regle(!lu.xmp.isEmpty(), "FX-XMP", QStringLiteral("Les métadonnées XMP manquent."));
    regle(p.value(nsPdfaId + QStringLiteral("part")) == QLatin1String("3"), "PDFA-3",
          QStringLiteral("Le XMP ne déclare pas PDF/A-3 (pdfaid:part = « %1 »).").arg(p.value(nsPdfaId + QStringLiteral("part"))));
    regle(QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("U")}.contains(p.value(nsPdfaId + QStringLiteral("conformance"))),
          "PDFA-3", QStringLiteral("Le XMP ne déclare pas de niveau de conformité PDF/A."));
    regle(p.value(nsFx + QStringLiteral("DocumentFileName")) == QLatin1String(NomXmlFacturX), "FX-XMP",
          QStringLiteral("fx:DocumentFileName doit valoir « factur-x.xml »."));
    regle(p.value(nsFx + QStringLiteral("DocumentType")) == QLatin1String("INVOICE"), "FX-XMP",
          QStringLiteral("fx:DocumentType doit valoir « INVOICE »."));
    regle(!p.value(nsFx + QStringLiteral("Version")).isEmpty(), "FX-XMP", QStringLiteral("fx:Version manque."));
    regle(!p.value(nsFx + QStringLiteral("ConformanceLevel")).isEmpty(), "FX-XMP", QStringLiteral("fx:ConformanceLevel manque."));
    regle(p.contains(QStringLiteral("schema:") + nsFx), "FX-XMP",
          QStringLiteral("Le schéma d'extension PDF/A des propriétés Factur-X manque."));
    if (lu.pieceJointe)
        d += VerifierCii(lu.xml);
    return d;
}
