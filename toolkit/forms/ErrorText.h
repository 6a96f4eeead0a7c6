#pragma once

#include <QString>

// The message of an error box: a full stop is appended when the text is not empty and its
// last character's code is above that of the full stop.
QString WithFullStop(const QString& message);

// The program's title from its file path: the file name without folder and without everything
// from its first full stop, the first letter as it is and the rest lower case.
QString ProgramTitle(const QString& programPath);
