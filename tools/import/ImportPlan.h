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
    QString Why;                   // why it has no place yet, or why it was left
    std::vector<int> Candidates;   // the seeds its name could mean, when it could mean several
};

// What an import will do before anything is written: photographs whose names or folders say
// their place, those the teacher places, and files left with the reason.
struct TImportPlan {
    std::vector<TImportItem> Placed;
    std::vector<TImportItem> Unplaced;
    std::vector<TImportItem> Left;
};

// The seeds a file's or a folder's name says by the seed's Czech name, with or without
// diacritics, in any case, with numbers or other words after it ("Cizrna beraní 2",
// "hrach-dreňový_1"); a folder may say its seed by number too ("05"). The longest whole name
// wins; a name that only begins seeds' names means those that share the most of its words.
// Several seeds when the name stays ambiguous ("Hrách setý"), none when it says no seed.
std::vector<int> SeedsNamedBy(const QString& name, bool folder);

// The place a photograph's name says: "5-1.jpg", "05_3.heic", "12 4.png", or a slot digit in a
// folder that says its seed ("5/1.jpg", "Cizrna beraní/2.jpg"); none when it says no place.
std::optional<std::pair<int, TPictureSlot>> PlaceFromName(const QString& path);

// The files of a drop or a folder sorted into an import: places the names say first, then the
// photographs whose name or folder says only their seed fill that seed's own slots in name
// order (more than it has leave them all for the teacher); two photographs for one file
// leave the second.
TImportPlan PlanImport(const QStringList& files);

// Whether two items write the same file of the set (a placeholder stands in several places).
bool SamePlace(const TImportItem& a, const TImportItem& b);

// The teacher's choice for a photograph the plan could not place: no seed leaves it out, a
// place another photograph takes leaves it too; else it joins Placed.
void PlaceChosen(TImportPlan& plan, TImportItem item);
