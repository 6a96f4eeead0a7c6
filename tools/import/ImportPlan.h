#pragma once

#include "PictureSlot.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// A photograph and the slot it is meant for in an import; a slot of 0 when none is chosen yet.
struct TImportItem {
    QString Photo;
    int Seed = -1;
    int Slot = 0;
    QString Why;   // why it has no place yet, or why it was left
};

// What an import will do before anything is written: photographs whose names or folders say
// their place, those the teacher places, and files left with the reason.
struct TImportPlan {
    std::vector<TImportItem> Placed;
    std::vector<TImportItem> Unplaced;
    std::vector<TImportItem> Left;
};

// The place a photograph's name says: "5-1.jpg", "05_3.heic", "12 4.png", or a slot digit in a
// folder named by its seed ("5/1.jpg"); none when the name says no such place.
std::optional<std::pair<int, TPictureSlot>> PlaceFromName(const QString& path);

// The files of a drop or a folder sorted into an import: named places first, a folder per
// seed with at most four photographs filling its slots in name order, two photographs for one
// place leave the second.
TImportPlan PlanImport(const QStringList& files);

// The teacher's choice for a photograph the plan could not place: no seed leaves it out, a
// place another photograph takes leaves it too; else it joins Placed.
void PlaceChosen(TImportPlan& plan, TImportItem item);
