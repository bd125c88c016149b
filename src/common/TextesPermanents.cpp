#include "TextesPermanents.h"

#include <QtMath>

#include <cstring>

namespace {
constexpr qsizetype TaillePage = 16 * 1024; // characters
}

TTextesPermanents &TTextesPermanents::Commun()
{
    // Never destroyed: strings made over its texts may live until the very end of the
    // program, static ones included.
    static auto *commun = new TTextesPermanents(8192);
    return *commun;
}

// The table is never more than half full: a free place ends every search soon.
TTextesPermanents::TTextesPermanents(int places)
    : m_table(size_t(qNextPowerOfTwo(quint32(places) * 2 - 1))), m_places(places)
{
}

QString TTextesPermanents::Texte(const char16_t *c, qsizetype n, quint64 hache)
{
    if (n <= 0 || n > LongueurMax)
        return {};
    QMutexLocker verrou(&m_verrou);
    const size_t masque = m_table.size() - 1;
    size_t i = size_t(hache) & masque;
    for (; m_table[i].texte; i = (i + 1) & masque) {
        const Entree &e = m_table[i];
        if (e.hache == hache && e.n == n && std::memcmp(e.texte, c, size_t(n) * sizeof(char16_t)) == 0)
            return QString::fromRawData(reinterpret_cast<const QChar *>(e.texte), n);
    }
    if (m_rangees >= m_places)
        return {};
    const char16_t *texte = ranger(c, n);
    m_table[i] = {hache, n, texte};
    ++m_rangees;
    return QString::fromRawData(reinterpret_cast<const QChar *>(texte), n);
}

// Each text ends with a zero, as a QString's own data does.
const char16_t *TTextesPermanents::ranger(const char16_t *c, qsizetype n)
{
    if (m_resteDansPage < n + 1) {
        m_pages.push_back(std::make_unique<char16_t[]>(size_t(TaillePage)));
        m_libre = m_pages.back().get();
        m_resteDansPage = TaillePage;
    }
    char16_t *texte = m_libre;
    std::memcpy(texte, c, size_t(n) * sizeof(char16_t));
    texte[n] = u'\0';
    m_libre += n + 1;
    m_resteDansPage -= n + 1;
    return texte;
}
