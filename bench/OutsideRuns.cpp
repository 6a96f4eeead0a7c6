#include "OutsideRuns.h"

#include "BenchCommon.h"
#include "BenchPictures.h"
#include "FullDecode.h"
#include "ProgramRun.h"
#include "SeedCatalogue.h"
#include "ThemedLayout.h"
#include "XServer.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QRegion>

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const QString StartPage = QStringLiteral("Start page");
const QString QuizWindow = QStringLiteral("Verdilo");
const QString LabelWindow = QStringLiteral("Label");

constexpr int StartMs = 20000;
constexpr int StepMs = 10000;
// A window shows its final picture once its pixels have stayed the same this long.
constexpr int64_t SettleNs = 300'000'000;
// Between two looks at the screen: often enough to place a change within about a
// millisecond, seldom enough to leave the program and the server their share of the cores.
constexpr useconds_t PollUs = 1000;

void Progress(const std::string& text)
{
    std::cerr << "  " << text << std::endl;
}

void Check(bool ok, const QString& error)
{
    if (!ok)
        throw std::runtime_error(error.toStdString());
}

// --- start-up ------------------------------------------------------------------------------

struct TPainted {
    TTopLevel Window;
    int64_t MappedNs = 0;    // when the server reported the window mapped
    int64_t PaintedNs = 0;   // the first look at the screen that found it no longer blank
    int64_t SettledNs = 0;   // the first look that showed its final picture
    QImage Picture;
};

// Waits for the window to be mapped, then looks at its pixels until they are no longer one
// colour (the blank window) and until they have stayed the same for a while. Qt puts a whole
// window's paint on screen at once, so a band of it tells when the window is painted.
TPainted WaitPainted(const TXServer& server, const QString& title)
{
    TPainted result;
    const auto window = server.WaitForMap(title, QDeadlineTimer(StartMs));
    Check(bool(window), QStringLiteral("no window titled \"%1\" was mapped").arg(title));
    result.Window = *window;
    result.MappedNs = MonotonicNs();
    const QDeadlineTimer deadline(StartMs);
    int64_t changedNs = result.MappedNs;
    // Only a band of the top rows is read each time, so that looking often costs the server
    // little; the band holds text or a picture in every window measured here.
    const QRect band(0, 0, window->Geometry.width(), std::min(32, window->Geometry.height()));
    for (;;) {
        QImage picture = server.Grab(window->Id, band);
        const int64_t now = MonotonicNs();
        if (picture != result.Picture) {
            if (!result.PaintedNs && !picture.isNull() && !IsOneColour(picture))
                result.PaintedNs = now;
            result.Picture = std::move(picture);
            result.SettledNs = changedNs = now;
        } else if (!result.Picture.isNull() && !IsOneColour(result.Picture) &&
                   now - changedNs >= SettleNs) {
            return result;
        }
        Check(!deadline.hasExpired(), QStringLiteral("\"%1\" was never painted").arg(title));
        usleep(PollUs);
    }
}

struct TStarted {
    double Ms = 0;          // from the start to the window no longer blank
    double MappedMs = 0;    // from the start to the window's map
    double SettledMs = 0;   // from the start to its final picture
    double HwmMiB = 0;      // peak resident memory once painted
};

TStarted StartAndPaint(const TXServer& server, const QString& program, const QString& title)
{
    TProgramRun run(program, server);
    QString error;
    Check(run.Prepare(&error), error);
    server.WatchMaps();
    const int64_t start = MonotonicNs();
    Check(run.Start(&error), error);
    const TPainted painted = WaitPainted(server, title);
    TStarted started;
    started.Ms = double(painted.PaintedNs - start) / 1e6;
    started.MappedMs = double(painted.MappedNs - start) / 1e6;
    started.SettledMs = double(painted.SettledNs - start) / 1e6;
    started.HwmMiB = double(ProcStatusBytes(run.Pid(), "VmHWM")) / MiB;
    run.Kill();
    Check(server.WaitUntilGone(title, QDeadlineTimer(StepMs)),
          QStringLiteral("\"%1\" stayed on screen after its program ended").arg(title));
    return started;
}

