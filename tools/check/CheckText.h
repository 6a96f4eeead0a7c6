#pragma once

#include "PictureFolderCheck.h"

#include <QString>

// Where a finding is read: its advice names what the reader can do there, the tool in a
// terminal, the key in the picture workspace's window.
enum class TAudience { Terminal, Window };

// The check's findings as the teacher reads them, in the tools' language. The quiz's own
// messages are quoted untranslated, exactly as its error box shows them.
QString FindingText(const TFinding& finding, TAudience audience);
QString SummaryText(const TFolderReport& report);
// A few words for a mark on the contact sheet, e.g. "cut off".
QString FindingLabel(TFindingKind kind);
// "themed" and "plain" as the teacher knows them, with the program's name.
QString EditionText(const std::string& edition);
// The same after "in": "in the themed edition (seedquiz)".
QString InEditionText(const std::string& edition);
// A kind of JPEG the quiz cannot show, as "a 12-bit JPEG".
QString JpegVariantText(TJpegVariant variant);
// A picture format by the name PictureFormatOf gives, as "an AVIF picture".
QString PictureFormatText(const std::string& format);
