#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The Windows-1252 code page. Latin-1 differs in 0x80-0x9F (€, œ, ’ ...).
// The five unassigned bytes map to the control characters of the same value, so any byte
// sequence decodes and encodes back to itself.
QString DecoderWindows1252(QByteArrayView octets);

// 0x80-0x9F; the unassigned bytes keep their own value.
inline constexpr std::array<char16_t, 32> Windows1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One byte's character.
inline char16_t CaractereWindows1252(unsigned char octet)
{
    return (octet >= 0x80 && octet < 0xA0) ? Windows1252Haut[octet - 0x80] : char16_t(octet);
}
// `ok` (optional) turns false when a character has no byte; it is then written as "?".
QByteArray EncoderWindows1252(const QString &texte, bool *ok = nullptr);
// The same bytes appended to `octets`, grown by doubling; false when a character became '?'.
bool AjouterWindows1252(QByteArray &octets, QStringView texte);
bool EncodableWindows1252(const QString &texte);
