/*
 * Picks Czech or English for the check tools from the locale variables and applies that choice to
 * Qt's translations and number formatting. Also drops Qt's non-fatal messages and prints UTF-8
 * lines.
 */
#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool CzechWanted()
{
    // Only the first non-empty variable decides. LC_ALL=C beats LANG=cs_CZ.UTF-8 and gives
    // English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::strncmp(value, "cs", 2) == 0 &&
                (value[2] == '\0' || value[2] == '_' || value[2] == '.' || value[2] == '@');
    }
    return false;
}

void InstallToolLanguage(QCoreApplication& app)
{
    // English needs its own file only for the plural forms of counted texts
    static QTranslator texts;
    // The translator is static so it outlives this call while installed. If loading fails, nothing
    // is installed and the source texts remain.
    if (texts.load(CzechWanted() ? QStringLiteral(":/i18n/seedquiz-tools_cs.qm")
                                 : QStringLiteral(":/i18n/seedquiz-tools_en.qm")))
        app.installTranslator(&texts);
}

const QLocale& ToolLocale()
{
    // Built on the first call. Later changes to the environment do not alter it.
    static const QLocale locale(CzechWanted() ? QLocale::Czech : QLocale::English,
                                CzechWanted() ? QLocale::CzechRepublic : QLocale::UnitedKingdom);
    return locale;
}

void QuietQtMessages()
{
    // Every message except a fatal one is dropped, and a fatal one's text still reaches stderr.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fputs(text.toUtf8().constData(), stderr);
            std::fputc('\n', stderr);
        }
    });
}

void PrintLine(const QString& text, bool toError)
{
    std::FILE* out = toError ? stderr : stdout;
    std::fputs(text.toUtf8().constData(), out);
    std::fputc('\n', out);
}
