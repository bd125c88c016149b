#include "common/FichierTexte.h"

#include "common/Erreurs.h"
#include "common/Windows1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool commencePar(const QByteArray &octets, std::initializer_list<unsigned char> marque)
{
    if (octets.size() < qsizetype(marque.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char o : marque)
        if (static_cast<unsigned char>(octets[i++]) != o)
            return false;
    return true;
}

// Qt's error strings are English; the user reads French.
QString raison(const QFileDevice &fichier)
{
    switch (fichier.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("accès refusé");
    case QFileDevice::ReadError:
        return QStringLiteral("erreur d'entrée-sortie");
    case QFileDevice::OpenError:
        return QStringLiteral("fichier ou dossier introuvable ou inaccessible");
    default:
        return QStringLiteral("erreur du système de fichiers");
    }
}

} // namespace

QString DecoderTexte(const QByteArray &octets, TEncodageTexte &encodage)
{
    if (commencePar(octets, {0xEF, 0xBB, 0xBF})) {
        encodage = TEncodageTexte::Utf8;
        return QString::fromUtf8(octets.constData() + 3, octets.size() - 3);
    }
    if (commencePar(octets, {0xFF, 0xFE})) {
        encodage = TEncodageTexte::Utf16LE;
        QStringDecoder d(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return d.decode(QByteArrayView(octets).sliced(2));
    }
    if (commencePar(octets, {0xFE, 0xFF})) {
        encodage = TEncodageTexte::Utf16BE;
        QStringDecoder d(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return d.decode(QByteArrayView(octets).sliced(2));
    }
    encodage = TEncodageTexte::Windows1252;
    return DecoderWindows1252(octets);
}

QByteArray EncoderTexte(const QString &texte, TEncodageTexte encodage, bool *ok)
{
    if (ok)
        *ok = true;
    switch (encodage) {
    case TEncodageTexte::Windows1252:
        return EncoderWindows1252(texte, ok);
    case TEncodageTexte::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF") + texte.toUtf8();
    case TEncodageTexte::Utf16LE:
    case TEncodageTexte::Utf16BE: {
        // The encoder writes the mark itself.
        QStringEncoder e(encodage == TEncodageTexte::Utf16LE ? QStringConverter::Utf16LE
                                                             : QStringConverter::Utf16BE,
                         QStringConverter::Flag::WriteBom);
        return e.encode(texte);
    }
    }
    return QByteArray();
}

QStringList DecouperLignes(const QString &texte)
{
    QStringList lignes;
    const QChar *debut = texte.constData();
    const qsizetype n = texte.size();
    qsizetype depart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = debut[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lignes.append(QString(debut + depart, i - depart));
        if (c == u'\r' && i + 1 < n && debut[i + 1].unicode() == u'\n')
            ++i;
        depart = i + 1;
    }
    if (depart < n)
        lignes.append(QString(debut + depart, n - depart));
    return lignes;
}

QByteArray LireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurFichier(QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2.")
                                .arg(chemin, raison(fichier)));
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw ErreurFichier(QStringLiteral("Impossible de lire le fichier « %1 » : %2.")
                                .arg(chemin, raison(fichier)));
    return octets;
}

void LireFichierParBlocs(const QString &chemin, qsizetype taille, const std::function<void()> &ouvert,
                         const std::function<void(QByteArrayView)> &bloc)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurFichier(QStringLiteral("Impossible d'ouvrir le fichier « %1 » : %2.")
                                .arg(chemin, raison(fichier)));
    ouvert();
    // A small file gets a buffer of its size, not a whole block: the many small files read one
    // after the other (models, tests, the fuzzer) would each allocate the full block.
    if (!fichier.isSequential())
        taille = qMin(taille, qMax<qsizetype>(qsizetype(fichier.size()) + 1, 4096));
    QByteArray tampon(taille, Qt::Uninitialized);
    for (;;) {
        qsizetype n = 0;
        while (n < taille) {
            const qint64 lus = fichier.read(tampon.data() + n, taille - n);
            if (lus < 0 || fichier.error() != QFileDevice::NoError)
                throw ErreurFichier(QStringLiteral("Impossible de lire le fichier « %1 » : %2.")
                                        .arg(chemin, raison(fichier)));
            if (lus == 0)
                break;
            n += qsizetype(lus);
        }
        if (n > 0)
            bloc(QByteArrayView(tampon.constData(), n));
        if (n < taille)
            return;
    }
}

bool FichierUtilisable(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.size() > 0 && fichier.open(QIODevice::ReadOnly);
}
