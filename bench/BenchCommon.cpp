/*
 * Shared helpers for the benchmark programs: a machine-wide clock, memory and CPU figures from
 * /proc, spawning a child and capturing what it prints, reading "key value" lines from that
 * output, and turning repeated samples into report lines. RunChild stamps the start time and
 * collects the output, and OutputValue then picks single figures out of it. TSamples holds the
 * measurements that MinMedian and RatioLine format. No state is kept between calls.
 */
#include "BenchCommon.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

namespace {

// Returns the number after the first line starting with "field:", in bytes. stoll skips the spaces
// and stops at " kB", so "VmHWM:   51200 kB" gives 52428800. An unreadable file or a missing field
// gives -1.
int64_t StatusBytes(const std::string& file, const char* field)
{
    std::ifstream status(file);
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix))
            return std::stoll(line.substr(prefix.size())) * 1024;   // the kernel counts in kB
    return -1;
}

}   // namespace

int64_t ProcStatusBytes(const char* field)
{
    return StatusBytes("/proc/self/status", field);
}

int64_t ProcStatusBytes(int64_t pid, const char* field)
{
    return StatusBytes("/proc/" + std::to_string(pid) + "/status", field);
}

double ProcCpuMs(int64_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields are counted from its closing bracket.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    // Skipping ") " makes the first field read field 3 of the stat line. Counting on from there,
    // fields 14 and 15 are utime and stime in clock ticks. At 100 ticks a second, 250 ticks give
    // 2500 ms.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int n = 3; fields >> field; ++n)
        if (n == 14 || n == 15) {   // utime, stime
            ticks += std::stod(field);
            if (n == 15)
                break;
        }
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

int IntOption(const std::vector<std::string>& args, const std::string& name, int fallback)
{
    // The bound i + 1 < size requires a value after the name, so a name given last falls back. The
    // first match wins, and a value stoi cannot read throws.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name)
            return std::stoi(args[i + 1]);
    return fallback;
}

std::string TextOption(const std::vector<std::string>& args, const std::string& name,
                       const std::string& fallback)
{
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name)
            return args[i + 1];
    return fallback;
}

TChildRun RunChild(const std::vector<std::string>& argv, const std::string& workDir)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    // The child's warnings go to a file, shown only when it fails.
    char errorPath[] = "/tmp/seedquiz-bench-child-XXXXXX";
    // Unlinked at once, the file loses its name and vanishes when its last descriptor closes,
    // while the child still writes through its copy.
    const int errorFile = mkstemp(errorPath);
    if (errorFile < 0)
        throw std::runtime_error("mkstemp failed");
    unlink(errorPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorFile, STDERR_FILENO);
    // These closes run in the child after both dup2 actions, so the child keeps only its standard
    // output and standard error.
    posix_spawn_file_actions_addclose(&actions, errorFile);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (!workDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    TChildRun run;
    pid_t pid = 0;
    run.StartNs = MonotonicNs();
    // posix_spawn takes args[0] as a path and does not search PATH.
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or the read below would never see end of file after
    // the child exits.
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        close(errorFile);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        run.Output.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.ExitStatus = status;
    // The child's writes left the shared offset at the end of the file, hence the rewind before
    // reading it back.
    if (status != 0) {
        lseek(errorFile, 0, SEEK_SET);
        for (ssize_t got; (got = read(errorFile, buffer, sizeof buffer)) > 0;)
            run.Errors.append(buffer, static_cast<size_t>(got));
    }
    close(errorFile);
    return run;
}

// Only a line starting with the key and a space counts: "vm-hwm 52428800" with key "vm-hwm" gives
// 52428800.
int64_t OutputValue(const std::string& output, const std::string& key)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + " "))
            return std::stoll(line.substr(key.size() + 1));
    throw std::runtime_error("no \"" + key + "\" in the child's output:\n" + output);
}

double TSamples::Min() const
{
    return Values.empty() ? 0.0 : *std::min_element(Values.begin(), Values.end());
}

double TSamples::Median() const
{
    if (Values.empty())
        return 0.0;
    std::vector<double> sorted = Values;
    std::sort(sorted.begin(), sorted.end());
    const size_t mid = sorted.size() / 2;
    // An even count averages the middle pair: {3, 1, 4, 2} sorts to 1 2 3 4, mid is 2, and the
    // result is (2 + 3) / 2 = 2.5. Empty samples give 0.
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string MinMedian(const TSamples& samples, const std::string& unit)
{
    return Fixed(samples.Min(), 1) + "/" + Fixed(samples.Median(), 1) + " " + unit;
}

std::string RatioLine(const std::string& name, const TSamples& subject, const TSamples& floor,
                      const std::string& subjectName, const std::string& floorName,
                      const std::string& unit, const std::string& note)
{
    // Each ratio is subject over floor, so minima of 12 and 10 print min=1.20. n is the smaller of
    // the two counts.
    return name + " min=" + Fixed(subject.Min() / floor.Min(), 2) +
           " median=" + Fixed(subject.Median() / floor.Median(), 2) + " (" + subjectName + " " +
           MinMedian(subject, unit) + " vs " + floorName + " " + MinMedian(floor, unit) +
           " min/median, n=" + std::to_string(std::min(subject.Count(), floor.Count())) +
           (note.empty() ? "" : ", " + note) + ")";
}
