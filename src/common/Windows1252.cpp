#include "common/Windows1252.h"

#include <algorithm>
#include <array>

namespace {

const auto &haut = Windows1252Haut;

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
        sortie[i] = CaractereWindows1252(entree[i]);
    }
    return texte;
}

QByteArray EncoderWindows1252(const QString &texte, bool *ok)
{
    QByteArray octets;
    const bool complet = AjouterWindows1252(octets, texte);
    if (ok)
        *ok = complet;
    return octets;
}

bool AjouterWindows1252(QByteArray &octets, QStringView texte)
{
    const qsizetype debut = octets.size();
    // Appending to a QByteArray would reallocate it to the exact size each time.
    if (octets.capacity() < debut + texte.size())
        octets.reserve(std::max(2 * octets.capacity(), debut + texte.size()));
    octets.resize(debut + texte.size());
    char *sortie = octets.data() + debut;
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
    return complet;
}

bool EncodableWindows1252(const QString &texte)
{
    for (QChar c : texte)
        if (octetDe(c.unicode()) < 0)
            return false;
    return true;
}
