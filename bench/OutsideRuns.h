#pragma once

#include <string>
#include <vector>

// The real programs measured from outside, as a user meets them: each is started as its own
// process on a private Xvfb and seen only through the X server (windows mapped, pixels on
// screen, keys typed through XTest) and the kernel (/proc, inotify).
//
//   seedquiz-bench outside [--startup-runs N] [--games G] [--cache FOLDER]
//
// prints the start-up, next-question and memory ratios and whether each goal is met.
int Outside(const std::vector<std::string>& args);
