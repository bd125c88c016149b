#pragma once

#include "common/Argent.h"
#include "common/FichierTexte.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A supplier's or the user's own price list: a delimited text file with a header line.
// Reading it changes nothing in any document; ImportPrix.h applies it.

// One readable row. Absent cells (no such column, or an empty cell) are told apart from zero.
struct TLignePrix
{
    int ligne = 0;  // line number in the file, counting from 1
    QString rubrique;
    QString texte;
    QString unite;
    bool aPrixV = false;
    Currency prixV;
    bool aPrixR = false;
    Currency prixR;
};

// A row that cannot be imported, with its line number and the reason in French.
struct TRefusPrix
{
    int ligne = 0;
    QString raison;
};

struct TListePrix
{
    QChar separateur;
    TEncodageTexte encodage = TEncodageTexte::Utf8;
    QStringList colonnes;  // the header's cells as written
    QList<TLignePrix> lignes;
    QList<TRefusPrix> refus;
};

// Columns the import knows, recognised by their header.
enum class TColonnePrix { Aucune, Rubrique, Texte, Unite, PrixVente, PrixRevient };
TColonnePrix ReconnaitreColonnePrix(const QString &entete);

// A price cell is read by LirePrix (common/Argent.h): "1 234,50 €", "12.5", "-3"; refused
// outside -9 999 999,99 .. 99 999 999,99 (what a model file holds).

// Reads the whole file's bytes: encoding (UTF-8 with or without its mark, else Windows-1252)
// and separator (";", "," or tab) detected. Throws ErreurConversion when the file has no header
// line with a text column.
TListePrix LireListePrix(const QByteArray &octets);
