#include "edition/SuiviFichier.h"

#include "common/EcritureFichier.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString absolu(const QString &chemin)
{
    return chemin.isEmpty() ? QString() : QFileInfo(chemin).absoluteFilePath();
}

} // namespace

void TSuiviFichier::avantLecture(const QString &chemin)
{
    SupprimerTemporairesPerimes(chemin);
    // Taken before reading: a change made while reading is then seen at the next save.
    m_avantLecture = TEmpreinteFichier::de(chemin);
}

void TSuiviFichier::apresLecture(const QString &chemin, bool lectureSeule)
{
    m_chemin = absolu(chemin);
    m_empreinte = m_avantLecture;
    m_lectureSeule = lectureSeule;
    if (lectureSeule)
        m_verrou.liberer();
    else
        m_verrou.prendre(m_chemin);
}

void TSuiviFichier::avantEcriture(const QString &chemin, bool ecraser) const
{
    const QString cible = absolu(chemin);
    const bool memeFichier = !m_chemin.isEmpty() && cible == m_chemin;
    if (memeFichier && m_lectureSeule)
        throw ErreurFichier(QStringLiteral("Le fichier « %1 » est ouvert en lecture seule : enregistrez-le sous un "
                                           "autre nom.")
                                .arg(QDir::toNativeSeparators(chemin)));
    if (ecraser)
        return;
    if (memeFichier && TEmpreinteFichier::de(cible) != m_empreinte)
        throw ErreurFichierModifie(QStringLiteral("Le fichier a été modifié par un autre programme depuis son "
                                                  "ouverture.\n« %1 »")
                                       .arg(QDir::toNativeSeparators(chemin)));
    if (const std::optional<TInfoVerrou> autre = TVerrouFichier::detenteur(cible))
        throw ErreurFichierModifie(QStringLiteral("Le fichier « %1 » est ouvert pour modification par %2.")
                                       .arg(QDir::toNativeSeparators(chemin), TVerrouFichier::decrire(*autre)));
}

bool TSuiviFichier::lectureSeule(const QString &chemin) const
{
    return m_lectureSeule && !m_chemin.isEmpty() && absolu(chemin) == m_chemin;
}

void TSuiviFichier::apresEcriture(const QString &chemin)
{
    m_chemin = absolu(chemin);
    m_empreinte = TEmpreinteFichier::de(m_chemin);
    m_lectureSeule = false;
    m_verrou.prendre(m_chemin);
}

void TSuiviFichier::oublier()
{
    m_chemin.clear();
    m_empreinte = {};
    m_lectureSeule = false;
    m_verrou.liberer();
}
