#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>
#endif

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The first of the variables that is set, as the C library reads them.
const char* FirstSet(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return nullptr;
}

}   // namespace

bool CzechWanted()
{
    if (const char* value = FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}))
        return std::strncmp(value, "cs", 2) == 0 &&
               (value[2] == '\0' || value[2] == '_' || value[2] == '.' || value[2] == '@');
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH;
#else
    return false;
#endif
}

#ifndef _WIN32

namespace {

struct TToolLocale {
    std::string Codeset = "ANSI_X3.4-1968";   // the C locale's, until set up
    bool Utf8 = false;
    bool Czech = false;
};

TToolLocale& Current()
{
    static TToolLocale locale;
    return locale;
}

// "cs_CZ.ISO-8859-2@euro" names ISO-8859-2; empty when the name gives none.
std::string CodesetInName(const char* locale)
{
    if (!locale)
        return {};
    const char* dot = std::strchr(locale, '.');
    if (!dot)
        return {};
    const std::string rest(dot + 1);
    return rest.substr(0, rest.find('@'));
}

bool IsUtf8(const std::string& codeset)
{
    std::string plain;
    for (char c : codeset)
        if (c != '-' && c != '_')
            plain += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return plain == "UTF8";
}

// Converts between character sets with iconv. Input it cannot read is replaced by `invalid`;
// `exact` fails on it instead.
bool Convert(const std::string& from, const std::string& to, std::string_view in, std::string& out,
             const char* invalid, bool exact)
{
    out.clear();
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == iconv_t(-1))
        return false;
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    bool ok = true;
    char buffer[256];
    while (left > 0) {
        char* dst = buffer;
        size_t room = sizeof buffer;
        const size_t done = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, size_t(dst - buffer));
        if (done != size_t(-1) || errno == E2BIG)
            continue;
        if (exact) {
            ok = false;
            break;
        }
        out += invalid;   // EILSEQ or EINVAL: one character that cannot be read or written
        ++src;
        --left;
        while (from == "UTF-8" && left > 0 && (static_cast<unsigned char>(*src) & 0xc0) == 0x80) {
            ++src;
            --left;
        }
    }
    iconv_close(cd);
    return ok;
}

}   // namespace

void SetUpToolLocale()
{
    // As a whole this fails when one category's locale is not installed; each on its own then.
    std::setlocale(LC_ALL, "");
    const bool ctype = std::setlocale(LC_CTYPE, "") != nullptr;
    std::setlocale(LC_MESSAGES, "");
    TToolLocale& locale = Current();
    locale.Codeset = ctype ? std::string(nl_langinfo(CODESET))
                           : CodesetInName(FirstSet({"LC_ALL", "LC_CTYPE", "LANG"}));
    if (locale.Codeset.empty())
        locale.Codeset = "ANSI_X3.4-1968";
    locale.Utf8 = IsUtf8(locale.Codeset);
    std::string probe;
    locale.Czech =
        CzechWanted() &&
        (locale.Utf8 || Convert("UTF-8", locale.Codeset, "Příliš žluťoučký kůň úpěl ďábelské ódy",
                                probe, "", true));
    // the system's own messages in the language the tools speak
    if (!locale.Czech && CzechWanted())
        std::setlocale(LC_MESSAGES, "C");
}

QString LocalText(std::string_view bytes)
{
    const TToolLocale& locale = Current();
    if (locale.Utf8)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    std::string utf8;
    if (!Convert(locale.Codeset, "UTF-8", bytes, utf8, "\xEF\xBF\xBD", false))
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return QString::fromStdString(utf8);
}

std::string LocalFileName(const QString& name)
{
    const TToolLocale& locale = Current();
    const QByteArray utf8 = name.toUtf8();
    if (locale.Utf8)
        return utf8.toStdString();
    std::string bytes;
    if (!Convert("UTF-8", locale.Codeset, std::string_view(utf8.constData(), size_t(utf8.size())),
                 bytes, "", true))
        return {};
    return bytes;
}

void PrintText(const QString& text, bool toError)
{
    const TToolLocale& locale = Current();
    const QByteArray utf8 = text.toUtf8();
    std::string bytes;
    if (locale.Utf8)
        bytes = utf8.toStdString();
    else if (!Convert("UTF-8", locale.Codeset + "//TRANSLIT",
                      std::string_view(utf8.constData(), size_t(utf8.size())), bytes, "?", false))
        bytes = text.toLatin1().toStdString();
    std::FILE* out = toError ? stderr : stdout;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
}

