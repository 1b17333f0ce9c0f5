#pragma once

#include <functional>
#include <sys/types.h>

namespace brusvel::test {

// A child process of the test that runs body and then ends as a killed program does: no destructor runs, and its
// locks go with it. It exits 0 after body, 1 when body throws, or with whatever status body gives _exit itself.
// The child is waited for at the latest when the object goes, and killed first if it still runs then.
class TChildProcess {
public:
    explicit TChildProcess(const std::function<void()>& body);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    TChildProcess(TChildProcess&& other) noexcept;

    bool Started() const { return FPid > 0; }
    // Waits for the child to end and returns its wait status (-1 when it never started).
    int Wait();
    // Ends the child at once, as a power cut or kill -9 would, and waits for it.
    int Kill();

private:
    pid_t FPid = -1;
    int FStatus = -1;
};

// Runs body in a child process and waits for it; returns its wait status.
int InChildProcess(const std::function<void()>& body);

} // namespace brusvel::test
