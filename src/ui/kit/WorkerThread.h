#pragma once

#include <QThread>

#include <functional>
#include <utility>

namespace brusvel {

// A thread that runs one function and ends. QThread::create would do the same, but it keeps the function in a
// std::future, whose std::call_once reads the standard library's per-thread variables; in our Qt code, compiled
// position-independent as Qt requires, such reads go through the dynamic loader, and the game would need the loader
// by name.
class TWorkerThread : public QThread {
public:
    explicit TWorkerThread(std::function<void()> work, QObject* parent = nullptr)
        : QThread(parent)
        , FWork(std::move(work))
    {
    }

protected:
    void run() override { FWork(); }

private:
    std::function<void()> FWork;
};

} // namespace brusvel