// --- the quiz window's slots ---------------------------------------------------------------

// Where each slot's picture can be seen in the themed quiz window: its rectangle less every
// control laid over it (Image1 lies over Image3, the wrong-answer panel over pictures), so a
// change there is a change of that slot's picture alone.
std::array<QRect, 4> SlotSpots()
{
    const TFormSpec& form = ThemedEdition().QuizWindow;
    std::array<QRect, 4> spots;
    for (int slot = 0; slot < 4; ++slot) {
        const std::string name = ControlNameOf(PictureSlots[size_t(slot)]);
        QRegion visible;
        bool found = false;
        for (const TControlSpec& control : form.Controls) {
            const QRect rect(control.Left, control.Top, control.Width, control.Height);
            if (control.Name == name) {
                visible = QRegion(rect);
                found = true;
            } else if (found && control.Parent.empty()) {
                visible -= QRegion(rect);
            }
        }
        Check(found,
              QStringLiteral("the themed layout has no %1").arg(QString::fromStdString(name)));
        for (const QRect& part : visible)
            if (part.width() * part.height() >
                spots[size_t(slot)].width() * spots[size_t(slot)].height())
                spots[size_t(slot)] = part;
        Check(!spots[size_t(slot)].isEmpty(),
              QStringLiteral("%1 is covered whole").arg(QString::fromStdString(name)));
    }
    return spots;
}

// --- files the program opens ---------------------------------------------------------------

// Which picture files a program opens, from the kernel's file events on the picture folder.
class TOpenWatch {
public:
    explicit TOpenWatch(const std::string& folder)
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        Check(fd_ >= 0, QStringLiteral("inotify is not available"));
        const std::string prefix = std::string(PictureFolder) + "/";
        Add(folder, prefix);
        for (const char* sub : {"0", "1", "2", "3"})
            Add(folder + "/" + sub, prefix + sub + "/");
    }
    ~TOpenWatch() { close(fd_); }
    TOpenWatch(const TOpenWatch&) = delete;
    TOpenWatch& operator=(const TOpenWatch&) = delete;

    // Forgets the files opened so far.
    void Drain()
    {
        Read(&pending_);
        pending_.clear();
    }

    // The four files of the next question, slot by slot, as the catalogue names them
    // ("obr/3/12.jpg"): the first file opened in each slot's folder after NEXT. The program also
    // reads the question after it ahead, but only once this one's files are loaded; what it read
    // ahead of this one before NEXT names the same files. The placeholder of slots 1 and 2 is
    // opened twice in a row, which the kernel folds into one event: it stands for both.
    TPicturePaths NextQuestion()
    {
        const TPicturePaths placeholders = TSeedCatalogue().PicturePaths(21);
        TPicturePaths opened;
        const QDeadlineTimer deadline(StepMs);
        size_t used = 0;
        for (;;) {
            for (; used < pending_.size(); ++used) {
                const std::string& path = pending_[used];
                for (TPictureSlot slot : PictureSlots) {
                    const std::string folder =
                        std::string(PictureFolder) + "/" + std::string(FolderOf(slot)) + "/";
                    const bool own = path.compare(0, folder.size(), folder) == 0;
                    if (opened[slot].empty() && (own || path == placeholders[slot]))
                        opened[slot] = path;
                }
            }
            if (std::all_of(opened.begin(), opened.end(),
                            [](const std::string& p) { return !p.empty(); }))
                break;
            pollfd watch{fd_, POLLIN, 0};
            poll(&watch, 1, 50);
            Read(&pending_);
            Check(!deadline.hasExpired(), QStringLiteral("the program opened no pictures"));
        }
        pending_.clear();
        return opened;
    }

