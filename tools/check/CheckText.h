#pragma once

#include "PictureFolderCheck.h"

#include <QString>

// The check's findings as the teacher reads them, in the tools' language. The quiz's own
// messages are quoted untranslated, exactly as its error box shows them.
QString FindingText(const TFinding& finding);
QString SummaryText(const TFolderReport& report);
// A few words for a mark on the contact sheet, e.g. "cut off".
QString FindingLabel(TFindingKind kind);
// "themed" and "plain" as the teacher knows them, with the program's name.
QString EditionText(const std::string& edition);
