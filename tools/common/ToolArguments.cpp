/*
 * Parses a tool's command line with QCommandLineParser and reports misuse as one translated line.
 * ParseToolArguments registers -h/--help and the tool's options, then parses with the tool's name
 * placed where Qt expects the program name. On failure it picks one message: an unknown option
 * first, then an option missing its value, which OptionWithoutValue finds by rescanning the raw
 * arguments, else a generic one. Misuse prints the message through PrintLine and returns exMisuse.
 */
#include "ToolArguments.h"

#include "ToolLanguage.h"
#include "ToolMain.h"

#include <QCoreApplication>

namespace {

class ToolArguments {
    Q_DECLARE_TR_FUNCTIONS(ToolArguments)
};

// The option among `arguments` that needs a value and has none, as it was written.
QString OptionWithoutValue(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    // Scanning stops at "--", after which nothing is an option.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        for (const QCommandLineOption& option : options) {
            // Options without a value name are flags and can never lack a value.
            if (option.valueName().isEmpty())
                continue;
            for (const QString& name : option.names()) {
                // Single-letter names take one dash, others two: "s" gives "-s", "sheet" gives
                // "--sheet".
                const QString written =
                    (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
                // A value-taking option as the very last argument, such as a lone "--sheet", has
                // nothing after it.
                if (arguments[i] == written && i + 1 == arguments.size())
                    return written;
                // "--sheet=" counts as missing its value too.
                if (arguments[i] == written + QLatin1Char('='))
                    return written;
            }
        }
    }
    return {};
}

}   // namespace

int Misuse(const QString& name, const QString& problem)
{
    PrintLine(ToolArguments::tr("%1: %2; try %1 --help").arg(name, problem), true);
    return exMisuse;
}

std::optional<int> ParseToolArguments(QCommandLineParser& parser,
                                      const QList<QCommandLineOption>& options,
                                      const QStringList& arguments, const QString& name,
                                      const QString& usage)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    parser.addOptions(options);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // every option is long; "-sheet" is no short way to write one
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt treats the first element as the program name, so the tool's name is prepended.
    if (parser.parse(QStringList{name} + arguments)) {
        if (!parser.isSet(help))
            return std::nullopt;
        PrintText(usage);
        return exSuccess;
    }
    if (!parser.unknownOptionNames().isEmpty()) {
        // Only the first unknown option is reported; a single-letter one is shown with one dash.
        const QString option = parser.unknownOptionNames().first();
        return Misuse(
            name,
            ToolArguments::tr("there is no option %1")
                .arg((option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option));
    }
    const QString missing = OptionWithoutValue(arguments, options);
    if (!missing.isEmpty())
        return Misuse(name, missing == QLatin1String("--sheet")
                                ? ToolArguments::tr("--sheet needs the name of the file to draw")
                                : ToolArguments::tr("%1 needs a value").arg(missing));
    // Any other parse failure falls back to this generic message.
    return Misuse(name, ToolArguments::tr("the command line cannot be read"));
}
