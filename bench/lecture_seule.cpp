// The reference of the whole-process benchmark: a program that only reads a file and
// splits it into lines, with the same toolkit as the command-line companion.
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray octets = f.readAll();
    qsizetype lignes = 0;
    qsizetype debut = 0;
    while (debut < octets.size()) {
        qsizetype fin = octets.indexOf('\n', debut);
        if (fin < 0)
            fin = octets.size();
        ++lignes;
        debut = fin + 1;
    }
    std::printf("%lld\n", static_cast<long long>(lignes));
    return 0;
}
