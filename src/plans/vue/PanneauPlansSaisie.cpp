// The « Plans » panel and the entry of a minute: « Insérer », the minute a measurement fed,
// and the project's life (open, save, close).
#include "PanneauPlans.h"

#include "RenduPdf.h"

#include "common/Enumerations.h"
#include "common/Erreurs.h"
#include "common/Fonctions.h"
#include "document/ClassesToisage.h"
#include "plans/DossierPlans.h"
#include "shell/UFormDm.h"
#include "shell/UFrameSaisie.h"
#include "shell/UGlobales.h"
#include "shell/UMainQL2.h"
#include "shell/UMessageDialogue.h"
#include "shell/UOngletSaisie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One colour per minute, told apart on a plan.
const char *const Palette[] = {"#e6194b", "#3cb44b", "#f58231", "#911eb4", "#008080",
                               "#9a6324", "#f032e6", "#800000", "#808000", "#000075"};

QString couleurMinute(int rubrique, int minute)
{
    return QString::fromLatin1(Palette[(rubrique * 7 + minute) % int(std::size(Palette))]);
}

TFrameSaisie *ligneDe(QWidget *widget)
{
    for (QObject *o = widget; o; o = o->parent())
        if (auto *ligne = qobject_cast<TFrameSaisie *>(o))
            return ligne;
    return nullptr;
}

} // namespace

// --- Entry ---------------------------------------------------------------------------------

void TPanneauPlans::focusChange(QWidget *, QWidget *nouveau)
{
    if (!nouveau || !FOnglet || !FOnglet->isAncestorOf(nouveau) || isAncestorOf(nouveau))
        return; // the panel's own buttons keep the line chosen
    FLigneActive = ligneDe(nouveau);
}

bool TPanneauPlans::Inserer()
{
    TToisage *doc = document();
    TPagePlan *page = pageCourante();
    const int index = FVue->Selectionnee();
    if (!doc || !page || index < 0 || index >= page->Mesures.size()) {
        message(TmInformation, QStringLiteral("Choisissez d'abord une mesure sur le plan."));
        return false;
    }
    TFrameSaisie *ligne = FLigneActive;
    if (!ligne || !FOnglet || !FOnglet->EnSaisie() || !ligne->isEnabled()) {
        message(TmInformation, QStringLiteral("Cliquez d'abord dans la ligne du paramètre à remplir, pendant la saisie d'une minute."));
        return false;
    }
    TMesure &mesure = page->Mesures[index];
    const TEchelle echelle = page->Echelle.Echelle();
    const QString texte = TexteMesure(mesure, echelle, doc->RenvoiNbDecimaleUnite(ligne->Unite));
    if (texte.isEmpty()) {
        message(TmAvertissement, QStringLiteral("La page n'a pas d'échelle : calibrez-la ou choisissez son échelle imprimée "
                                                "avant d'insérer la mesure."));
        return false;
    }
    ligne->setTexte(texte);
    ligne->PreviewCalcul();
    ligne->Edit()->setFocus(Qt::OtherFocusReason);

    // The minute this line belongs to: a new one takes the next place of its section.
    const int rubrique = FOnglet->Idx_RubMin();
    const TRubriqueMinutes *section = doc->ListRubMin[rubrique];
    TLienMinute lien;
    lien.Rubrique = rubrique;
    lien.Minute = FOnglet->ActionCourante() == TaAjoutMin ? int(section->ListMinutes.Count()) : FOnglet->Idx_Min();
    lien.Texte = section->ListMinutes[FOnglet->Idx_Min()]->Texte;
    lien.Code = ligne->Code;
    mesure.Lien = lien;
    mesure.Couleur = couleurMinute(lien.Rubrique, lien.Minute);
    mesure.Valeur = ValeurMesure(mesure, echelle);
    FVue->update();
    plansChanges();
    emit Action(QStringLiteral("[%1] := %2").arg(ligne->Code, texte));
    return true;
}

bool TPanneauPlans::lienValide(const TLienMinute &lien) const
{
    const TToisage *doc = document();
    if (!doc || !lien.Defini() || lien.Rubrique >= doc->ListRubMin.Count())
        return false;
    const TRubriqueMinutes *section = doc->ListRubMin[lien.Rubrique];
    if (lien.Minute >= section->ListMinutes.Count())
        return false;
    const TMinutes *minute = section->ListMinutes[lien.Minute];
    return minute->Modele == 1 && minute->Texte == lien.Texte;
}