private:
    void Add(const std::string& folder, const std::string& prefix)
    {
        const int wd = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        Check(wd >= 0, QStringLiteral("cannot watch %1").arg(QString::fromStdString(folder)));
        prefixes_[wd] = prefix;
    }

    void Read(std::vector<std::string>* into)
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return;   // EAGAIN: nothing more for now
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    into->push_back(prefixes_[event->wd] + event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int fd_ = -1;
    std::map<int, std::string> prefixes_;
    std::vector<std::string> pending_;
};

// --- one whole game --------------------------------------------------------------------------

struct TGameFigures {
    TSamples Question, Floor, QuestionCpu;
    int Untimed = 0;      // questions on which a slot kept its file (placeholders)
    double PeakMiB = 0;   // VmHWM on the result view, the whole game behind it
};

std::array<QImage, 4> GrabSpots(const TXServer& server, TXWindow window,
                                const std::array<QRect, 4>& spots)
{
    std::array<QImage, 4> pictures;
    for (size_t slot = 0; slot < 4; ++slot)
        pictures[slot] = server.Grab(window, spots[slot]);
    return pictures;
}

// Until the window's pixels differ from before and have then stayed the same for a while.
void WaitChangedAndSettled(const TXServer& server, TXWindow window, const QImage& before)
{
    const QDeadlineTimer deadline(StepMs);
    QImage last = before;
    int64_t changedNs = 0;
    for (;;) {
        QImage now = server.Grab(window);
        const int64_t at = MonotonicNs();
        if (now != last) {
            last = std::move(now);
            changedNs = at;
        } else if (changedNs && at - changedNs >= SettleNs / 3) {
            return;
        }
        Check(!deadline.hasExpired(), QStringLiteral("the quiz window did not change"));
        usleep(PollUs);
    }
}

// A pupil's pauses: before each answer once the question is on screen, and on the wrong-answer
// panel before NEXT; none at all is NEXT pressed at once.
struct TPause {
    int AnswerMs = 0;
    int PanelMs = 0;
};

