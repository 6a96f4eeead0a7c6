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

#include <csignal>
#include <memory>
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
    QString debug_;     // this game's Orca debug file
    QString runtime_;   // this game's runtime folder, where its speech server lives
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

        // Orca speaks Czech; the locale is compiled here, the machine's own are left alone.
        QDir().mkpath(Path(QStringLiteral("locale")));
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("cs_CZ"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), Path(QStringLiteral("locale/cs_CZ.UTF-8"))});
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 localedef.readAllStandardError().constData());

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
        QVERIFY(Write(QStringLiteral("config/speech-dispatcher/modules/transcript.conf"),
                      QStringLiteral("GenericExecuteSynth \"printf '%s\\\\t%s\\\\n' "
                                     "'$LANGUAGE' \\'$DATA\\' >> '%1'\"\n"
                                     "GenericLanguage \"cs\" \"cs\" \"utf-8\"\n"
                                     "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                                     "AddVoice \"cs\" \"MALE1\" \"cs\"\n"
                                     "AddVoice \"en\" \"MALE1\" \"en\"\n")
                          .arg(Path(QStringLiteral("utterances.txt")))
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
        ++games_;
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
        env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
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
        QVERIFY2(Hear(QStringLiteral("Čtečka obrazovky zapnuta"), nullptr, OrcaStartMs),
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
        QTest::newRow("themed, beginner") << Themed.Program << false;
        QTest::newRow("themed, advanced") << Themed.Program << true;
        QTest::newRow("plain, beginner") << Plain.Program << false;
        QTest::newRow("plain, advanced") << Plain.Program << true;
    }
    void aWholeGameIsHeardInCzech()
    {
        QFETCH(QString, program);
        QFETCH(bool, advanced);
        const TSeedCatalogue catalogue;
        const QString level = advanced ? QStringLiteral("Pokročilý") : QStringLiteral("Začátečník");
        const QString task = advanced ? QStringLiteral("Napište název.")
                                      : QStringLiteral("Vyberte název ze seznamu.");
        const qsizetype first = heard_;

        // An English desktop: the program's texts are Czech all the same.
        TProgramRun run(program, *server_);
        run.Set(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        run.Set(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        run.Set(QStringLiteral("LANG"), QStringLiteral("C"));
        QString error;
        QVERIFY2(run.Prepare(&error), qPrintable(error));
        const auto page = run.StartAndWaitFor(QStringLiteral("Start page"), StartMs, &error);
        QVERIFY2(page, qPrintable(error + run.Output()));
        // Orca may still be taking leave of the program before, which can take it half a minute.
        QVERIFY2(Hear(QStringLiteral("Začátečník"), nullptr, OrcaStartMs), qPrintable(Unheard()));
        if (advanced) {
            server_->PressKey(page->Id, XK_Down);
            QVERIFY2(Hear(QStringLiteral("Pokročilý")), qPrintable(Unheard()));
        }

        // The quiz window opens on the first question.
        server_->PressKey(page->Id, XK_Return);
        const auto quiz =
            server_->WaitForWindow(QStringLiteral("Verdilo"), QDeadlineTimer(StartMs));
        QVERIFY(quiz);
        QVERIFY2(Hear(QStringLiteral("1. semínko ze 39. Čtyři obrázky semínka. ") + task),
                 qPrintable(Unheard()));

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
        if (advanced) {
            // The last one wrong: Enter now ends the game.
            server_->PressKey(quiz->Id, XK_Return);
            ++errors;
            QVERIFY2(Hear(Errors(errors) + QStringLiteral(" ze 39 otázek, správně je: ")),
                     qPrintable(Unheard()));
            QVERIFY2(Transcript()[heard_ - 1].contains(QStringLiteral(". Enter teď hru ukončí")),
                     qPrintable(Transcript()[heard_ - 1]));
            server_->PressKey(quiz->Id, XK_Return);
        } else {
            // The one seed not named yet is the last: chosen in the closed list name by name,
            // each said as it is chosen, it ends the game.
            server_->PressKey(quiz->Id, XK_Tab);
            QVERIFY2(Hear(QStringLiteral("Název")), qPrintable(Unheard()));
            for (std::string_view name : catalogue.ChoiceList()) {
                server_->PressKey(quiz->Id, XK_Down);
                QVERIFY2(Hear(QStringLiteral("oznámení ") + Text(name)), qPrintable(Unheard()));
                if (!named.contains(Text(name)))
                    break;
            }
            server_->PressKey(quiz->Id, XK_Return);
        }
        // The result with the level, and what Enter does there.
        QVERIFY2(
            Hear(QStringLiteral("%1: %2 ze 39. Enterem hrajete znovu").arg(level, Errors(errors))),
            qPrintable(Unheard()));
        QVERIFY(server_->WaitUntilGone(QStringLiteral("Verdilo"), QDeadlineTimer(StartMs)));
        server_->PressKey(page->Id, XK_Return);
        QVERIFY2(Hear(QStringLiteral("Znovu výběr obtížnosti, vybrán je ") + level),
                 qPrintable(Unheard()));

        // Nothing English besides the fixed captions, and every utterance in a Czech voice.
        QStringList game = Transcript().mid(first, heard_ - first);
        for (QString said : game) {
            for (const QString& caption : FixedCaptions)
                said.remove(caption);
            for (const QString& word :
                 said.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
                QVERIFY2(!EnglishWords.contains(word.toLower()), qPrintable(said));
        }
        QFile utterances(Path(QStringLiteral("utterances.txt")));
        QVERIFY(utterances.open(QIODevice::ReadOnly));
        int czech = 0;
        for (const QByteArray& line : utterances.readAll().split('\n'))
            if (line.contains("semínko")) {
                QVERIFY2(line.startsWith("cs\t"), line.constData());
                ++czech;
            }
        // On a busy machine an utterance that Orca cuts short can go before the module writes
        // it down; most questions reach it all the same.
        QVERIFY2(czech >= SeedCount / 2, qPrintable(QString::number(czech)));

        QVERIFY(server_->RequestClose(page->Id));
        QVERIFY2(run.EndsCleanly(StartMs, &error), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestOrca)
#include "tst_orca.moc"
