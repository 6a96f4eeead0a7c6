#pragma once

#include "SeedCatalogue.h"

#include <QString>

class TSetModel;

// What the status bar says of the open set: how many of its pictures are the teacher's
// photographs, and how its check stands. Empty while no set is open.
QString CountText(const TSetModel& model);
QString SummaryText(const TSetModel& model);

// What the line under the view says of the slot in the edition: its file, the seeds sharing it
// and its findings. Empty while no set is open.
QString DetailsText(const TSetModel& model, int seed, TPictureSlot slot, int edition);