// Leaving the entry of a minute: measurements written into a minute that was not kept (the
// entry was cancelled) forget it; the others learn its location.
void TPanneauPlans::modeSaisieChange(bool enSaisie)
{
    if (enSaisie)
        return;
    bool change = false;
    for (TPlan &plan : FPlans.Plans)
        for (TPagePlan &page : plan.Pages)
            for (TMesure &m : page.Mesures) {
                if (!m.Lien.Defini())
                    continue;
                if (!lienValide(m.Lien)) {
                    m.Lien = TLienMinute();
                    m.Couleur = TVuePlan::CouleurParDefaut();
                    change = true;
                    continue;
                }
                const QString localisation = document()->ListRubMin[m.Lien.Rubrique]->ListMinutes[m.Lien.Minute]->Localisation;
                if (m.Lien.Localisation != localisation) {
                    m.Lien.Localisation = localisation;
                    change = true;
                }
            }
    if (change) {
        FVue->update();
        plansChanges();
    }
}

void TPanneauPlans::minuteChoisie()
{
    if (!FOnglet || FOnglet->EnSaisie()) {
        return;
    }
    surligner(FOnglet->Idx_RubMin(), FOnglet->Idx_Min(), true);
}

// Shows the measurements that fed the minute, going to their plan and page when the one
// shown holds none.
void TPanneauPlans::surligner(int rubrique, int minute, bool allerVers)
{
    auto alimente = [rubrique, minute](const TMesure &m) {
        return minute >= 0 && m.Lien.Rubrique == rubrique && m.Lien.Minute == minute;
    };
    auto indices = [&alimente](const TPagePlan *page) {
        QSet<int> liste;
        if (page)
            for (int i = 0; i < page->Mesures.size(); ++i)
                if (alimente(page->Mesures[i]))
                    liste.insert(i);
        return liste;
    };
    QSet<int> ici = FPlan >= 0 ? indices(FPlans.Plans[FPlan].TrouverPage(FPage)) : QSet<int>();
    if (ici.isEmpty() && minute >= 0 && allerVers) {
        for (int p = 0; p < FPlans.Plans.size(); ++p)
            for (const TPagePlan &page : FPlans.Plans[p].Pages)
                if (!indices(&page).isEmpty()) {
                    if (p != FPlan || page.Index != FPage) {
                        if (p != FPlan)
                            MontrerPlan(p, page.Index); // calls back here
                        else
                            montrerPage(page.Index);
                        return;
                    }
                }
    }
    FVue->setSurlignees(ici);
}

void TPanneauPlans::mesureModifiee(int index)
{
    plansChanges();
    TPagePlan *page = pageCourante();
    if (page && index >= 0 && index < page->Mesures.size())
        proposerMiseAJour(page->Mesures[index]);
}

// The points of a measurement that fed a parameter changed: offer to write the new value.
void TPanneauPlans::proposerMiseAJour(const TMesure &mesure)
{
    TToisage *doc = document();
    if (!doc || !lienValide(mesure.Lien))
        return;
    const int idxParam = doc->ParametreExiste(mesure.Lien.Rubrique, mesure.Lien.Minute, mesure.Lien.Code);
    const TPagePlan *page = pageCourante();
    if (idxParam < 0 || !page)
        return;
    const TParametre *parametre = doc->ListRubMin[mesure.Lien.Rubrique]->ListMinutes[mesure.Lien.Minute]->ListParam[idxParam];
    const QString texte = TexteMesure(mesure, page->Echelle.Echelle(), doc->RenvoiNbDecimaleUnite(parametre->Unite));
    if (texte.isEmpty() || texte == parametre->Valeur)
        return;
    const int reponse = AfficherMessage(
        m_dm ? m_dm->SBMain : QString(), TmConfirmation,
        QStringLiteral("La mesure « %1 » a changé. Mettre à jour le paramètre [%2] de la minute « %3 [%4] » avec « %5 » ?")
            .arg(mesure.Nom, mesure.Lien.Code, mesure.Lien.Texte, mesure.Lien.Localisation, texte),
        false, NomProduit());
    if (reponse != MrOui)
        return;
    // The minute being entered takes the value in its line, as typed; otherwise the document.
    const bool affichee = FOnglet && FOnglet->Idx_RubMin() == mesure.Lien.Rubrique && FOnglet->Idx_Min() == mesure.Lien.Minute;
    if (affichee && FOnglet->EnSaisie() && FOnglet->ActionCourante() == TaModifMin) {
        for (TFrameSaisie *ligne : FOnglet->findChildren<TFrameSaisie *>())
            if (ligne->Code == mesure.Lien.Code) {
                ligne->setTexte(texte);
                ligne->PreviewCalcul();
            }
        return;
    }
    doc->ModifierParametre(mesure.Lien.Rubrique, mesure.Lien.Minute, idxParam, parametre->Nom, parametre->Code,
                           parametre->Unite, texte, true);
    if (affichee && !FOnglet->EnSaisie())
        for (TFrameSaisie *ligne : FOnglet->findChildren<TFrameSaisie *>())
            if (ligne->Code == mesure.Lien.Code) {
                ligne->setTexte(texte);
                ligne->PreviewCalcul();
            }
    emit DocumentModifie();
}

// --- Document life ---------------------------------------------------------------------------

