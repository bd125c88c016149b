/*
 * Manages a project's plans folder: it copies a chosen plan file in under a free name, copies plan
 * files between folders on save, and writes and reads plans.json. Copies go through copierFichier,
 * which reads the whole source and writes it with EcrireFichier. A folder is created only after
 * checking that the path is not a plain file. EnregistrerDossierPlans copies the plan files first
 * and writes plans.json last, so a failed copy leaves plans.json as it was.
 */
#include "DossierPlans.h"

#include "PlansJson.h"
#include "common/EcritureFichier.h"
#include "common/Erreurs.h"
#include "common/FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void creerDossier(const QString &dossier)
{
    const QFileInfo info(dossier);
    // A file already at the path gets its own message, since mkpath would only give the generic
    // failure.
    if (info.exists() && !info.isDir())
        throw ErreurFichier(QStringLiteral("« %1 » est un fichier et non un dossier : les plans du projet ne peuvent pas "
                                           "y être enregistrés. Renommez ou déplacez ce fichier.")
                                .arg(QDir::toNativeSeparators(dossier)));
    if (!QDir().mkpath(dossier))
        throw ErreurFichier(QStringLiteral("Impossible de créer le dossier des plans « %1 ».")
                                .arg(QDir::toNativeSeparators(dossier)));
}

bool memeDossier(const QString &a, const QString &b)
{
    // Both paths are made absolute before comparing, so a relative and an absolute spelling of one
    // folder match.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Through the checked write path (every write, the sync and the close checked, then one
// rename): an existing copy stays whole until the new one is, and a full disk is told.
void copierFichier(const QString &source, const QString &cible)
{
    QFile lu(source);
    QByteArray octets;
    if (lu.open(QIODevice::ReadOnly))
        octets = lu.readAll();
    // The copy is refused when the source cannot be opened, reports an error, or yields fewer
    // bytes than its size, so a short read never becomes a copy.
    if (!lu.isOpen() || lu.error() != QFileDevice::NoError || octets.size() != lu.size())
        throw ErreurFichier(QStringLiteral("Impossible de copier le plan « %1 » : le fichier ne peut pas être lu.")
                                .arg(QDir::toNativeSeparators(source)));
    try {
        EcrireFichier(cible, octets);
    } catch (const ErreurFichier &e) {
        // The write error's own message is kept after the plan's name, so the user learns both
        // which plan and why.
        throw ErreurFichier(QStringLiteral("Impossible de copier le plan « %1 ». %2")
                                .arg(QDir::toNativeSeparators(source), e.message()));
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
    // The extension is lowercased: 'Plan.PDF' is stored as 'Plan.pdf'.
    const QString suffixe = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix().toLower();
    const QDir dir(dossier);
    QString nom = base + suffixe;
    // Example: with Plan.pdf and Plan-2.pdf present, the next copy is Plan-3.pdf; a source named
    // plans.json becomes plans-2.json, so it cannot overwrite the list.
    for (int n = 2; dir.exists(nom) || nom == NomFichierPlansJson(); ++n)
        nom = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffixe);
    copierFichier(source, dir.filePath(nom));
    return nom;
}

void EnregistrerDossierPlans(const TPlansProjet &plans, const QString &depuis, const QString &vers, CopiePlans copie)
{
    creerDossier(vers);
    const QDir cible(vers);
    // With no source folder, or when source and target are the same folder, no file is copied and
    // only plans.json is written.
    if (!depuis.isEmpty() && !memeDossier(depuis, vers)) {
        const QDir source(depuis);
        for (const TPlan &plan : plans.Plans) {
            const QFileInfo original(source.filePath(plan.Fichier));
            if (!original.exists())
                continue;
            const QFileInfo copieExistante(cible.filePath(plan.Fichier));
            // SiAbsente skips a copy that is already present with the same size; a changed file of
            // equal size is therefore kept as it was.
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
    // A missing plans.json means no plans; a damaged one throws from LirePlansJson.
    if (!QFileInfo::exists(chemin))
        return {};
    return LirePlansJson(LireFichier(chemin));
}
