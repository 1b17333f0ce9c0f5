// Starts two programs in turn, many times, and compares them: the time from the start of the process to its first
// painted window (each program prints the monotonic clock at that moment) and the peak resident memory.
// Usage: brusvel_startup_driver RUNS GAME-PROBE PLAIN-WINDOW

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Measures each program by spawning it with its standard output on a pipe, reading until that pipe
// closes, and then reaping the child for its exit status and resource use. The figures of the two
// programs are gathered apart, at index 0 and 1, and it is their medians that are divided, so the
// game must be named first. One failed run ends the whole comparison with status 1, whereas a
// missed target is only printed and the status stays 0.
extern char** environ;

namespace {

struct TRun {
    double Milliseconds = 0;
    double PeakMiB = 0;
};

long long NowNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Fills run only on success. A child that cannot be spawned, is ended by a signal, exits with
// another status than 0 or prints nothing gives false.
bool RunOnce(const char* program, TRun& run)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    // Taken before the spawn, so creating the process counts towards the start-up time.
    const long long start = NowNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own copy of the write end, or the read loop below would never see
    // the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        return false;
    // The difference holds only because both processes read the same monotonic clock in
    // nanoseconds: a start of 5'000'000'000 and a printed 5'120'000'000 give 120 ms.
    run.Milliseconds = double(std::atoll(output.c_str()) - start) / 1e6;
    // Linux reports ru_maxrss in KiB, hence a single division by 1024.
    run.PeakMiB = double(usage.ru_maxrss) / 1024.0;
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count takes the upper of the two middle values: four runs give index 2, the third
    // smallest. The list must not be empty, which main ensures by making at least one run.
    return values[values.size() / 2];
}

// The game may cost at most this much more than the plain window: the time to its first painted window, and its
// peak memory.
constexpr double TimeTarget = 1.05;
constexpr double MemoryTarget = 1.10;

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME-PROBE PLAIN-WINDOW\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> time[2], memory[2];
    for (int i = 0; i < runs; ++i)
        for (int which = 0; which < 2; ++which) {
            TRun run;
            if (!RunOnce(argv[2 + which], run)) {
                std::fprintf(stderr, "%s failed\n", argv[2 + which]);
                return 1;
            }
            time[which].push_back(run.Milliseconds);
            memory[which].push_back(run.PeakMiB);
        }
    const char* names[] = {"game", "plain Qt window"};
    std::printf("Start-up to the first painted window, median of %d runs each, alternating:\n", runs);
    for (int which = 0; which < 2; ++which)
        std::printf(
            "  %-16s %8.1f ms   peak memory %7.1f MiB\n", names[which], Median(time[which]), Median(memory[which]));
    const double timeRatio = Median(time[0]) / Median(time[1]);
    const double memoryRatio = Median(memory[0]) / Median(memory[1]);
    std::printf("  game / plain: time %.3f (target: at most %.2f): %s\n", timeRatio, TimeTarget,
        Verdict(timeRatio <= TimeTarget));
    std::printf("  game / plain: memory %.3f (target: at most %.2f): %s\n", memoryRatio, MemoryTarget,
        Verdict(memoryRatio <= MemoryTarget));
    return 0;
}
