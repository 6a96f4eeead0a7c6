// The real programs as a blind student hears them: the screen reader itself (Orca, speaking
// through speech-dispatcher) runs on the test's own Xvfb and session bus, with a home, settings
// and a Czech locale of its own, and each test plays a whole game by keys. Orca looks for every
// process named orca of its user on the machine and refuses to start beside one, so each Orca
// here runs in a process namespace of its own, where it sees no other and none sees it; a
// stand-in orca beside the test shows it. What Orca says is read from its debug file; what
// reaches the speech server, with the language of the voice, from a speech module that writes
// every utterance to a file.

#include "ProgramRun.h"
#include "SeedCatalogue.h"
#include "XServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

struct TEditionFacts {
    QString Program;
};

const TEditionFacts Themed{QStringLiteral(SEEDQUIZ_THEMED_PROGRAM)};
const TEditionFacts Plain{QStringLiteral(SEEDQUIZ_PLAIN_PROGRAM)};

constexpr int SeedCount = TSeedCatalogue::Count;
// Orca's first start builds its caches; later steps wait for one utterance each.
constexpr int OrcaStartMs = 60000;
constexpr int StartMs = 15000;
constexpr int SayMs = 10000;

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// English words a screen reader would say if the program, or its Czech-speaking reader, let
// English through: its own role names and what the programs once said in English. The design's
// fixed captions ("Start page", "OK", "NEXT", "Verdilo") and the key name "Enter" are allowed.
const QStringList EnglishWords{
    QStringLiteral("push"),         QStringLiteral("button"),     QStringLiteral("frame"),
    QStringLiteral("notification"), QStringLiteral("combo"),      QStringLiteral("label"),
    QStringLiteral("image"),        QStringLiteral("filler"),     QStringLiteral("slash"),
    QStringLiteral("dot"),          QStringLiteral("background"), QStringLiteral("picture"),
    QStringLiteral("seed"),         QStringLiteral("wrong"),      QStringLiteral("answer"),
    QStringLiteral("score"),        QStringLiteral("errors"),     QStringLiteral("question"),
    QStringLiteral("selected"),     QStringLiteral("of"),         QStringLiteral("the"),
    QStringLiteral("and"),          QStringLiteral("tab"),        QStringLiteral("cannot"),
    QStringLiteral("file"),         QStringLiteral("collapsed"),
};
const QStringList FixedCaptions{QStringLiteral("Start page"), QStringLiteral("OK"),
                                QStringLiteral("NEXT"), QStringLiteral("Verdilo")};

// Orca on the pupil's desktop: its locale, and the words of its own the test listens for.
struct TDesktop {
    QString Locale;
    QString ScreenReaderOn;
    QString Notification;   // the role word before each announced sentence
};
const TDesktop CzechDesktop{QStringLiteral("cs_CZ.UTF-8"),
                            QStringLiteral("Čtečka obrazovky zapnuta"), QStringLiteral("oznámení")};
const TDesktop EnglishDesktop{QStringLiteral("en_US.UTF-8"), QStringLiteral("Screen reader on"),
                              QStringLiteral("notification")};

// Orca's own settings for one program, as its preferences for the program (Orca+Ctrl+Space
// there) write them: the default voice in Czech, the others as Orca has them.
const QByteArray CzechVoiceForProgram = R"({
    "profiles": {
        "default": {
            "general": {
                "voices": {
                    "default": {"established": true,
                                "family": {"name": "cs", "lang": "cs", "dialect": "",
                                           "variant": null}},
                    "uppercase": {"average-pitch": 7.0},
                    "hyperlink": {},
                    "system": {}
                }
            },
            "pronunciations": {},
            "keybindings": {}
        }
    }
}
)";