// Plays one game of the themed program on the picture folder, every answer wrong (nothing is
// chosen in the list), so each question is Enter for the answer and Enter for NEXT, each after
// the pupil's pause. Each NEXT
// is timed from the key press to the first look at the screen that shows new pixels in all
// four slots; the floor, libjpeg decoding the same four files at full size in this process,
// runs once the window has settled after it, on the files the program has just read. A
// question on which a slot keeps its file (the same placeholder twice in a row) is not timed.
TGameFigures PlayGame(const TXServer& server, const QString& program, const std::string& pictures,
                      TPause pause)
{
    TGameFigures figures;
    TProgramRun run(program, server);
    QString error;
    Check(run.Prepare(QString::fromStdString(pictures), &error), error);
    TOpenWatch opens(pictures);
    server.WatchMaps();
    Check(run.Start(&error), error);
    const TPainted page = WaitPainted(server, StartPage);
    server.PressKeyAtOnce(page.Window.Id, XK_Return);
    const TPainted quiz = WaitPainted(server, QuizWindow);
    const TXWindow window = quiz.Window.Id;
    const std::array<QRect, 4> spots = SlotSpots();
    // While timing, one row through the middle of each spot is read each time: a new picture
    // changes it, and reading it costs the server little. The whole spots are checked after.
    std::array<QRect, 4> rows;
    for (size_t slot = 0; slot < 4; ++slot)
        rows[slot] = QRect(spots[slot].left(), spots[slot].center().y(), spots[slot].width(), 1);

    const TSeedCatalogue catalogue;
    TPicturePaths shown = catalogue.PicturePaths(0);
    std::vector<TQuestionFiles> later;
    const auto full = [&](const TPicturePaths& paths) {
        TQuestionFiles files;
        for (TPictureSlot slot : PictureSlots)
            files[slot] = pictures + "/" + paths[slot].substr(PictureFolder.size() + 1);
        return files;
    };
    for (int question = 1; question <= TSeedCatalogue::Count; ++question) {
        // The wrong answer: the panel with the right name comes up.
        usleep(useconds_t(pause.AnswerMs) * 1000);
        const QImage asked = server.Grab(window);
        server.PressKeyAtOnce(window, XK_Return);
        if (pause.PanelMs > 0)
            WaitChangedAndSettled(server, window, asked);
        if (question == TSeedCatalogue::Count) {
            if (pause.PanelMs == 0)
                WaitChangedAndSettled(server, window, asked);
            break;
        }
        usleep(useconds_t(pause.PanelMs) * 1000);

        // NEXT: the new seed's four pictures.
        opens.Drain();
        const std::array<QImage, 4> before = GrabSpots(server, window, spots);
        const std::array<QImage, 4> beforeRows = GrabSpots(server, window, rows);
        const double cpuBefore = ProcCpuMs(run.Pid());
        const int64_t start = MonotonicNs();
        server.PressKeyAtOnce(window, XK_Return);
        const TPicturePaths opened = opens.NextQuestion();
        std::array<bool, 4> changes{};
        bool allChange = true;
        for (size_t slot = 0; slot < 4; ++slot) {
            changes[slot] = opened[PictureSlots[slot]] != shown[PictureSlots[slot]];
            allChange = allChange && changes[slot];
        }
        const QDeadlineTimer deadline(StepMs);
        int64_t paintedNs = 0;
        for (std::array<bool, 4> done{}; !paintedNs;) {
            bool all = true;
            for (size_t slot = 0; slot < 4; ++slot) {
                if (changes[slot] && !done[slot])
                    done[slot] = server.Grab(window, rows[slot]) != beforeRows[slot];
                all = all && (done[slot] || !changes[slot]);
            }
            if (all)
                paintedNs = MonotonicNs();
            else {
                Check(!deadline.hasExpired(), QStringLiteral("the new pictures never showed"));
                usleep(PollUs);
            }
        }
        const double cpu = ProcCpuMs(run.Pid()) - cpuBefore;
        if (pause.AnswerMs > 0)
            WaitChangedAndSettled(server, window, QImage());
        const std::array<QImage, 4> after = GrabSpots(server, window, spots);
        for (size_t slot = 0; slot < 4; ++slot)
            Check(!changes[slot] || after[slot] != before[slot],
                  QStringLiteral("slot %1 changed on one row but not as a whole").arg(slot + 1));
        shown = opened;
        if (!allChange) {
            ++figures.Untimed;
            continue;
        }
        figures.Question.Add(double(paintedNs - start) / 1e6);
        figures.QuestionCpu.Add(cpu);
        // Without a pause the floor waits for the game's end: run here it would give the
        // program time to work ahead.
        if (pause.AnswerMs > 0)
            figures.Floor.Add(FullDecodeMs(full(opened)));
        else
            later.push_back(full(opened));
    }
    for (const TQuestionFiles& files : later)
        figures.Floor.Add(FullDecodeMs(files));
    // The last Enter of the game: the result view.
    server.WatchMaps();
    server.PressKeyAtOnce(window, XK_Return);
    WaitPainted(server, StartPage);
    figures.PeakMiB = double(ProcStatusBytes(run.Pid(), "VmHWM")) / MiB;
    run.Kill();
    Check(server.WaitUntilGone(StartPage, QDeadlineTimer(StepMs)),
          QStringLiteral("the start page stayed after its program ended"));
    return figures;
}

std::string Goal(bool met)
{
    return met ? "met" : "MISSED";
}

// "0,1" -> the bench, the X server and the program it starts run on those cores only.
void PinToCores(const std::string& list)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::stringstream in(list);
    for (std::string core; std::getline(in, core, ',');)
        CPU_SET(std::stoi(core), &set);
    Check(sched_setaffinity(0, sizeof set, &set) == 0, QStringLiteral("cannot pin to the cores"));
}

