#include "Commandes.h"

#include "common/Erreurs.h"
#include "reports/EtatModele.h"

#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {

// Qt notes on stderr that a machine has no per-user runtime folder; scripts read our stderr,
// so that note is kept out of it. Every other message goes to Qt's usual output.
QtMessageHandler gestionnaireQt = nullptr;

void filtrerMessagesQt(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (gestionnaireQt)
        gestionnaireQt(type, contexte, message);
}

QList<Commande> &registre()
{
    static QList<Commande> commandes;
    return commandes;
}

void afficherAide()
{
    QString aide = QStringLiteral("Usage : quantelio2-cli [--locale NOM] COMMANDE [ARGUMENTS]\n\nCommandes :\n");
    for (const Commande &c : ToutesCommandes())
        aide += QStringLiteral("  ") + c.usage + QLatin1Char('\n');
    Ecrire(aide);
}

// The commands that only read, compute and print: they start without the graphics
// platform, which costs more than their own work on a small project. Every other
// command may draw (reports, the guide) and gets a GUI application on the offscreen platform.
bool commandeSansDessin(int argc, char *argv[])
{
    int i = 1;
    if (i < argc && std::strcmp(argv[i], "--locale") == 0)
        i += 2;
    else if (i < argc && std::strncmp(argv[i], "--locale=", 9) == 0)
        i += 1;
    if (i >= argc)
        return false;
    for (const char *nom : {"eval", "resave", "check", "compute"})
        if (std::strcmp(argv[i], nom) == 0)
            return true;
    return false;
}

} // namespace

EnregistrementCommande::EnregistrementCommande(Commande commande)
{
    registre().append(std::move(commande));
}

const QList<Commande> &ToutesCommandes()
{
    return registre();
}

void Ecrire(const QString &texte)
{
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), stdout);
    std::fflush(stdout);
}

void EcrireOctets(QByteArrayView octets)
{
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), stdout);
    std::fflush(stdout);
}

void EcrireErreur(const QString &texte)
{
    const QByteArray octets = texte.toUtf8();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), stderr);
    std::fflush(stderr);
}

int ErreurUsage(const QString &message)
{
    EcrireErreur(QStringLiteral("erreur : ") + message + QLatin1Char('\n'));
    return SortieErreur;
}

int main(int argc, char *argv[])
{
    gestionnaireQt = qInstallMessageHandler(filtrerMessagesQt);
    // The report command paints PDFs: a GUI application on the offscreen platform, never a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(commandeSansDessin(argc, argv)
                                                    ? new QCoreApplication(argc, argv)
                                                    : new QGuiApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("Quantelio 2"));
    EnregistrerPolicesEtat();  // the reports' own family (nothing to do without graphics)

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--locale")) {
        QLocale::setDefault(QLocale(arguments.at(1)));
        arguments = arguments.mid(2);
    } else if (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--locale="))) {
        QLocale::setDefault(QLocale(arguments.first().mid(9)));
        arguments = arguments.mid(1);
    }

    if (arguments.isEmpty() || arguments.first() == QLatin1String("--help")
        || arguments.first() == QLatin1String("-h") || arguments.first() == QLatin1String("aide")) {
        afficherAide();
        return arguments.isEmpty() ? SortieErreur : SortieSucces;
    }

    const QString nom = arguments.takeFirst();
    for (const Commande &c : ToutesCommandes()) {
        if (c.nom != nom)
            continue;
        try {
            return c.executer(arguments);
        } catch (const FauteArithmetique &e) {
            // An amount out of range while filling a report or an export: nothing is written.
            EcrireErreur(QStringLiteral("faute : ") + e.message() + QLatin1Char('\n'));
            return SortieAnomalies;
        } catch (const Erreur &e) {
            return ErreurUsage(e.message());
        } catch (const std::exception &e) {
            return ErreurUsage(QString::fromLocal8Bit(e.what()));
        }
    }
    return ErreurUsage(QStringLiteral("commande inconnue « %1 » (quantelio2-cli --help)").arg(nom));
}
