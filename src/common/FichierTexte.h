#pragma once

#include "common/EcritureFichier.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Encodings of a whole text file, told apart by the byte-order mark.
enum class TEncodageTexte { Windows1252, Utf8, Utf16LE, Utf16BE };

// Decodes a whole file: a UTF-8 or UTF-16 mark selects that encoding (mark removed),
// otherwise Windows-1252.
QString DecoderTexte(const QByteArray &octets, TEncodageTexte &encodage);
// Encodes, with the mark for the Unicode encodings. `ok` turns false when Windows-1252
// cannot hold a character.
QByteArray EncoderTexte(const QString &texte, TEncodageTexte encodage, bool *ok = nullptr);

// Lines ended by CR LF, a lone CR or a lone LF; nothing after the last end is no line.
QStringList DecouperLignes(const QString &texte);

// Reads a whole file. Throws ErreurFichier with a French message when it cannot be opened.
QByteArray LireFichier(const QString &chemin);
// Reads a file by blocks of `taille` bytes (the last one shorter) handed in order to `bloc`, so
// that a large file never lies whole in memory; `ouvert` is called once the file is open, before
// the first block. Same errors as LireFichier.
void LireFichierParBlocs(const QString &chemin, qsizetype taille, const std::function<void()> &ouvert,
                         const std::function<void(QByteArrayView)> &bloc);
// True for a file that exists, holds at least one byte and can be opened for reading: a sample
// installed earlier that fails this (cut short by a full disk, say) is installed again.
bool FichierUtilisable(const QString &chemin);
// Writing a file: EcrireFichier in EcritureFichier.h.
