// The results tab's computation: anomalies of the measured minutes, arithmetic faults, and
// the report commands that wait for a sound computation.
#include "UOngletResultat.h"

#include "UFormDm.h"
#include "UGlobales.h"
#include "UMessageDialogue.h"
#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "formula/AnomaliesCalcul.h"
#include "formula/EmpreinteCalcul.h"

#include "USpinPourcent.h"

#include <QLabel>
#include <QPushButton>

QLabel *TOngletResultat::construireLigneAnomalies()
{
    Lb_Anomalies = new QLabel;
    Lb_Anomalies->setObjectName(QStringLiteral("Lb_Anomalies"));
    // Red whatever the theme: a figure that is not what it seems must not go unnoticed.
    Lb_Anomalies->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; padding: 4px; }"));
    Lb_Anomalies->setWordWrap(true);
    Lb_Anomalies->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Lb_Anomalies->hide();
    return Lb_Anomalies;
}

bool TOngletResultat::Calculer()
{
    TToisage &doc = *m_dm->MainToisage;
    // Nothing changed since the last sound computation: its results and anomalies stand. The
    // document's signals say so, and the digest checks it against a change made around them.
    if (FCalculAJour && FCalculValide && EmpreinteCalcul(doc) == FEmpreinte)
        return true;
    QList<AnomalieCalcul> anomalies;
    try {
        doc.CalculerToisage(m_dm->ListAnomalies, false, &anomalies);
    } catch (const FauteArithmetique &faute) {
        MontrerFaute(faute.message());
        return false;
    }
    m_dm->ListAnomalies = LignesAnomalies(anomalies);
    FNbAnomalies = static_cast<int>(anomalies.size());
    FCalculValide = true;
    FCalculAJour = true;
    FEmpreinte = EmpreinteCalcul(doc);
    ActualiserEtatCalcul();
    return true;
}

void TOngletResultat::MontrerFaute(const QString &message)
{
    // No partial tree, no totals: half a quote must never be printed.
    Vider();
    m_dm->ListAnomalies.clear();
    Lb_Anomalies->setText(QStringLiteral("Calcul interrompu : ") + message);
    Lb_Anomalies->show();
    // The toolbar keeps the states a computed tab gives it.
    emit calculAffiche();
    AfficherMessage(m_dm->SBMain, TmErreur, message, false, NomProduit());
}

void TOngletResultat::ActualiserEtatCalcul()
{
    for (QPushButton *bouton : {Bt_Preview, Btn_Marge, Btn_Exporter})
        bouton->setEnabled(FCalculValide);
    if (FCalculValide && FNbAnomalies > 0) {
        Lb_Anomalies->setText(QStringLiteral("%1 anomalie(s) : ces calculs comptent pour 0").arg(FNbAnomalies));
        Lb_Anomalies->show();
    } else {
        Lb_Anomalies->clear();
        Lb_Anomalies->hide();
    }
}

bool TOngletResultat::ConfirmerAnomalies()
{
    if (!FCalculValide)
        return false;
    if (FNbAnomalies == 0)
        return true;
    const QString question =
        QStringLiteral("%1 anomalie(s) : ces calculs comptent pour 0. Continuer quand même ?").arg(FNbAnomalies);
    return AfficherMessage(m_dm->SBMain, TmConfirmation, question, false, NomProduit()) == MrOui;
}

void TOngletResultat::SpinCoeffHorsLimites(const QString &texte)
{
    AfficherMessage(m_dm->SBMain, TmAvertissement,
                    QStringLiteral("« %1 » est refusé : le pourcentage va de %2 à %3 %. Il reste à %4 %.")
                        .arg(texte.trimmed())
                        .arg(SpinCoeff->minimum())
                        .arg(SpinCoeff->maximum())
                        .arg(SpinCoeff->value()),
                    false, NomProduit());
}
