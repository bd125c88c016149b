#include "DossierPlans.h"

#include "PlansJson.h"
#include "common/Erreurs.h"
#include "common/FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void creerDossier(const QString &dossier)
{
    if (!QDir().mkpath(dossier))
        throw ErreurFichier(QStringLiteral("Impossible de créer le dossier des plans « %1 ».")
                                .arg(QDir::toNativeSeparators(dossier)));
}

bool memeDossier(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Copies through a temporary name so that an existing copy stays whole until the new one is.
void copierFichier(const QString &source, const QString &cible)
{
    const QString provisoire = cible + QStringLiteral(".copie");
    QFile::remove(provisoire);
    if (!QFile::copy(source, provisoire)) {
        QFile::remove(provisoire);
        throw ErreurFichier(QStringLiteral("Impossible de copier le plan « %1 » vers « %2 ».")
                                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(cible)));
    }
    QFile::remove(cible);
    if (!QFile::rename(provisoire, cible)) {
        QFile::remove(provisoire);
        throw ErreurFichier(QStringLiteral("Impossible de copier le plan « %1 » vers « %2 ».")
                                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(cible)));
    }
}

} // namespace

QString DossierPlansProjet(const QString &cheminProjet)
{
    const QFileInfo info(cheminProjet);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".plans"));
}

QString CopierPlan(const QString &source, const QString &dossier)
{
    if (!QFileInfo(source).isFile())
        throw ErreurFichier(QStringLiteral("Le fichier « %1 » n'existe pas.").arg(QDir::toNativeSeparators(source)));
    creerDossier(dossier);
    const QFileInfo info(source);
    const QString base = info.completeBaseName();
    const QString suffixe = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix().toLower();
    const QDir dir(dossier);
    QString nom = base + suffixe;
    for (int n = 2; dir.exists(nom) || nom == NomFichierPlansJson(); ++n)
        nom = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffixe);
    copierFichier(source, dir.filePath(nom));
    return nom;
}

void EnregistrerDossierPlans(const TPlansProjet &plans, const QString &depuis, const QString &vers, CopiePlans copie)
{
    creerDossier(vers);
    const QDir cible(vers);
    if (!depuis.isEmpty() && !memeDossier(depuis, vers)) {
        const QDir source(depuis);
        for (const TPlan &plan : plans.Plans) {
            const QFileInfo original(source.filePath(plan.Fichier));
            if (!original.exists())
                continue;
            const QFileInfo copieExistante(cible.filePath(plan.Fichier));
            if (copie == CopiePlans::SiAbsente && copieExistante.exists() && copieExistante.size() == original.size())
                continue;
            copierFichier(original.filePath(), copieExistante.filePath());
        }
    }
    EcrireFichier(cible.filePath(NomFichierPlansJson()), EcrirePlansJson(plans));
}

TPlansProjet ChargerDossierPlans(const QString &dossier)
{
    const QString chemin = QDir(dossier).filePath(NomFichierPlansJson());
    if (!QFileInfo::exists(chemin))
        return {};
    return LirePlansJson(LireFichier(chemin));
}
