#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Output text built directly as UTF-8 bytes: runs of plain characters copied in bulk,
// amounts written by integer arithmetic. For the large outputs of the command line.
class TamponUtf8
{
public:
    explicit TamponUtf8(qsizetype capacite = 4096) { m_octets.reserve(capacite); }
    // The bytes go to `sortie` by slices of about `tranche` bytes as they are written (at each
    // verser() past that size, and at terminer()), so that a large output never lies whole in memory.
    using Sortie = std::function<void(QByteArrayView)>;
    TamponUtf8(Sortie sortie, qsizetype tranche);

    void verser()
    {
        if (m_sortie && m_octets.size() >= m_tranche)
            deverser();
    }
    void terminer()
    {
        if (m_sortie)
            deverser();
    }

    TamponUtf8 &operator<<(const char *ascii);
    TamponUtf8 &operator<<(char c)
    {
        m_octets.append(c);
        return *this;
    }
    // Text as it is, in UTF-8.
    TamponUtf8 &operator<<(QStringView texte);
    // A JSON string: quoted, with ", \ and control characters escaped.
    TamponUtf8 &json(QStringView texte);
    TamponUtf8 &entier(qint64 n);
    // A raw amount in ten-thousandths with four decimals and a ".": 12.3400 (as TexteMontantBrut).
    TamponUtf8 &montantBrut(qint64 brut);

    const QByteArray &octets() const { return m_octets; }

private:
    void utf8(const char16_t *debut, const char16_t *fin);
    void deverser();

    QByteArray m_octets;
    Sortie m_sortie;
    qsizetype m_tranche = 0;
};