#else   // Windows: the console takes UTF-16, files and pipes the ANSI code page

namespace {

struct TToolLocale {
    bool Czech = false;
};

TToolLocale& Current()
{
    static TToolLocale locale;
    return locale;
}

// Text in the ANSI code page, what files and pipes take; characters the page lacks become '?',
// or make `exact` fail.
bool ToAnsi(const QString& text, std::string& out, bool exact)
{
    out.clear();
    const std::wstring wide = text.toStdWString();
    if (wide.empty())
        return true;
    const UINT page = GetACP();
    // the UTF-8 page takes neither the flag nor the question
    const DWORD flags = page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lost = FALSE;
    BOOL* asked = page == CP_UTF8 ? nullptr : &lost;
    const int length =
        WideCharToMultiByte(page, flags, wide.data(), int(wide.size()), nullptr, 0, nullptr, asked);
    out.resize(size_t(std::max(length, 0)));
    if (length > 0)
        WideCharToMultiByte(page, flags, wide.data(), int(wide.size()), out.data(), length, nullptr,
                            asked);
    return !(exact && lost);
}

}   // namespace

void SetUpToolLocale()
{
    std::setlocale(LC_ALL, "");
    std::string probe;
    Current().Czech =
        CzechWanted() &&
        ToAnsi(QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy"), probe, true);
}

QString LocalText(std::string_view bytes)
{
    return QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size()));
}

std::string LocalFileName(const QString& name)
{
    // the files are opened through their UTF-16 names, which spell every name
    return name.toStdString();
}

void PrintText(const QString& text, bool toError)
{
    std::FILE* out = toError ? stderr : stdout;
    std::fflush(out);
    // a console shows UTF-16 whatever its code page; files and pipes get the ANSI code page
    const HANDLE handle = GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const std::wstring wide = text.toStdWString();
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr);
        return;
    }
    std::string bytes;
    ToAnsi(text, bytes, false);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
}

#endif

bool SpeakingCzech()
{
    return Current().Czech;
}

void InstallToolLanguage(QCoreApplication& app)
{
    // English needs its own file only for the plural forms of counted texts
    static QTranslator texts;
    if (texts.load(SpeakingCzech() ? QStringLiteral(":/i18n/seedquiz-tools_cs.qm")
                                   : QStringLiteral(":/i18n/seedquiz-tools_en.qm")))
        app.installTranslator(&texts);
    // Qt's own dialogs and messages (file dialogs, standard buttons) in the same language
    static QTranslator qt;
    if (SpeakingCzech() &&
        qt.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt);
}

const QLocale& ToolLocale()
{
    static const QLocale locale(SpeakingCzech() ? QLocale::Czech : QLocale::English,
                                SpeakingCzech() ? QLocale::CzechRepublic : QLocale::UnitedKingdom);
    return locale;
}

QString SystemReason(int error)
{
    // strerror's text comes in the locale's language and character set; inside a sentence it
    // starts in lower case ("permission denied"), unless it starts with a word in capitals
    QString reason = LocalText(std::strerror(error));
    if (reason.size() > 1 && reason[1].isLower())
        reason[0] = reason[0].toLower();
    return reason;
}

Q_LOGGING_CATEGORY(PictureReaderLog, "seedquiz.readers", QtCriticalMsg)

namespace {

thread_local int readerDepth = 0;

bool IsEnabled(const QLoggingCategory& category, QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return category.isDebugEnabled();
    case QtInfoMsg:
        return category.isInfoEnabled();
    case QtWarningMsg:
        return category.isWarningEnabled();
    default:
        return category.isCriticalEnabled();
    }
}

}   // namespace

TReaderMessages::TReaderMessages()
{
    ++readerDepth;
}

TReaderMessages::~TReaderMessages()
{
    --readerDepth;
}

bool TReaderMessages::Active()
{
    return readerDepth > 0;
}

void QuietQtMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
        if (type == QtFatalMsg) {
            PrintLine(text, true);
            return;
        }
        const bool ours = context.category &&
                          std::strcmp(context.category, PictureReaderLog().categoryName()) == 0;
        if ((ours || TReaderMessages::Active()) && IsEnabled(PictureReaderLog(), type))
            PrintLine(QStringLiteral("%1: %2").arg(QLatin1String(PictureReaderLog().categoryName()),
                                                   text),
                      true);
    });
}

void PrintLine(const QString& text, bool toError)
{
    PrintText(text + QLatin1Char('\n'), toError);
}
