#include "common/CompteurDevis.h"

#include "common/EcritureFichier.h"
#include "common/Erreurs.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>

QString FormatNumeroDevisParDefaut()
{
    return QStringLiteral("D-<année>-<0001>");
}

QString FormaterNumeroDevis(const QString &format, int numero, const QDate &date)
{
    QString texte = format;
    texte.replace(QStringLiteral("<année>"), QString::number(date.year()), Qt::CaseInsensitive);
    texte.replace(QStringLiteral("<annee>"), QString::number(date.year()), Qt::CaseInsensitive);
    static const QRegularExpression chiffres(QStringLiteral("<(0*1)>"));
    const QRegularExpressionMatch m = chiffres.match(texte);
    if (m.hasMatch())
        texte.replace(m.capturedStart(), m.capturedLength(),
                      QStringLiteral("%1").arg(numero, int(m.capturedLength(1)), 10, QLatin1Char('0')));
    else
        texte += QString::number(numero);  // a format without a place for it still numbers apart
    return texte;
}

int ProchainCompteurDevis(const QString &fichier)
{
    QLockFile verrou(fichier + QStringLiteral(".verrou"));
    verrou.setStaleLockTime(30000);
    if (!verrou.tryLock(10000))
        throw ErreurFichier(QStringLiteral("Le compteur des devis « %1 » est occupé.").arg(fichier));
    int dernier = 0;
    QFile f(fichier);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            throw ErreurFichier(QStringLiteral("Le compteur des devis « %1 » ne peut pas être lu.").arg(fichier));
        bool ok = false;
        dernier = QString::fromUtf8(f.readAll()).trimmed().toInt(&ok);
        // A damaged counter must not start again at 1 and repeat numbers already given.
        if (!ok || dernier < 0)
            throw ErreurFichier(QStringLiteral("Le compteur des devis « %1 » est illisible.").arg(fichier));
    }
    const int suivant = dernier + 1;
    EcrireFichier(fichier, QByteArray::number(suivant) + '\n');
    return suivant;
}
