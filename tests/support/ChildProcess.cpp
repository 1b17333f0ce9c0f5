/*
 * The constructor forks: the parent keeps the pid, while the child runs body and leaves by _exit.
 * Kill and the destructor end through Wait.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace brusvel::test {

TChildProcess::TChildProcess(const std::function<void()>& body) : FPid(::fork())
{
    if (FPid != 0)
        return;
    try {
        body();
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

TChildProcess::TChildProcess(TChildProcess&& other) noexcept
    : FPid(std::exchange(other.FPid, -1))
    , FStatus(other.FStatus)
{
}

TChildProcess::~TChildProcess()
{
    if (FPid > 0)
        Kill();
}

int TChildProcess::Wait()
{
    if (FPid > 0) {
        ::waitpid(FPid, &FStatus, 0);
        // Once reaped, the pid may be reused; later calls return the saved status.
        FPid = -1;
    }
    return FStatus;
}

int TChildProcess::Kill()
{
    // Given -1, kill would signal every process it may.
    if (FPid > 0)
        ::kill(FPid, SIGKILL);
    return Wait();
}

int InChildProcess(const std::function<void()>& body)
{
    return TChildProcess(body).Wait();
}

} // namespace brusvel::test
