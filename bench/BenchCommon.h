#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What every benchmark program shares: the clock, the kernel's memory figures, starting a
// child program and reading what it prints, and the summary of repeated measurements.

// CLOCK_MONOTONIC in nanoseconds; one clock for the whole machine, so a parent and its child
// can subtract each other's readings.
int64_t MonotonicNs();

// A line of /proc/self/status such as "VmHWM" or "VmRSS", in bytes; -1 when it is missing.
int64_t ProcStatusBytes(const char* field);
// The same of another running process.
int64_t ProcStatusBytes(int64_t pid, const char* field);
// User and system time a running process has used so far, in milliseconds.
double ProcCpuMs(int64_t pid);

struct TChildRun {
    int64_t StartNs = 0;   // just before the child was spawned
    int ExitStatus = -1;   // as waitpid reports it
    std::string Output;    // everything it wrote to its standard output
    std::string Errors;    // its standard error, kept only when it failed
};

// Spawns the program with the arguments (argv[0] is the program), in the working folder when
// one is given, waits for it and collects its standard output. Throws when it cannot start.
TChildRun RunChild(const std::vector<std::string>& argv, const std::string& workDir = {});

// The number after "key " on a line of the output; throws when there is no such line.
int64_t OutputValue(const std::string& output, const std::string& key);

// Repeated measurements of one quantity.
struct TSamples {
    std::vector<double> Values;
    void Add(double v) { Values.push_back(v); }
    double Min() const;
    double Median() const;
    size_t Count() const { return Values.size(); }
};

// "name min=R median=R (subject A/B unit vs floor C/D unit, n=N)": the ratio of the minima and
// the ratio of the medians; the figures in brackets are min/median of each side.
std::string RatioLine(const std::string& name, const TSamples& subject, const TSamples& floor,
                      const std::string& subjectName, const std::string& floorName,
                      const std::string& unit, const std::string& note = {});

// "12.3/13.1 unit": min/median with one decimal.
std::string MinMedian(const TSamples& samples, const std::string& unit);

std::string Fixed(double value, int decimals);

// "--name value" among the arguments, or the fallback.
int IntOption(const std::vector<std::string>& args, const std::string& name, int fallback);
std::string TextOption(const std::vector<std::string>& args, const std::string& name,
                       const std::string& fallback);

constexpr double MiB = 1024.0 * 1024.0;
