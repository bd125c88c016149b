// Processes of this machine: the one place with system calls about them.
#include "common/VerrouFichier.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

qint64 ProcessusCourant()
{
    return QCoreApplication::applicationPid();
}

bool ProcessusVivant(qint64 processus)
{
    if (processus <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processus));
    if (!h)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool vivant = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    return vivant;
#else
    // Signal 0 only checks: EPERM means it runs under another user.
    return ::kill(static_cast<pid_t>(processus), 0) == 0 || errno == EPERM;
#endif
}
