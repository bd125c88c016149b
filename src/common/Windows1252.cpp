#include "common/Windows1252.h"

#include <array>

namespace {

// 0x80-0x9F; the unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int octetDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < haut.size(); ++i)
        if (haut[i] == c)
            return int(0x80 + i);
    return -1;
}

} // namespace

QString DecoderWindows1252(QByteArrayView octets)
{
    if (octets.isEmpty())
        return QString();
    QString texte(octets.size(), Qt::Uninitialized);
    char16_t *sortie = reinterpret_cast<char16_t *>(texte.data());
    const auto *entree = reinterpret_cast<const unsigned char *>(octets.data());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const unsigned char o = entree[i];
        sortie[i] = (o >= 0x80 && o < 0xA0) ? haut[o - 0x80] : char16_t(o);
    }
    return texte;
}

QByteArray EncoderWindows1252(const QString &texte, bool *ok)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    char *sortie = octets.data();
    bool complet = true;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int o = octetDe(texte[i].unicode());
        if (o < 0) {
            complet = false;
            sortie[i] = '?';
        } else {
            sortie[i] = static_cast<char>(o);
        }
    }
    if (ok)
        *ok = complet;
    return octets;
}

bool EncodableWindows1252(const QString &texte)
{
    for (QChar c : texte)
        if (octetDe(c.unicode()) < 0)
            return false;
    return true;
}
