#pragma once

#include "ReglesFacture.h"

#include <QByteArray>
#include <QDateTime>

// Factur-X: the invoice PDF with its CII XML inside, as PDF/A-3b. The PDF from RendreFacturePdf
// (PDF/A-1b: fonts embedded, sRGB output intent) is completed with libqpdf: the XML embedded as
// « factur-x.xml » (associated file of the document), and the XMP metadata of PDF/A-3 with the
// Factur-X extension schema. Nothing of the PDF syntax is written by hand.
//
// Factur-X 1.0 specification (FNFE-MPE / FeRD), « embedding the XML »: file name
// factur-x.xml, MIME type text/xml, AFRelationship « Alternative » for the profiles that are a
// full invoice (BASIC and above, EN 16931 among them), and the fx: XMP properties
// DocumentType, DocumentFileName, Version, ConformanceLevel with their extension schema.

inline constexpr const char *NomXmlFacturX = "factur-x.xml";

struct TMetaFacturX
{
    QString titre;        // « Facture F-2026-00001 »
    QString auteur;       // the seller
    QDateTime date;       // creation and modification date written in the file
};

// Throws ErreurFichier when the PDF cannot be read or written.
QByteArray AssemblerFacturX(const QByteArray &pdf, const QByteArray &xml, const TMetaFacturX &meta);

// What a Factur-X file holds, read back.
struct TFacturXLu
{
    QString erreur;          // the PDF could not be read at all
    bool pieceJointe = false;
    QByteArray xml;
    QString relation;        // AFRelationship
    bool dansAF = false;     // listed in the document's /AF array
    QString sousType;        // MIME type of the embedded stream
    QByteArray xmp;
    int pages = 0;
};

TFacturXLu LireFacturX(const QByteArray &pdf);

// Every check of `facturx-verifier`: the attachment, the PDF/A and Factur-X markers of the XMP,
// then the XML and its business rules.
QList<TRegleEnDefaut> VerifierFacturX(const QByteArray &pdf);