// How a command is run in a process namespace of its own, with /proc showing only that
// namespace, its processes ended with it. A user who is not root needs a user namespace for that;
// mapped to themselves, not to root, so the session bus still knows them.
QStringList Isolated(const QString& program, const QStringList& arguments)
{
    QStringList command{QStringLiteral("--pid"), QStringLiteral("--fork"),
                        QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")};
    if (::geteuid() != 0)
        command.prepend(QStringLiteral("--map-current-user"));
    return command << QStringLiteral("--") << program << arguments;
}

// The process's name as process lists show it, empty once it has gone.
QByteArray Comm(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return pid > 0 && comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// "1 chyba", "2 chyby", "5 chyb"
QString Errors(int n)
{
    return n == 1 ? QStringLiteral("1 chyba")
                  : QStringLiteral("%1 %2").arg(n).arg(n >= 2 && n <= 4 ? "chyby" : "chyb");
}

}   // namespace

class TestOrca : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    std::unique_ptr<TXServer> server_;
    QProcess bus_;
    QString busAddress_;
    QString unshare_;
    QProcess orca_;         // unshare, whose one child is Orca, the first process of its namespace
    QProcess standIn_;      // another orca of the same user, which each Orca must leave alone
    qsizetype heard_ = 0;   // utterances already taken by the test
    int games_ = 0;
    QString debug_;        // this game's Orca debug file
    QString runtime_;      // this game's runtime folder, where its speech server lives
    QString utterances_;   // what this game's speech server was given, with the voice's language
    TDesktop desktop_;
    QStringList transcripts_;

    QString Path(const QString& relative) const { return QDir(home_.path()).filePath(relative); }

    // Everything Orca has said so far, one utterance a line, in order.
    QStringList Transcript() const
    {
        QFile debug(debug_);
        if (!debug.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression said(
            QStringLiteral("SPEECH OUTPUT: '(.*)'(\\{'established.*)?$"));
        QStringList lines;
        for (const QByteArray& line : debug.readAll().split('\n'))
            if (const auto m = said.match(QString::fromUtf8(line)); m.hasMatch())
                lines << m.captured(1);
        return lines;
    }

    // Waits until Orca says something containing the text; the utterances up to it are taken.
    bool Hear(const QString& text, QStringList* taken = nullptr, int ms = SayMs)
    {
        QDeadlineTimer deadline(ms);
        do {
            const QStringList all = Transcript();
            for (qsizetype i = heard_; i < all.size(); ++i)
                if (all[i].contains(text)) {
                    if (taken)
                        *taken = all.mid(heard_, i + 1 - heard_);
                    heard_ = i + 1;
                    return true;
                }
            QTest::qWait(20);
        } while (!deadline.hasExpired());
        return false;
    }
    QString Unheard() const { return Transcript().mid(heard_).join(QStringLiteral(" | ")); }

    bool Write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // Orca's own process id, as this test's process list shows it.
    qint64 OrcaPid() const
    {
        const qint64 unshare = orca_.processId();
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(unshare));
        if (unshare <= 0 || !children.open(QIODevice::ReadOnly))
            return 0;
        return children.readAll().trimmed().split(' ').first().toLongLong();
    }

    // The end of what Orca and unshare printed, for a reason when Orca did not start.
    QByteArray ReadOrcaOut() const
    {
        QFile out(Path(QStringLiteral("orca.out")));
        return out.open(QIODevice::ReadOnly) ? out.readAll().right(2000) : QByteArray();
    }

    QString StandInGone() const
    {
        if (standIn_.state() == QProcess::Running && Comm(standIn_.processId()) == "orca")
            return {};
        return QStringLiteral("the other orca beside the test has gone (%1)")
            .arg(standIn_.exitStatus() == QProcess::CrashExit
                     ? QStringLiteral("killed by a signal")
                     : QStringLiteral("exit status %1").arg(standIn_.exitCode()));
    }

    // What reached the speech server in this game, one utterance a line: the voice's language,
    // a tab, the text.
    QList<QByteArray> Utterances() const
    {
        QFile file(utterances_);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }

    // Where one game's moments lie in the transcript.
    struct TGameMarks {
        qsizetype Begin = 0;           // Enter pressed on the level choice
        qsizetype FirstQuestion = 0;   // "1. semínko ze 39" said
        qsizetype LastAnswer = 0;      // the game's last Enter pressed
        qsizetype Result = 0;          // the result said
        bool LastRight = false;
    };

    // Plays one game from the level choice on the start page to "Znovu" after the result: seed 0
    // right, questions 2 to 38 wrong with nothing given, the last right at the beginner level
    // and wrong at the advanced.
    void PlayGame(const TTopLevel& page, bool advanced, TGameMarks* marks)
    {
        const TSeedCatalogue catalogue;
        const QString level = advanced ? QStringLiteral("Pokročilý") : QStringLiteral("Začátečník");
        const QString task = advanced ? QStringLiteral("Napište název.")
                                      : QStringLiteral("Vyberte název ze seznamu.");
        const QString chosen = desktop_.Notification + QLatin1Char(' ');

        // The quiz window opens on the first question.
        marks->Begin = heard_;
        server_->PressKey(page.Id, XK_Return);
        const auto quiz =
            server_->WaitForWindow(QStringLiteral("Verdilo"), QDeadlineTimer(StartMs));
        QVERIFY(quiz);
        QVERIFY2(Hear(QStringLiteral("1. semínko ze 39. Čtyři obrázky semínka. ") + task),
                 qPrintable(Unheard()));
        marks->FirstQuestion = heard_ - 1;

        // Seed 0 comes first: answered right, by the list's first name or typed.
        const QString seed0 = Text(catalogue.Entry(0).Name);
        server_->PressKey(quiz->Id, XK_Tab);
        QVERIFY2(Hear(QStringLiteral("Název")), qPrintable(Unheard()));
        if (advanced) {
            server_->TypeText(quiz->Id, seed0);
        } else {
            server_->PressKey(quiz->Id, XK_Down);
            // The chosen name is said as it is chosen.
            QVERIFY2(Hear(seed0), qPrintable(Unheard()));
        }
        server_->PressKey(quiz->Id, XK_Return);
        QVERIFY2(Hear(QStringLiteral("Správně. 2. semínko ze 39. Čtyři obrázky semínka. ") + task),
                 qPrintable(Unheard()));

        // Questions 2 to 38 answered wrong, with nothing given: the right name and the tally.
        QStringList named{seed0};
        for (int q = 2; q < SeedCount; ++q) {
            server_->PressKey(quiz->Id, XK_Return);
            QStringList said;
            const QString tally = Errors(q - 1) +
                                  (q == 2 || q == 3 || q == 4 || q == 6 || q == 7 || q == 12 ||
                                           q == 13 || q == 14 || q == 16 || q == 17 || q >= 20
                                       ? QStringLiteral(" ze ")
                                       : QStringLiteral(" z ")) +
                                  QString::number(q) + QStringLiteral(" otázek");
            QVERIFY2(Hear(tally, &said), qPrintable(tally + QStringLiteral(": ") + Unheard()));
            QString right;
            for (std::string_view name : catalogue.ChoiceList())
                if (said.join(QLatin1Char(' ')).contains(Text(name)) && !named.contains(Text(name)))
                    right = Text(name);
            QVERIFY2(!right.isEmpty(), qPrintable(said.join(QStringLiteral(" | "))));
            named << right;
            QVERIFY2(said.join(QLatin1Char(' '))
                         .contains(tally + QStringLiteral(", správně je: ") + right +
                                   QStringLiteral(". Enterem přejdete na další semínko.")),
                     qPrintable(said.join(QStringLiteral(" | "))));
            server_->PressKey(quiz->Id, XK_Return);
            QVERIFY2(Hear(QStringLiteral("%1. semínko ze 39").arg(q + 1)), qPrintable(Unheard()));
        }
        QVERIFY2(Transcript()[heard_ - 1].contains(QStringLiteral("39. semínko ze 39, poslední")),
                 qPrintable(Transcript()[heard_ - 1]));

        int errors = SeedCount - 2;
        marks->LastRight = !advanced;
        if (advanced) {
            // The last one wrong: Enter now ends the game.
            server_->PressKey(quiz->Id, XK_Return);
            ++errors;
            QVERIFY2(Hear(Errors(errors) + QStringLiteral(" ze 39 otázek, správně je: ")),
                     qPrintable(Unheard()));
            QVERIFY2(Transcript()[heard_ - 1].contains(QStringLiteral(". Enter teď hru ukončí")),
                     qPrintable(Transcript()[heard_ - 1]));
        } else {
            // The one seed not named yet is the last: chosen in the closed list name by name,
            // each said as it is chosen, it ends the game.
            server_->PressKey(quiz->Id, XK_Tab);
            QVERIFY2(Hear(QStringLiteral("Název")), qPrintable(Unheard()));
            for (std::string_view name : catalogue.ChoiceList()) {
                server_->PressKey(quiz->Id, XK_Down);
                QVERIFY2(Hear(chosen + Text(name)), qPrintable(Unheard()));
                if (!named.contains(Text(name)))
                    break;
            }
        }
        marks->LastAnswer = heard_;
        server_->PressKey(quiz->Id, XK_Return);
        // The result with the level, and what Enter does there.
        QVERIFY2(
            Hear(QStringLiteral("%1: %2 ze 39. Enterem hrajete znovu").arg(level, Errors(errors))),
            qPrintable(Unheard()));
        marks->Result = heard_ - 1;
        QVERIFY(server_->WaitUntilGone(QStringLiteral("Verdilo"), QDeadlineTimer(StartMs)));
        server_->PressKey(page.Id, XK_Return);
        QVERIFY2(Hear(QStringLiteral("Znovu výběr obtížnosti, vybrán je ") + level),
                 qPrintable(Unheard()));
    }

    // Starts the program on an English desktop's locale (its texts are Czech all the same) and
    // waits until Orca reads its start page.
    std::optional<TTopLevel> StartProgram(TProgramRun& run)
    {
        run.Set(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        run.Set(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        run.Set(QStringLiteral("LANG"), QStringLiteral("C"));
        QString error;
        if (!run.Prepare(&error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return std::nullopt;
        }
        auto page = run.StartAndWaitFor(QStringLiteral("Start page"), StartMs, &error);
        if (!page) {
            QTest::qFail(qPrintable(error + run.Output()), __FILE__, __LINE__);
            return std::nullopt;
        }
        // Orca may still be taking leave of the program before, which can take it half a minute.
        if (!Hear(QStringLiteral("Začátečník"), nullptr, OrcaStartMs)) {
            QTest::qFail(qPrintable(Unheard()), __FILE__, __LINE__);
            return std::nullopt;
        }
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run inside a session bus: dbus-run-session");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("orca")).isEmpty(),
                 "Orca is missing; scripts/setup.sh installs it");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty(),
                 "speech-dispatcher is missing; scripts/setup.sh installs it");
        unshare_ = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        QVERIFY2(!unshare_.isEmpty(), "unshare is missing; util-linux has it");
        QVERIFY(home_.isValid());

        // Another orca of the same user, as a developer's own screen reader would be: a copy of
        // sleep, so its process name is orca.
        const QString standIn = Path(QStringLiteral("stand-in/orca"));
        QDir().mkpath(QFileInfo(standIn).path());
        QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), standIn));
        DieWithParent(standIn_);
        standIn_.start(standIn, {QStringLiteral("infinity")});
        QVERIFY2(standIn_.waitForStarted(5000), qPrintable(standIn_.errorString()));
        QVERIFY2(StandInGone().isEmpty(), qPrintable(StandInGone()));

        // Orca's own check for another orca, run where each Orca will run: it must find none.
        QProcess look;
        look.start(unshare_, Isolated(QStandardPaths::findExecutable(QStringLiteral("pgrep")),
                                      {QStringLiteral("-u"), QString::number(::getuid()),
                                       QStringLiteral("-x"), QStringLiteral("orca")}));
        QVERIFY2(look.waitForFinished(10000), "unshare did not end");
        const QByteArray lookError = look.readAllStandardError();
        QVERIFY2(look.exitCode() != 0 || lookError.isEmpty(),
                 qPrintable(QStringLiteral("Orca cannot run in a process namespace of its own "
                                           "here, so it would meet the other orca: ") +
                            QString::fromLocal8Bit(lookError)));
        QVERIFY2(look.exitCode() == 1,
                 qPrintable(QStringLiteral("a process namespace of its own still shows Orca "
                                           "another orca: ") +
                            QString::fromLocal8Bit(look.readAllStandardOutput())));

        // Orca speaks the desktop's language; the locales are compiled here, the machine's own
        // are left alone.
        QDir().mkpath(Path(QStringLiteral("locale")));
        for (const TDesktop& desktop : {CzechDesktop, EnglishDesktop}) {
            QProcess localedef;
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-i"), desktop.Locale.section(QLatin1Char('.'), 0, 0),
                             QStringLiteral("-f"), QStringLiteral("UTF-8"),
                             Path(QStringLiteral("locale/") + desktop.Locale)});
            QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                     localedef.readAllStandardError().constData());
        }

        // A speech module that writes each utterance, with its language, to a file.
        QVERIFY(Write(QStringLiteral("config/speech-dispatcher/speechd.conf"),
                      QStringLiteral("LogLevel 3\nLogDir \"%1\"\n"
                                     "AddModule \"transcript\" \"sd_generic\" \"transcript.conf\"\n"
                                     "DefaultModule transcript\n"
                                     // The module plays nothing; the server opens a device
                                     // all the same, and libao has a silent one.
                                     "AudioOutputMethod \"libao\"\n")
                          .arg(home_.path())
                          .toUtf8()));
        // Orca writes its debug file through a buffer; line by line, the test hears it at once.
        QVERIFY(Write(QStringLiteral("prefs/orca-customizations.py"),
                      "import orca.debug\n"
                      "if orca.debug.debugFile:\n"
                      "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"));

        server_ = std::make_unique<TXServer>();
        QString error;
        QVERIFY2(server_->Start(&error), qPrintable(error));
    }

    // Each game has a session bus (with its accessibility bus), an Orca and a speech server of
    // its own: once a program has gone, the next Orca on the same buses at times never started.
    void init()
    {
        QFETCH(QString, program);
        QFETCH(bool, englishDesktop);
        QFETCH(bool, czechVoiceForProgram);
        ++games_;
        desktop_ = englishDesktop ? EnglishDesktop : CzechDesktop;
        // A speech module that writes each utterance, with its language, to the game's file.
        utterances_ = Path(QStringLiteral("utterances-%1.txt").arg(games_));
        QVERIFY(Write(QStringLiteral("config/speech-dispatcher/modules/transcript.conf"),
                      QStringLiteral("GenericExecuteSynth \"printf '%s\\\\t%s\\\\n' "
                                     "'$LANGUAGE' \\'$DATA\\' >> '%1'\"\n"
                                     "GenericLanguage \"cs\" \"cs\" \"utf-8\"\n"
                                     "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                                     "AddVoice \"cs\" \"MALE1\" \"cs\"\n"
                                     "AddVoice \"en\" \"MALE1\" \"en\"\n")
                          .arg(utterances_)
                          .toUtf8()));
        // Orca's settings for the program by its name on the bus, as the guide has a teacher
        // make them, or none.
        QDir(Path(QStringLiteral("prefs/app-settings"))).removeRecursively();
        if (czechVoiceForProgram)
            QVERIFY(Write(
                QStringLiteral("prefs/app-settings/%1.conf").arg(QFileInfo(program).fileName()),
                CzechVoiceForProgram));
        bus_.setProgram(QStringLiteral("dbus-daemon"));
        bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        DieWithParent(bus_);
        bus_.start();
        QVERIFY2(bus_.waitForStarted(10000), qPrintable(bus_.errorString()));
        while (!bus_.canReadLine() && bus_.waitForReadyRead(10000)) {
        }
        busAddress_ = QString::fromUtf8(bus_.readLine().trimmed());
        QVERIFY2(!busAddress_.isEmpty(), "the session bus gave no address");
        debug_ = Path(QStringLiteral("orca-%1.debug").arg(games_));
        // A speech server of the game's own, too, spawned by Orca into this folder.
        runtime_ = Path(QStringLiteral("runtime-%1").arg(games_));
        QDir().mkpath(runtime_);
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        heard_ = 0;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XAUTHORITY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), server_->DisplayName());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        env.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), Path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        env.insert(QStringLiteral("LOCPATH"), Path(QStringLiteral("locale")));
        env.insert(QStringLiteral("LANG"), desktop_.Locale);
        orca_.setProcessEnvironment(env);
        orca_.setProcessChannelMode(QProcess::MergedChannels);
        orca_.setStandardOutputFile(Path(QStringLiteral("orca.out")), QIODevice::Append);
        DieWithParent(orca_);
        // Without a braille display, connecting to one can hang Orca for good. Never --replace:
        // it would kill whatever it finds.
        orca_.start(unshare_, Isolated(QStandardPaths::findExecutable(QStringLiteral("orca")),
                                       {QStringLiteral("--debug-file"), debug_,
                                        QStringLiteral("-u"), Path(QStringLiteral("prefs")),
                                        QStringLiteral("--disable"), QStringLiteral("braille")}));
        QVERIFY2(orca_.waitForStarted(10000), qPrintable(orca_.errorString()));
        QVERIFY2(Hear(desktop_.ScreenReaderOn, nullptr, OrcaStartMs),
                 qPrintable(QStringLiteral("Orca did not start speaking: ") +
                            QString::fromLocal8Bit(ReadOrcaOut())));
    }

    void cleanup()
    {
        // Orca takes its speech server and everything else in its namespace with it. unshare
        // passes on no signal; when it is killed, it kills Orca.
        if (orca_.state() != QProcess::NotRunning) {
            if (const qint64 orca = OrcaPid(); Comm(orca) == "orca")
                ::kill(pid_t(orca), SIGTERM);
            if (!orca_.waitForFinished(5000))
                orca_.kill();
            orca_.waitForFinished(3000);
        }
        if (bus_.state() != QProcess::NotRunning) {
            bus_.terminate();
            bus_.waitForFinished(3000);
        }
        transcripts_ << QStringLiteral("== ") + QString::fromLatin1(QTest::currentDataTag())
                     << Transcript();
        QVERIFY2(StandInGone().isEmpty(), qPrintable(StandInGone()));
    }

    void cleanupTestCase()
    {
        // What Orca said stays beside the test for whoever reads the result.
        QFile out(QStringLiteral("orca-transcript.txt"));
        if (out.open(QIODevice::WriteOnly))
            out.write(transcripts_.join(QLatin1Char('\n')).toUtf8());
        server_.reset();
        QVERIFY2(StandInGone().isEmpty(), qPrintable(StandInGone()));
        standIn_.terminate();
        QVERIFY(standIn_.waitForFinished(3000));
    }

    void aWholeGameIsHeardInCzech_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("englishDesktop");
        QTest::addColumn<bool>("czechVoiceForProgram");
        QTest::addColumn<int>("games");
        QTest::newRow("themed, beginner, two games")
            << Themed.Program << false << false << false << 2;
        QTest::newRow("themed, advanced") << Themed.Program << true << false << false << 1;
        QTest::newRow("plain, beginner") << Plain.Program << false << false << false << 1;
        QTest::newRow("plain, advanced, two games") << Plain.Program << true << false << false << 2;
        // On an English desktop Orca speaks with the voice of its own language, whatever the
        // program declares; the guide has the teacher give the program a Czech voice in Orca.
        QTest::newRow("themed, beginner, English desktop, Czech voice for the program")
            << Themed.Program << false << true << true << 1;
        QTest::newRow("plain, advanced, English desktop, Czech voice for the program")
            << Plain.Program << true << true << true << 1;
    }
    void aWholeGameIsHeardInCzech()
    {
        QFETCH(QString, program);
        QFETCH(bool, advanced);
        QFETCH(int, games);
        const qsizetype first = heard_;

        TProgramRun run(program, *server_);
        const auto page = StartProgram(run);
        if (!page)
            return;
        if (advanced) {
            server_->PressKey(page->Id, XK_Down);
            QVERIFY2(Hear(QStringLiteral("Pokročilý")), qPrintable(Unheard()));
        }
        QList<TGameMarks> marks(games);
        for (TGameMarks& game : marks) {
            PlayGame(*page, advanced, &game);
            if (QTest::currentTestFailed())
                return;
        }

        // The moments a pupil hears once, or not at all, in each game.
        const QStringList said = Transcript();
        struct TMoment {
            QString Name;
            qsizetype From, To;   // utterances, both ends included
            QString Text;
            int Times;
        };
        QList<TMoment> moments;
        for (qsizetype g = 0; g < marks.size(); ++g) {
            const TGameMarks& m = marks[g];
            const QString game = QStringLiteral("game %1: ").arg(g + 1);
            moments += {
                {game + QStringLiteral("the first question, nothing of the game before"), m.Begin,
                 m.FirstQuestion, QStringLiteral("semínko"), 1},
                {game + QStringLiteral("no chosen name of the game before"), m.Begin,
                 m.FirstQuestion, desktop_.Notification, 0},
                {game + QStringLiteral("no level choice of the game before at the result"),
                 m.LastAnswer, m.Result, QStringLiteral("Znovu výběr obtížnosti"), 0},
                {game + QStringLiteral("\"Správně\" before the result when the last was right"),
                 m.Result, m.Result, QStringLiteral("Správně. "), m.LastRight ? 1 : 0},
            };
        }
        for (const TMoment& moment : moments) {
            const QStringList part = said.mid(moment.From, moment.To + 1 - moment.From);
            const auto times = std::count_if(part.begin(), part.end(), [&](const QString& s) {
                return s.contains(moment.Text);
            });
            QVERIFY2(times == moment.Times, qPrintable(moment.Name + QStringLiteral(": ") +
                                                       part.join(QStringLiteral(" | "))));
        }

        // Nothing English besides the fixed captions where Orca itself speaks Czech.
        if (desktop_.Locale == CzechDesktop.Locale)
            for (QString line : said.mid(first, heard_ - first)) {
                for (const QString& caption : FixedCaptions)
                    line.remove(caption);
                for (const QString& word : line.split(
                         QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
                    QVERIFY2(!EnglishWords.contains(word.toLower()), qPrintable(line));
            }
        // Every utterance of the program's Czech texts in a Czech voice, on either desktop.
        int czech = 0;
        for (const QByteArray& line : Utterances())
            if (line.contains("semínko")) {
                QVERIFY2(line.startsWith("cs\t"), line.constData());
                ++czech;
            }
        // On a busy machine an utterance that Orca cuts short can go before the module writes
        // it down; most questions reach it all the same.
        QVERIFY2(czech >= games * SeedCount / 2, qPrintable(QString::number(czech)));

        QVERIFY(server_->RequestClose(page->Id));
        QString error;
        QVERIFY2(run.EndsCleanly(StartMs, &error), qPrintable(error));
    }

    // Nothing the program sends reaches Orca's choice of voice: the program declares Czech
    // (its locale on the bus), yet an English Orca without settings for it reads its Czech in
    // the English voice. Should this fail, Orca has learnt to follow the program, and the
    // guide's steps for a Czech voice are no longer needed.
    void anEnglishOrcaReadsTheProgramInItsOwnVoice_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("englishDesktop");
        QTest::addColumn<bool>("czechVoiceForProgram");
        QTest::newRow("themed") << Themed.Program << true << false;
        QTest::newRow("plain") << Plain.Program << true << false;
    }
    void anEnglishOrcaReadsTheProgramInItsOwnVoice()
    {
        QFETCH(QString, program);
        TProgramRun run(program, *server_);
        const auto page = StartProgram(run);
        if (!page)
            return;
        server_->PressKey(page->Id, XK_Return);
        QVERIFY2(Hear(QStringLiteral("1. semínko ze 39")), qPrintable(Unheard()));
        QDeadlineTimer deadline(SayMs);
        QByteArray sent;
        while (sent.isEmpty() && !deadline.hasExpired()) {
            for (const QByteArray& line : Utterances())
                // The module gets a sentence at a time: "1.", " semínko ze 39." …
                if (line.contains("semínko ze 39"))
                    sent = line;
            QTest::qWait(20);
        }
        QVERIFY2(sent.startsWith("en\t"), sent.constData());

        QVERIFY(server_->RequestClose(page->Id));
        QString error;
        QVERIFY2(run.EndsCleanly(StartMs, &error), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestOrca)
#include "tst_orca.moc"
