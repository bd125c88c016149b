#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << QStringLiteral("Usage : quantelio2-cli [--locale NOM] COMMANDE ...\n");
    return 0;
}
