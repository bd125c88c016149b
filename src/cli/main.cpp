#include "Commandes.h"

#include "common/Erreurs.h"

#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <exception>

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
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quantelio 2"));

    QStringList arguments = app.arguments().mid(1);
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
        } catch (const Erreur &e) {
            return ErreurUsage(e.message());
        } catch (const std::exception &e) {
            return ErreurUsage(QString::fromLocal8Bit(e.what()));
        }
    }
    return ErreurUsage(QStringLiteral("commande inconnue « %1 » (quantelio2-cli --help)").arg(nom));
}
