// The data module's report tables and report runs; the work is done by TPreparationEtat.
#include "UFormDm.h"

#include "UApercuEtat.h"
#include "UGlobales.h"
#include "UMessageDialogue.h"

#include "common/Erreurs.h"
#include "document/ClassesToisage.h"
#include "reports/PreparationEtat.h"

#include <QDir>
#include <QFileInfo>

TPreparationEtat &TFormDM::Etat()
{
    static const TToisage vide;
    const TToisage &document = MainToisage ? *MainToisage : vide;
    if (!FEtat || &FEtat->Document() != &document) {
        FEtat = std::make_shared<TPreparationEtat>(document);
        FEtat->SignalerErreur = [this](const QString &message) {
            AfficherMessage(SBMain, TmErreur, message, false, NomProduit());
        };
    }
    return *FEtat;
}

void TFormDM::ViderDatasets()
{
    Etat().ViderDatasets();
}

void TFormDM::ChargerDataResultatToisage()
{
    Etat().ChargerDataResultatToisage();
}

void TFormDM::ChargerEnteteClient()
{
    Etat().ChargerEnteteClient();
}

void TFormDM::ChargerEnteteEntreprise()
{
    Etat().ChargerEnteteEntreprise();
}

void TFormDM::ConfigEtat(bool SwDcpt, bool SwQte, bool SwUnit, bool SwPU, bool SwTotalLigne, bool SwSTot, bool SwCVG,
                         bool SwPGarde, bool SwTotal, const QString &TVA, const QString &Titre, const QString &NomFichier)
{
    Etat().ConfigEtat(SwDcpt, SwQte, SwUnit, SwPU, SwTotalLigne, SwSTot, SwCVG, SwPGarde, SwTotal, TVA, Titre, NomFichier);
}

void TFormDM::RemplirChampEtat(const QString &Nom, const QString &Valeur, const QString &NomLibelle)
{
    Etat().RemplirChampEtat(Nom, Valeur, NomLibelle);
}

void TFormDM::ReportPrintReport()
{
    Etat().Modele.vider();
}

const TablesResultat &TFormDM::Tables()
{
    return Etat().Tables;
}

bool TFormDM::ChargerModeleEtat(const QString &fichier)
{
    try {
        Etat().ChargerModele(QDir(CheminEtats).filePath(fichier));
        return true;
    } catch (const Erreur &e) {
        AfficherMessage(SBMain, TmErreur, e.message(), false, NomProduit());
        return false;
    }
}

bool TFormDM::LancerEtatMetre(const InterrupteursEtat &sw, const QString &titre, QWidget *parent)
{
    if (!ChargerModeleEtat(QStringLiteral("ResultatMetre.Fr3")))
        return false;
    ChargerDataResultatToisage();
    ChargerEnteteEntreprise();
    ChargerEnteteClient();
    const TToisage &doc = Etat().Document();
    ConfigEtat(sw.SwDcpt, sw.SwQte, sw.SwUnit, sw.SwPU, sw.SwTotalLigne, sw.SwSTot, sw.SwCVG, sw.SwPGarde, sw.SwTotal,
               TexteTauxTVA(doc.TvaProjet()), titre.trimmed(), NomEtatPourChemin(doc.Chemin()));
    TApercuEtat apercu(Etat().Preparer(), QStringLiteral("ResultatMetre"), doc.NomClient(), parent);
    apercu.setStyleSheet(SBMain);
    apercu.exec();
    return true;
}

bool TFormDM::LancerEtatMarge(QWidget *parent)
{
    if (!ChargerModeleEtat(QStringLiteral("ResultatMarge.Fr3")))
        return false;
    ChargerDataResultatToisage();
    ChargerEnteteEntreprise();
    ChargerEnteteClient();
    TApercuEtat apercu(Etat().Preparer(), QStringLiteral("ResultatMarge"), QStringLiteral("ResultatMarge"), parent);
    apercu.setStyleSheet(SBMain);
    apercu.exec();
    return true;
}
