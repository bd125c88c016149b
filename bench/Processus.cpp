// The one platform-dependent piece of the benchmarks: the peak memory of a child process
// is only known to the system that ran it.
#include "Processus.h"

#include <QElapsedTimer>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

extern char **environ;

namespace {

// VmHWM of /proc/<pid>/status, in bytes; -1 when it cannot be read.
qint64 pointeMemoire(const char *chemin)
{
    FILE *f = std::fopen(chemin, "r");
    if (!f)
        return -1;
    char ligne[256];
    qint64 octets = -1;
    while (std::fgets(ligne, sizeof ligne, f)) {
        if (std::strncmp(ligne, "VmHWM:", 6) == 0) {
            octets = std::atoll(ligne + 6) * 1024;
            break;
        }
    }
    std::fclose(f);
    return octets;
}

} // namespace

CoutProcessus ExecuterProgramme(const QString &programme, const QStringList &arguments)
{
    CoutProcessus cout;
    std::vector<QByteArray> octets;
    octets.push_back(programme.toLocal8Bit());
    for (const QString &a : arguments)
        octets.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &o : octets)
        argv.push_back(o.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer chrono;
    chrono.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return cout;
    }
    // The child's peak is read from its own status while it runs: the system's count kept
    // after the end starts from this process's size at the spawn.
    const QByteArray statut = "/proc/" + QByteArray::number(pid) + "/status";
    int etat = 0;
    rusage usage {};
    for (;;) {
        const pid_t fini = wait4(pid, &etat, WNOHANG, &usage);
        if (fini == pid || fini < 0)
            break;
        cout.memoireMax = std::max(cout.memoireMax, pointeMemoire(statut.constData()));
        usleep(500);
    }
    cout.secondes = double(chrono.nsecsElapsed()) * 1e-9;
    posix_spawn_file_actions_destroy(&actions);
    cout.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    cout.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return cout;
}

#else

CoutProcessus ExecuterProgramme(const QString &programme, const QStringList &arguments)
{
    CoutProcessus cout;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer chrono;
    chrono.start();
    p.start(programme, arguments);
    p.waitForFinished(-1);
    cout.secondes = double(chrono.nsecsElapsed()) * 1e-9;
    cout.cpu = cout.secondes;
    cout.statut = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return cout;
}

#endif
