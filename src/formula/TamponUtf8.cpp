#include "TamponUtf8.h"

#include <cstring>

TamponUtf8::TamponUtf8(Sortie sortie, qsizetype tranche) : m_sortie(std::move(sortie)), m_tranche(tranche)
{
    // Room for a slice and the record that crosses its end.
    m_octets.reserve(tranche + tranche / 4);
}

void TamponUtf8::deverser()
{
    if (!m_octets.isEmpty())
        m_sortie(m_octets);
    m_octets.resize(0);
}

TamponUtf8 &TamponUtf8::operator<<(const char *ascii)
{
    m_octets.append(ascii, qsizetype(std::strlen(ascii)));
    return *this;
}

void TamponUtf8::utf8(const char16_t *debut, const char16_t *fin)
{
    const char16_t *p = debut;
    while (p < fin) {
        // A run of ASCII characters: one append.
        const char16_t *q = p;
        while (q < fin && *q < 0x80)
            ++q;
        if (q > p) {
            const qsizetype n = q - p;
            const qsizetype taille = m_octets.size();
            m_octets.resize(taille + n);
            char *sortie = m_octets.data() + taille;
            for (qsizetype i = 0; i < n; ++i)
                sortie[i] = char(p[i]);
            p = q;
            continue;
        }
        // One character outside ASCII (a surrogate pair, or a lone surrogate as U+FFFD).
        char32_t c = *p++;
        if (c >= 0xD800 && c < 0xDC00 && p < fin && *p >= 0xDC00 && *p < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x800) {
            m_octets.append(char(0xC0 | (c >> 6)));
            m_octets.append(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            m_octets.append(char(0xE0 | (c >> 12)));
            m_octets.append(char(0x80 | ((c >> 6) & 0x3F)));
            m_octets.append(char(0x80 | (c & 0x3F)));
        } else {
            m_octets.append(char(0xF0 | (c >> 18)));
            m_octets.append(char(0x80 | ((c >> 12) & 0x3F)));
            m_octets.append(char(0x80 | ((c >> 6) & 0x3F)));
            m_octets.append(char(0x80 | (c & 0x3F)));
        }
    }
}

TamponUtf8 &TamponUtf8::operator<<(QStringView texte)
{
    const auto *debut = reinterpret_cast<const char16_t *>(texte.data());
    utf8(debut, debut + texte.size());
    return *this;
}

TamponUtf8 &TamponUtf8::json(QStringView texte)
{
    static constexpr char Hex[] = "0123456789abcdef";
    m_octets.append('"');
    const auto *p = reinterpret_cast<const char16_t *>(texte.data());
    const char16_t *fin = p + texte.size();
    while (p < fin) {
        const char16_t *q = p;
        while (q < fin && *q >= 0x20 && *q != u'"' && *q != u'\\')
            ++q;
        utf8(p, q);
        if (q == fin)
            break;
        switch (*q) {
        case u'"': m_octets.append("\\\"", 2); break;
        case u'\\': m_octets.append("\\\\", 2); break;
        case u'\n': m_octets.append("\\n", 2); break;
        case u'\r': m_octets.append("\\r", 2); break;
        case u'\t': m_octets.append("\\t", 2); break;
        default: {
            const char echappe[] = {'\\', 'u', '0', '0', Hex[(*q >> 4) & 0xF], Hex[*q & 0xF]};
            m_octets.append(echappe, 6);
        }
        }
        p = q + 1;
    }
    m_octets.append('"');
    return *this;
}

TamponUtf8 &TamponUtf8::entier(qint64 n)
{
    char chiffres[24];
    int k = 0;
    // The magnitude as unsigned: the most negative value has no positive twin.
    quint64 a = n < 0 ? ~quint64(n) + 1u : quint64(n);
    do {
        chiffres[k++] = char('0' + a % 10);
        a /= 10;
    } while (a != 0);
    if (n < 0)
        m_octets.append('-');
    while (k > 0)
        m_octets.append(chiffres[--k]);
    return *this;
}

TamponUtf8 &TamponUtf8::montantBrut(qint64 brut)
{
    const quint64 absolu = brut < 0 ? ~quint64(brut) + 1u : quint64(brut);
    if (brut < 0)
        m_octets.append('-');
    char chiffres[24];
    int k = 0;
    quint64 entiere = absolu / 10000u;
    do {
        chiffres[k++] = char('0' + entiere % 10);
        entiere /= 10;
    } while (entiere != 0);
    while (k > 0)
        m_octets.append(chiffres[--k]);
    const quint64 fraction = absolu % 10000u;
    const char decimales[] = {'.', char('0' + fraction / 1000), char('0' + fraction / 100 % 10),
                              char('0' + fraction / 10 % 10), char('0' + fraction % 10)};
    m_octets.append(decimales, 5);
    return *this;
}
