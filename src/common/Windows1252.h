#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page. Latin-1 differs in 0x80-0x9F (€, œ, ’ ...).
// The five unassigned bytes map to the control characters of the same value, so any byte
// sequence decodes and encodes back to itself.
QString DecoderWindows1252(QByteArrayView octets);
// `ok` (optional) turns false when a character has no byte; it is then written as "?".
QByteArray EncoderWindows1252(const QString &texte, bool *ok = nullptr);
bool EncodableWindows1252(const QString &texte);
