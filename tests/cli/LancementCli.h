#pragma once

// Runs quantelio2-cli for the command-line tests and collects what it printed.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ResultatCli
{
    int code = -1;  // -1 when the program did not end in time
    QString sortie;
    QString erreur;
};

// documents, when given, becomes the workspace's documents folder.
inline ResultatCli LancerCli(const QStringList &arguments, const QString &documents = QString())
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!documents.isEmpty())
        env.insert(QStringLiteral("QUANTELIO_DOCUMENTS"), documents);
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(QUANTELIO_CLI), arguments);
    ResultatCli r;
    if (!cli.waitForFinished(60000))
        return r;
    r.code = cli.exitCode();
    r.sortie = QString::fromUtf8(cli.readAllStandardOutput());
    r.erreur = QString::fromUtf8(cli.readAllStandardError());
    return r;
}

// The bytes of a file, empty when it cannot be read.
inline QByteArray LireFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