void TPanneauPlans::BrancherFenetre(TFormMain2 *fenetre)
{
    connect(fenetre, &TFormMain2::DocumentOuvert, this, &TPanneauPlans::ChargerPourDocument);
    connect(fenetre, &TFormMain2::DocumentFerme, this, &TPanneauPlans::Fermer);
    connect(fenetre, &TFormMain2::DocumentEnregistre, this, &TPanneauPlans::EnregistrerPourDocument);
}

void TPanneauPlans::ChargerPourDocument()
{
    // The view points into the plans about to be replaced.
    FVue->Vider();
    FRendu.reset();
    TToisage *doc = document();
    FPlans = TPlansProjet();
    FRetires.clear();
    FJsonEndommage = false;
    FPlan = -1;
    if (!doc) {
        MontrerPlan(-1);
        return;
    }
    const bool jamaisEnregistre = doc->Chemin().isEmpty();
    FDossier = jamaisEnregistre ? dossierSecours() : DossierPlansProjet(doc->Chemin());
    // A new project starts without plans; the backup's plans come back only with the backup.
    if (jamaisEnregistre && !QFileInfo::exists(FichierBackup)) {
        QFile::remove(QDir(FDossier).filePath(NomFichierPlansJson()));
        MontrerPlan(-1);
        return;
    }
    try {
        FPlans = ChargerDossierPlans(FDossier);
    } catch (const Erreur &e) {
        FJsonEndommage = true;
        message(TmAvertissement, QStringLiteral("Les plans du projet ne peuvent pas être lus. %1\n"
                                                "Le projet est ouvert sans ses plans ; le fichier des plans sera "
                                                "gardé sous le nom « plans.json.endommage ».")
                                     .arg(e.message()));
    }
    QStringList absents;
    for (const TPlan &plan : FPlans.Plans)
        if (!QFileInfo::exists(QDir(FDossier).filePath(plan.Fichier)))
            absents << plan.Nom;
    if (!absents.isEmpty())
        message(TmAvertissement, QStringLiteral("Fichier de plan introuvable dans « %1 » : %2. Ces plans gardent leurs mesures "
                                                "mais ne peuvent pas être affichés.")
                                     .arg(QDir::toNativeSeparators(FDossier), absents.join(QStringLiteral(", "))));
    MontrerPlan(FPlans.Plans.isEmpty() ? -1 : 0);
}

void TPanneauPlans::EnregistrerPourDocument()
{
    TToisage *doc = document();
    if (!doc || doc->Chemin().isEmpty())
        return;
    const QString cible = DossierPlansProjet(doc->Chemin());
    // A project that never had plans gets no folder.
    if (FPlans.Plans.isEmpty() && FRetires.isEmpty() && !QFileInfo::exists(cible) && !FJsonEndommage)
        return;
    try {
        if (FJsonEndommage) {
            // The unreadable file is kept aside rather than overwritten.
            const QString json = QDir(cible).filePath(NomFichierPlansJson());
            const QString garde = json + QStringLiteral(".endommage");
            QFile::remove(garde);
            QFile::rename(json, garde);
            FJsonEndommage = false;
        }
        EnregistrerDossierPlans(FPlans, FDossier, cible, FRetires);
        FDossier = cible;
        FRetires.clear();
    } catch (const Erreur &e) {
        message(TmErreur, QStringLiteral("Le projet est enregistré, mais pas ses plans : %1").arg(e.message()));
    }
}

void TPanneauPlans::Fermer()
{
    FVue->Vider();
    FPlans = TPlansProjet();
    FRetires.clear();
    FJsonEndommage = false;
    FDossier = dossierSecours();
    MontrerPlan(-1);
}

// --- Settings ---------------------------------------------------------------------------------

void TPanneauPlans::LireReglages(bool &visible, int &largeur)
{
    visible = false;
    largeur = 600;
    if (FichierSettings.isEmpty())
        return;
    try {
        visible = LireIni(FichierSettings, QStringLiteral("position"), QStringLiteral("PlansVisible"), QStringLiteral("0")) == u"1";
        largeur = qMax(100, LireIni(FichierSettings, QStringLiteral("position"), QStringLiteral("PlansWidth"), QStringLiteral("600")).toInt());
    } catch (const Erreur &) {
    }
}

void TPanneauPlans::EcrireReglages() const
{
    if (FichierSettings.isEmpty() || !QFileInfo::exists(FichierSettings))
        return;
    try {
        EcrireIni(FichierSettings, QStringLiteral("position"), QStringLiteral("PlansVisible"),
                  isVisibleTo(parentWidget()) ? QStringLiteral("1") : QStringLiteral("0"));
        EcrireIni(FichierSettings, QStringLiteral("position"), QStringLiteral("PlansWidth"), QString::number(width()));
    } catch (const Erreur &) {
    }
}

TFrameSaisie *TPanneauPlans::LigneActive() const
{
    return FLigneActive;
}
