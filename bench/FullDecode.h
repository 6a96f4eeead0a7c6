#pragma once

#include "PictureSlot.h"

#include <cstdint>
#include <string>
#include <vector>

// The floor of the picture timings: libjpeg with nothing around it.

std::vector<unsigned char> FileBytes(const std::string& path);

// Reads each file and decodes it at full size to four-byte pixels, in memory not cleared
// first; returns the milliseconds for all of them.
double FullDecodeMs(const TSlotTable<std::string>& files);

// Keeps the decoded pixels observable, so no decode is optimised away.
extern uint32_t DecodeSink;
