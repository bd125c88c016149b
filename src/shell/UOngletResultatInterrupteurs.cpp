// The report switches of the results tab, by the names the settings file keeps them under.
#include "UOngletResultat.h"

#include <QCheckBox>

const QStringList &TOngletResultat::NomsInterrupteurs()
{
    static const QStringList noms{
        QStringLiteral("SwitchQuantite"),   QStringLiteral("SwitchDecomptes"), QStringLiteral("SwitchUnite"),
        QStringLiteral("SwitchPrixUnit"),   QStringLiteral("SwitchTotalLigne"), QStringLiteral("SwitchSousTotaux"),
        QStringLiteral("SwitchTotal"),      QStringLiteral("SwitchCGV"),        QStringLiteral("SwitchPDG")};
    return noms;
}

QCheckBox *TOngletResultat::caseInterrupteur(const QString &nom) const
{
    for (QCheckBox *sw : {SwitchQuantite, SwitchDecomptes, SwitchUnite, SwitchPrixUnit, SwitchTotalLigne,
                          SwitchSousTotaux, SwitchTotal, SwitchCGV, SwitchPDG})
        if (sw && sw->objectName() == nom)
            return sw;
    return nullptr;
}

bool TOngletResultat::Interrupteur(const QString &nom) const
{
    const QCheckBox *sw = caseInterrupteur(nom);
    return sw && sw->isChecked();
}

void TOngletResultat::setInterrupteur(const QString &nom, bool coche)
{
    if (QCheckBox *sw = caseInterrupteur(nom))
        sw->setChecked(coche);
}
