#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The exit statuses every tool documents.
enum TToolExit { exSuccess = 0, exFailed = 1, exMisuse = 2 };

// A tool's main: sets up the locale, keeps library diagnostics quiet, makes the application (a
// GUI one, which never opens a screen, when `gui`) and the language, then runs `body` with the
// arguments after the program's name, read in the locale's character set. Running out of
// memory or an unexpected failure ends the tool with one line naming it and status 1.
int RunTool(int argc, char** argv, const QString& name, bool gui,
            const std::function<int(const QStringList& arguments)>& body);

// Qt's image readers loaded on the main thread, once, before any worker reads a picture: loaded
// first by a worker thread, they leave the process hanging in its exit on Windows, in the C++
// runtime's unloading. The tools load them at their start; a window, at its first job.
void LoadImageReadersHere();

// Whether the raw command line holds `option`, for what must be known before the application.
bool HasOption(int argc, char** argv, const char* option);
