#pragma once

#include <QString>
#include <QStringList>

class TToisage;

// Field bits of the delimited export.
enum ChampExport {
    CeRubriques = 1, CeLibelle = 2, CeQuantite = 4, CeUnite = 8, CePrixVente = 16, CePrixRevient = 32, CeTotal = 64
};
// The export dialog's initial choice: every field except the cost price.
constexpr int ChampsExportParDefaut = CeRubriques | CeLibelle | CeQuantite | CeUnite | CePrixVente | CeTotal;

// Clears TheListe and fills it with the export lines of the counted prestations: an optional
// section line, then one line per prestation, each field followed by TheSepChamp.
// Reads the document as the last computation left it.
void ChargerExport(const TToisage &document, QStringList &TheListe, const QString &TheSepChamp,
                   const QString &TheSepDecimal, int TheChamps);

// The header row of the prestation lines: the name of each field of bits 1 to 6 that is set,
// each followed by TheSepChamp (section lines have no column of their own).
QString LigneEntetesExport(const QString &TheSepChamp, int TheChamps);

// The lines as the export file holds them, each ended by CR LF: Windows-1252 when every character
// has a byte there, otherwise UTF-8 with its mark so that nothing is lost.
QByteArray EncoderExport(const QStringList &lignes);
// « UTF-8 avec en-têtes »: the same lines in UTF-8 (with its mark, which spreadsheets read as
// the encoding), each ended by CR LF, for programs that expect UTF-8.
QByteArray EncoderExportUtf8(const QStringList &lignes);
// Writes the file atomically, in UTF-8 or as EncoderExport; throws ErreurFichier.
void EcrireExport(const QString &chemin, const QStringList &lignes, bool utf8 = false);
