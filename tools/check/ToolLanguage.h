#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The tools speak Czech under a Czech locale and English otherwise. As with every program on
// the system, the first of LC_ALL, LC_MESSAGES and LANG that is set decides.
bool CzechWanted();

// Installs the built-in Czech texts when CzechWanted(); call once, after the application.
void InstallToolLanguage(QCoreApplication& app);

// Numbers in the tools' texts, written as the chosen language writes them (12,0 or 12.0).
const QLocale& ToolLocale();

// Keeps Qt's own diagnostics (about the session, fonts, the platform) off the teacher's
// screen: the tools say everything that matters in their own lines.
void QuietQtMessages();

// Writes one line of text to stdout or stderr in UTF-8.
void PrintLine(const QString& text, bool toError = false);
