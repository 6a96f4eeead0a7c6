#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// Reads a tool's command line with QCommandLineParser, with its options and --help (-h). Returns
// nothing when the tool goes on; otherwise the status to exit with: exSuccess after printing
// `usage` for --help, exMisuse after one line on stderr naming the problem (an option the tool does
// not have, an option without its value) and "try NAME --help".
std::optional<int> ParseToolArguments(QCommandLineParser& parser,
                                      const QList<QCommandLineOption>& options,
                                      const QStringList& arguments, const QString& name,
                                      const QString& usage);

// Prints "NAME: PROBLEM; try NAME --help" on stderr and returns exMisuse.
int Misuse(const QString& name, const QString& problem);
