/*
 * Table tests for two text helpers. WithFullStop: the rows show a full stop added after a letter,
 * a digit or a slash, and not after punctuation, a space or an empty string. ProgramTitle: it
 * turns an executable path into a window title. Each _data function lists an input with its
 * expected output, and the matching test function fetches one row and compares.
 */
#include "ErrorText.h"

#include <QTest>

class TestErrorText : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a digit") << "Cannot open file obr/3/12.jpg"
                                         << "Cannot open file obr/3/12.jpg.";
        QTest::newRow("ends in a letter") << "JPEG error #53"
                                          << "JPEG error #53.";
        QTest::newRow("ends in a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("ends in a space") << "Chyb "
                                         << "Chyb ";
        QTest::newRow("ends in a comma") << "a,"
                                         << "a,";
        QTest::newRow("ends in an exclamation mark") << "Stop!"
                                                     << "Stop!";
        QTest::newRow("ends in a closing parenthesis") << "Unknown extension (.png)"
                                                       << "Unknown extension (.png)";
        // In character order a slash comes just after the full stop and a hyphen just before it.
        // These two rows therefore fix both ends of whatever range the last character is checked
        // against.
        QTest::newRow("ends in a slash, just above the full stop") << "obr/"
                                                                   << "obr/.";
        QTest::newRow("ends in a hyphen, just below the full stop") << "a-"
                                                                    << "a-";
        QTest::newRow("ends in a letter with a diacritic") << "Chyba v souboru č"
                                                           << "Chyba v souboru č.";
        // An empty message stays empty rather than becoming a lone full stop.
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    void programTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("themed program") << "/usr/bin/seedquiz"
                                        << "seedquiz";
        QTest::newRow("plain program") << "/usr/bin/seedquiz-plain"
                                       << "seedquiz-plain";
        // The folder goes, and so does everything from the first full stop on: Seed.Quiz.exe gives
        // Seed.
        QTest::newRow("everything from the first full stop goes") << "/opt/Seed.Quiz.exe"
                                                                  << "Seed";
        // With a capital first letter the rest is lowered: SeedQuiz gives Seedquiz and SEEDQUIZ
        // gives Seedquiz.
        QTest::newRow("a renamed copy keeps its first capital, the rest lower case")
            << "/tmp/SeedQuiz.bin"
            << "Seedquiz";
        QTest::newRow("letters after the first lower case") << "SEEDQUIZ"
                                                            << "Seedquiz";
        // A lower-case first letter means everything is lower case: sEEDQUIZ gives seedquiz.
        QTest::newRow("a lower-case first letter stays lower case") << "sEEDQUIZ"
                                                                    << "seedquiz";
        // The case rules hold for non-ASCII letters too: ŘEPKA gives Řepka.
        QTest::newRow("a first letter with a diacritic stays as it is") << "/opt/ŘEPKA"
                                                                        << "Řepka";
        QTest::newRow("without folder") << "seedquiz"
                                        << "seedquiz";
        // A leading full stop cuts everything after it, leaving an empty title.
        QTest::newRow("a name that starts with a full stop is empty") << "/opt/.seedquiz"
                                                                      << "";
    }

    void programTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ProgramTitle(path), title);
    }
};

// No application object is made, so both helpers must work without one.
QTEST_APPLESS_MAIN(TestErrorText)
#include "tst_errortext.moc"
