// Layout and settings of the main window: restored when it is shown, written back at exit.
#include "UMainQL2.h"

#include "UFenetres.h"
#include "UFormDm.h"
#include "UGlobales.h"
#include "common/Erreurs.h"
#include "common/FichierIni.h"

#include <QLocale>
#include <QSplitter>
#include <QVariant>

namespace {

const QString Position = QStringLiteral("position");

const QStringList &NomsSwitches()
{
    static const QStringList noms{
        QStringLiteral("SwitchQuantite"),   QStringLiteral("SwitchDecomptes"), QStringLiteral("SwitchUnite"),
        QStringLiteral("SwitchPrixUnit"),   QStringLiteral("SwitchTotalLigne"), QStringLiteral("SwitchSousTotaux"),
        QStringLiteral("SwitchTotal"),      QStringLiteral("SwitchCGV"),        QStringLiteral("SwitchPDG")};
    return noms;
}

double LireDecimal(const TFichierIni &ini, const QString &cle, double defaut)
{
    bool ok = false;
    const double valeur = QLocale().toDouble(ini.Lire(Position, cle), &ok);
    return ok ? valeur : defaut;
}

// Written in the user's number format, without grouping so that it reads back anywhere.
QString EcrireNombre(int valeur)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valeur);
}

bool LireBooleen(const TFichierIni &ini, const QString &cle, bool defaut)
{
    bool ok = false;
    const double valeur = QLocale().toDouble(ini.Lire(Position, cle), &ok);
    return ok ? valeur != 0 : defaut;
}

// The tree and the parameter area sit in splitters of the entry tab: their size is the
// size of their pane in the nearest splitter of the right direction.
void AppliquerTaille(QWidget *controle, int taille, Qt::Orientation sens)
{
    for (QWidget *w = controle; w && w->parentWidget(); w = w->parentWidget()) {
        auto *separateur = qobject_cast<QSplitter *>(w->parentWidget());
        if (!separateur || separateur->orientation() != sens)
            continue;
        QList<int> tailles = separateur->sizes();
        const int index = separateur->indexOf(w);
        int total = 0;
        for (int t : tailles)
            total += t;
        if (total <= 0) {
            total = sens == Qt::Horizontal ? separateur->width() : separateur->height();
            total = qMax(total, taille + 200);
        }
        tailles[index] = taille;
        const int reste = qMax(0, total - taille);
        const int autres = tailles.size() - 1;
        for (int i = 0; i < tailles.size(); ++i)
            if (i != index && autres > 0)
                tailles[i] = reste / autres;
        separateur->setSizes(tailles);
        return;
    }
    if (sens == Qt::Horizontal)
        controle->resize(taille, controle->height());
    else
        controle->resize(controle->width(), taille);
}

} // namespace

void TFormMain2::FormShow()
{
    setStyleSheet(FDM->SBMain);
    AppliquerJeuImage();

    ChargerFenetre(FichierSettings, this);
    Proteger([this] { SauverFenetre(FichierSettings, this); });

    TFichierIni ini;
    Proteger([&ini] { ini = TFichierIni(FichierSettings); });
    if (auto *tv = findChild<QWidget *>(QStringLiteral("TvMinutes")))
        AppliquerTaille(tv, qRound(LireDecimal(ini, QStringLiteral("TvMinutesWidth"), 400)), Qt::Horizontal);
    if (auto *param = findChild<QWidget *>(QStringLiteral("SB_Param")))
        AppliquerTaille(param, qRound(LireDecimal(ini, QStringLiteral("SB_ParamHeight"), 400)), Qt::Vertical);
    for (const QString &nom : NomsSwitches())
        if (QObject *sw = findChild<QObject *>(nom))
            sw->setProperty("checked", LireBooleen(ini, nom, true));

    ProposerRecuperation();
}

void TFormMain2::FormDestroy()
{
    if (FDetruite)
        return;
    FDetruite = true;
    Proteger([this] {
        SauverFenetre(FichierSettings, this);
        TFichierIni ini(FichierSettings);
        if (auto *tv = findChild<QWidget *>(QStringLiteral("TvMinutes")))
            ini.Ecrire(Position, QStringLiteral("TvMinutesWidth"), EcrireNombre(tv->width()));
        if (auto *param = findChild<QWidget *>(QStringLiteral("SB_Param"))) {
            if (param->height() > 600)
                AppliquerTaille(param, 600, Qt::Vertical);
            ini.Ecrire(Position, QStringLiteral("SB_ParamHeight"), EcrireNombre(qMin(param->height(), 600)));
        }
        for (const QString &nom : NomsSwitches())
            if (QObject *sw = findChild<QObject *>(nom))
                ini.Ecrire(Position, nom, sw->property("checked").toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        ini.Sauver(FichierSettings);
    });
}