// A game to play: the photographs' size, the pupil's pause before each answer (half of it on
// the panel), and the goal for the next question as a share of a full decode.
struct TGamePlan {
    QSize Size;
    int PauseMs;
    double Goal;
};

// "2400x1800:800,4032x3024:800,2400x1800:0"; a pause goes with the goal of its size, no pause
// with that of NEXT pressed at once.
std::vector<TGamePlan> GamePlans(const std::string& list)
{
    std::vector<TGamePlan> plans;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        int w = 0, h = 0, pause = 0;
        Check(std::sscanf(item.c_str(), "%dx%d:%d", &w, &h, &pause) == 3,
              QStringLiteral("a game is WxH:PAUSE_MS"));
        const double goal = pause == 0 ? 0.5 : w >= 4000 ? 0.05 : 0.15;
        plans.push_back({{w, h}, pause, goal});
    }
    return plans;
}

}   // namespace

int Outside(const std::vector<std::string>& args)
{
    const int startupRuns = IntOption(args, "--startup-runs", 15);
    const int games = IntOption(args, "--games", 2);
    const std::string cache = fs::absolute(TextOption(args, "--cache", "bench-pictures")).string();
    const std::string cores = TextOption(args, "--cores", "");
    const std::string tag = cores.empty() ? std::string() : "_cores_" + cores;
    if (!cores.empty())
        PinToCores(cores);
    const std::vector<TGamePlan> plans =
        GamePlans(TextOption(args, "--plays", "2400x1800:800,4032x3024:800,2400x1800:0"));

    TXServer server;
    QString error;
    Check(server.Start(&error), error);
    Progress("Xvfb on " + server.DisplayName().toStdString());

    // Start-up: the themed program beside the bundled pictures against a window with one label,
    // started the same way, in turns. One unrecorded start of each fills the caches.
    const QString quiz = QStringLiteral(SEEDQUIZ_THEMED_PROGRAM);
    const QString label = QStringLiteral(SEEDQUIZ_LABEL_PROGRAM);
    if (startupRuns > 0) {
        StartAndPaint(server, quiz, StartPage);
        StartAndPaint(server, label, LabelWindow);
    }
    TSamples quizMs, labelMs, quizMapped, labelMapped, quizSettled, labelSettled, quizHwm, labelHwm;
    for (int r = 0; r < startupRuns; ++r) {
        for (int i = 0; i < 2; ++i) {
            if ((r + i) % 2 == 0) {
                const TStarted s = StartAndPaint(server, quiz, StartPage);
                quizMs.Add(s.Ms);
                quizMapped.Add(s.MappedMs);
                quizSettled.Add(s.SettledMs);
                quizHwm.Add(s.HwmMiB);
            } else {
                const TStarted s = StartAndPaint(server, label, LabelWindow);
                labelMs.Add(s.Ms);
                labelMapped.Add(s.MappedMs);
                labelSettled.Add(s.SettledMs);
                labelHwm.Add(s.HwmMiB);
            }
        }
    }
    Progress("start-up done, " + std::to_string(startupRuns) + " runs each");

    // Next question and memory, on folders of camera-sized photographs.
    struct TSize {
        TGamePlan Plan;
        QSize Size;
        double Goal;
        TGameFigures Figures;
        std::string Name;
    };
    std::vector<TSize> sizes;
    for (const TGamePlan& plan : plans)
        sizes.push_back(
            {plan,
             plan.Size,
             plan.Goal,
             {},
             std::to_string(plan.Size.width()) + "x" + std::to_string(plan.Size.height()) +
                 (plan.PauseMs ? "_pause_" + std::to_string(plan.PauseMs) : "_at_once") + tag});
    TSamples peakLarge;
    for (TSize& s : sizes) {
        const std::string name = s.Name;
        Progress("writing a folder of " + name + " photographs under " + cache);
        const std::string folder = OwnPhotographFolder(cache, s.Size);
        const TPause pause{s.Plan.PauseMs, s.Plan.PauseMs / 2};
        for (int g = 0; g < games; ++g) {
            Progress("a whole game on " + name + " photographs, " + std::to_string(g + 1) + " of " +
                     std::to_string(games));
            TGameFigures game = PlayGame(server, quiz, folder, pause);
            for (double v : game.Question.Values)
                s.Figures.Question.Add(v);
            for (double v : game.Floor.Values)
                s.Figures.Floor.Add(v);
            for (double v : game.QuestionCpu.Values)
                s.Figures.QuestionCpu.Add(v);
            s.Figures.Untimed += game.Untimed;
            if (s.Size.width() >= 4000 && s.Plan.PauseMs > 0)
                peakLarge.Add(game.PeakMiB);
        }
    }

    if (startupRuns > 0) {
        std::cout << "startup_steps median: mapped after " << Fixed(quizMapped.Median(), 1)
                  << " vs " << Fixed(labelMapped.Median(), 1) << " ms, painted "
                  << Fixed(quizMs.Median() - quizMapped.Median(), 1) << " vs "
                  << Fixed(labelMs.Median() - labelMapped.Median(), 1)
                  << " ms later, final picture after " << Fixed(quizSettled.Median(), 1) << " vs "
                  << Fixed(labelSettled.Median(), 1) << " ms; peak resident once painted "
                  << Fixed(quizHwm.Median(), 1) << " vs " << Fixed(labelHwm.Median(), 1) << " MiB"
                  << std::endl;
        std::cout << RatioLine("startup_ratio", quizMs, labelMs, "seedquiz", "label window", "ms",
                               "spawn to start page painted on Xvfb")
                  << std::endl;
    }
    for (const TSize& s : sizes) {
        const std::string& name = s.Name;
        std::cout << "next_question_steps_" << name << " median: program cpu "
                  << Fixed(s.Figures.QuestionCpu.Median(), 0) << " ms per question; "
                  << s.Figures.Untimed
                  << " questions untimed (a placeholder in a slot on two in a row)" << std::endl;
        std::cout << RatioLine("next_question_ratio_" + name, s.Figures.Question, s.Figures.Floor,
                               "question", "full decode", "ms",
                               "Enter on NEXT to four new pictures on screen")
                  << std::endl;
    }
    if (startupRuns > 0 && peakLarge.Count() > 0)
        std::cout << RatioLine("memory_ratio", peakLarge, labelHwm, "game peak", "label window",
                               "MiB",
                               "whole game on camera photographs; over the label window by " +
                                   Fixed(peakLarge.Median() - labelHwm.Median(), 1) + " MiB median")
                  << std::endl;

    std::cout << "\n== goals (medians)" << std::endl;
    if (startupRuns > 0) {
        const double startup = quizMs.Median() / labelMs.Median();
        std::cout << "goal start-up <= 1.05 x label window: " << Fixed(startup, 2) << " "
                  << Goal(startup <= 1.05) << std::endl;
    }
    for (const TSize& s : sizes) {
        const double ratio = s.Figures.Question.Median() / s.Figures.Floor.Median();
        std::cout << "goal next question " << s.Name << " <= " << Fixed(s.Goal, 2)
                  << " x full decode: " << Fixed(ratio, 3) << " " << Goal(ratio <= s.Goal)
                  << std::endl;
    }
    // Before the pictures were decoded side by side and ahead: 61.0-65.1 MiB on 4000x3000
    // (a37d305); within a tenth of its median.
    constexpr double PeakBeforeMiB = 65.1;
    if (peakLarge.Count() > 0)
        std::cout << "goal peak memory on camera photographs <= 1.1 x " << Fixed(PeakBeforeMiB, 1)
                  << " MiB: " << Fixed(peakLarge.Median(), 1) << " MiB "
                  << Goal(peakLarge.Median() <= 1.1 * PeakBeforeMiB) << std::endl;
    return 0;
}
