#pragma once

#include <QLocale>
#include <QLoggingCategory>
#include <QString>

#include <string>
#include <string_view>

class QCoreApplication;

// The tools follow the locale as every program on the system does: LC_CTYPE (through LC_ALL,
// LC_CTYPE, LANG) gives the character set of what they print and of file names, LC_MESSAGES
// (through LC_ALL, LC_MESSAGES, LANG) the language: Czech under a Czech locale whose character
// set can show it, English otherwise.

// Takes the locale from the environment; call first in main, before the application.
void SetUpToolLocale();

// Whether the messages' locale asks for Czech (regardless of the character set).
bool CzechWanted();

// Installs the built-in texts of the chosen language; call once, after the application.
void InstallToolLanguage(QCoreApplication& app);

// Whether the tools speak Czech: wanted, and the character set shows it.
bool SpeakingCzech();

// Numbers in the tools' texts, written as the chosen language writes them (12,0 or 12.0).
const QLocale& ToolLocale();

// Bytes in the locale's character set (arguments, file names, the system's messages) as text.
QString LocalText(std::string_view bytes);
// A file name as the system spells it in the locale's character set; exact, or empty when the
// name has a character the set lacks.
std::string LocalFileName(const QString& name);

// The system's reason for an errno value, in the locale's language ("permission denied").
QString SystemReason(int error);

// Keeps Qt's and its image plugins' diagnostics off the teacher's screen: the tools say
// everything that matters in their own lines. The picture readers' messages go to
// PictureReaderLog, which QT_LOGGING_RULES="seedquiz.readers.debug=true" shows on stderr.
void QuietQtMessages();

// Messages of the libraries that read pictures (libheif, Qt's image plugins); off by default.
Q_DECLARE_LOGGING_CATEGORY(PictureReaderLog)

// While it lives, Qt's messages on this thread come from a picture reader and go to
// PictureReaderLog; other threads and stderr itself are left as they are.
class TReaderMessages {
public:
    TReaderMessages();
    ~TReaderMessages();
    TReaderMessages(const TReaderMessages&) = delete;
    TReaderMessages& operator=(const TReaderMessages&) = delete;
    static bool Active();
};

// Writes one line to stdout or stderr in the locale's character set; characters it lacks are
// written as their nearest plain letters.
void PrintLine(const QString& text, bool toError = false);
// The same without the line's end, for text that ends in its own newline.
void PrintText(const QString& text, bool toError = false);
