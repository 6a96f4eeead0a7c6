// The benchmark: each figure is the program's cost as a ratio against a floor measured in the
// same run, repeated, reported as the ratio of the minima and the ratio of the medians.
//
//   seedquiz-bench outside [--startup-runs N] [--games G] [--cache FOLDER] [--cores 0,1]
//       [--plays 2400x1800:800,4032x3024:800,2400x1800:0] (size:pause before each answer, ms)
//       the real seedquiz from outside on Xvfb: start-up vs a label window, next question vs
//       libjpeg decoding its four files, peak memory of a whole game; the goals (OutsideRuns.h)
// The in-process breakdown, the real windows driven in the benchmark's own process:
//   seedquiz-bench startup [--runs N] [--name NAME]
//       start page's first paint vs a bare QWidget's (and vs a window with one label)
//   seedquiz-bench next-question [--runs N] [--sweep-runs M] [--plot FILE] [--only WxH]
//       answer key to fully painted question vs decoding the same four pictures
//   seedquiz-bench memory [--runs N]      peak memory of a whole game vs a bare window
//   seedquiz-bench growth [--games N]     memory after the last ten games vs games 10-19
//   seedquiz-bench pictures FOLDER        writes the timed pictures, for profiling alone
// Platform and display come from the environment for the in-process start-up; the rest of the
// in-process figures run offscreen; outside starts its own Xvfb.

#include "Application.h"
#include "BenchCommon.h"
#include "BenchPictures.h"
#include "FullDecode.h"
#include "JpegPicture.h"
#include "OutsideRuns.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "Plot.h"
#include "QuizDriver.h"
#include "ThemedLayout.h"
#include "Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdio>   // jpeglib.h needs size_t and FILE declared first
#include <jpeglib.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TArgs = std::vector<std::string>;

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void Progress(const std::string& text)
{
    std::cerr << "  " << text << std::endl;
}

double Ms(int64_t ns)
{
    return double(ns) / 1e6;
}

// The themed program's real windows in this process; an error box is a failed run.
void RunQuiz(TQuizDriver& driver, const std::function<void()>& scenario)
{
    driver.Run(scenario);
    if (!driver.Boxes().Seen().isEmpty())
        throw std::runtime_error("error box: " +
                                 driver.Boxes().Texts().join(QStringLiteral(" | ")).toStdString());
}

// --- start-up ------------------------------------------------------------------------------

double FirstPaintMs(const std::vector<std::string>& program, const std::string& workDir,
                    TSamples* faults, TSamples* cpu)
{
    const TChildRun run = RunChild(program, workDir);
    if (run.ExitStatus != 0)
        throw std::runtime_error(program[0] + " failed, status " + std::to_string(run.ExitStatus) +
                                 "\n" + run.Errors);
    if (faults)
        faults->Add(double(OutputValue(run.Output, "minor-faults")));
    if (cpu)
        cpu->Add(double(OutputValue(run.Output, "cpu-us")) / 1e3);
    return Ms(OutputValue(run.Output, "first-paint-ns") - run.StartNs);
}

// What first touching fresh memory costs on this machine, per 4 KiB page: it weighs heavily
// wherever a program maps new memory, as start-up and large decodes do.
TSamples PageFaultMicroseconds()
{
    TSamples perPage;
    constexpr size_t Bytes = 16u << 20;
    for (int r = 0; r < 5; ++r) {
        const int64_t start = MonotonicNs();
        void* memory =
            mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("mmap failed");
        auto* bytes = static_cast<volatile char*>(memory);
        for (size_t i = 0; i < Bytes; i += 4096)
            bytes[i] = 1;
        perPage.Add(double(MonotonicNs() - start) / 1e3 / (Bytes / 4096));
        munmap(memory, Bytes);
    }
    return perPage;
}

int Startup(const TArgs& args)
{
    const int runs = IntOption(args, "--runs", 15);
    const std::vector<std::string> quiz{(ProgramFolder() / "seedquiz-bench-startup").string()};
    const std::vector<std::string> bare{(ProgramFolder() / "seedquiz-bench-bare").string()};
    const std::vector<std::string> text{bare[0], "--text"};
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string where = platform ? platform : "default platform";

    // One unrecorded start of each fills the page cache and the font caches.
    for (const auto& program : {quiz, bare, text})
        FirstPaintMs(program, SEEDQUIZ_BUILD_DIR, nullptr, nullptr);
    TSamples quizMs, bareMs, textMs, quizFaults, bareFaults, quizCpu, bareCpu;
    for (int r = 0; r < runs; ++r) {
        // Turns about, so a burst of load from elsewhere falls on every side alike.
        for (int i = 0; i < 3; ++i)
            switch ((r + i) % 3) {
            case 0:
                quizMs.Add(FirstPaintMs(quiz, SEEDQUIZ_BUILD_DIR, &quizFaults, &quizCpu));
                break;
            case 1:
                bareMs.Add(FirstPaintMs(bare, SEEDQUIZ_BUILD_DIR, &bareFaults, &bareCpu));
                break;
            default:
                textMs.Add(FirstPaintMs(text, SEEDQUIZ_BUILD_DIR, nullptr, nullptr));
                break;
            }
    }
    const TSamples fault = PageFaultMicroseconds();
    std::cout << "inprocess_startup_steps median (" << where << "): cpu "
              << Fixed(quizCpu.Median(), 1) << " vs " << Fixed(bareCpu.Median(), 1)
              << " ms, page faults to first paint " << Fixed(quizFaults.Median(), 0) << " vs "
              << Fixed(bareFaults.Median(), 0) << "; a first touch of a page costs "
              << Fixed(fault.Min(), 1) << "/" << Fixed(fault.Median(), 1) << " us min/median here"
              << std::endl;
    const std::string name = TextOption(args, "--name", "inprocess_startup_ratio");
    std::cout << RatioLine(name + "_vs_text_window", quizMs, textMs, "seedquiz",
                           "window with a label", "ms", where)
              << std::endl;
    std::cout << RatioLine(name, quizMs, bareMs, "seedquiz", "bare", "ms", where) << std::endl;
    return 0;
}

// --- next question -------------------------------------------------------------------------

double TJpegDecodeMs(const TQuestionFiles& files)
{
    const int64_t start = MonotonicNs();
    for (const std::string& file : files) {
        const TJpegPicture picture = TJpegPicture::LoadFromFile(file);
        const TDecodedPicture decoded = picture.Decode();
        if (!decoded.Error.empty() || decoded.RowsDecoded != decoded.Height)
            throw std::runtime_error("cannot decode " + file);
        DecodeSink += decoded.Pixels[decoded.Pixels.size() / 2];
    }
    return Ms(MonotonicNs() - start);
}

// The picture control's own step done alone on the same files, slot by slot with each slot's
// fitted rectangle: keeping what is drawn, decoded at the scale drawn and only where it shows;
// and the same step from a full-size decode, as the control did before.
void KeepStepsMs(const TQuestionFiles& files, std::array<double, 4>* drawnMs,
                 std::array<double, 4>* fullMs)
{
    for (TPictureSlot slot : PictureSlots) {
        const TPictureControl* control = Form1->PictureOf(slot);
        const TJpegPicture picture = TJpegPicture::LoadFromFile(files[slot]);
        const QRect fitted = control->FittedRect();
        const qreal ratio = control->devicePixelRatioF();
        int64_t start = MonotonicNs();
        const TKeptPicture drawn = KeepDrawnPart(picture, fitted, control->rect(), ratio);
        (*drawnMs)[IndexOf(slot)] = Ms(MonotonicNs() - start);
        start = MonotonicNs();
        const TKeptPicture full =
            KeepDrawnPartOfFullDecode(picture, fitted, control->rect(), ratio);
        (*fullMs)[IndexOf(slot)] = Ms(MonotonicNs() - start);
        DecodeSink += drawn.Image.pixel(0, 0) + full.Image.pixel(0, 0);
    }
}

struct TSizeTimes {
    TSamples Question, Decode, Raw, KeepDrawn, KeepFull;
    std::array<TSamples, 4> SlotDrawn, SlotFull;
    // Process CPU time (all threads) and minor page faults of the question and of the decode.
    TSamples QuestionCpu, DecodeCpu, QuestionFaults, DecodeFaults;
};

struct TUsage {
    double CpuMs;
    long Faults;
};

TUsage Usage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_minflt};
}

// Seeds the next measured question can go to: each shows its own four files, and is asked at
// most once a game. Seed 0 opens every game and never comes next.
class TSeedSupply {
public:
    int32_t Next()
    {
        for (int32_t seed : SeedsWithOwnPictures())
            if (seed != 0 && !used_.contains(seed)) {
                used_.insert(seed);
                return seed;
            }
        TQuizDriver::FinishGame();
        TQuizDriver::PlayAgain();
        used_.clear();
        return Next();
    }

private:
    std::set<int32_t> used_;
};

// One answer that leads to a seed showing the files, timed from the key press to the end of a
// full repaint of the quiz window; the decoders are timed on the same files beside it.
void MeasureQuestion(const TPictureFolder& folder, const TQuestionFiles& small, TScriptedDraw& draw,
                     TSeedSupply& seeds, const TQuestionFiles& files, int order, TSizeTimes* times)
{
    const int32_t seed = seeds.Next();
    folder.PointSeed(seed, files);
    draw.Append(seed);
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(TQuizDriver::RightName()));

    // The floors run before the question every other time, after it the rest, so that a
    // cache or allocator state one leaves behind favours neither side.
    double decode = 0, raw = 0;
    TUsage decodeUsage{}, questionUsage{};
    const auto floors = [&] {
        const TUsage before = Usage();
        decode = TJpegDecodeMs(files);
        const TUsage after = Usage();
        decodeUsage = {after.CpuMs - before.CpuMs, after.Faults - before.Faults};
        raw = FullDecodeMs(files);
    };
    if (order % 2)
        floors();
    const TUsage before = Usage();
    const int64_t start = MonotonicNs();
    TQuizDriver::Press(Qt::Key_Return);
    Form1->repaint();
    const double question = Ms(MonotonicNs() - start);
    const TUsage after = Usage();
    questionUsage = {after.CpuMs - before.CpuMs, after.Faults - before.Faults};
    if (order % 2 == 0)
        floors();

    if (Form1->Game().CurrentSeed() != seed || !TQuizDriver::AllSlotsPainted())
        throw std::runtime_error("the question was not shown with all four pictures painted");
    folder.PointSeed(seed, small);   // the pictures are in memory by now
    std::array<double, 4> keepDrawn{}, keepFull{};
    KeepStepsMs(files, &keepDrawn, &keepFull);
    if (times) {
        times->Question.Add(question);
        times->Decode.Add(decode);
        times->Raw.Add(raw);
        times->KeepDrawn.Add(keepDrawn[0] + keepDrawn[1] + keepDrawn[2] + keepDrawn[3]);
        times->KeepFull.Add(keepFull[0] + keepFull[1] + keepFull[2] + keepFull[3]);
        for (size_t slot = 0; slot < 4; ++slot) {
            times->SlotDrawn[slot].Add(keepDrawn[slot]);
            times->SlotFull[slot].Add(keepFull[slot]);
        }
        times->QuestionCpu.Add(questionUsage.CpuMs);
        times->DecodeCpu.Add(decodeUsage.CpuMs);
        times->QuestionFaults.Add(double(questionUsage.Faults));
        times->DecodeFaults.Add(double(decodeUsage.Faults));
    }
}

int NextQuestion(const TArgs& args)
{
    const int runs = IntOption(args, "--runs", 15);
    const int sweepRuns = IntOption(args, "--sweep-runs", 7);
    std::string plot = TextOption(args, "--plot", "");
    if (!plot.empty())
        plot = fs::absolute(plot).string();   // the run works in its own folder
    std::vector<QSize> sweep{{800, 600}, {1600, 1200}, {2400, 1800}, {3200, 2400}, {4000, 3000}};
    // --only 2400x1800 times one size, e.g. under a profiler.
    const std::string only = TextOption(args, "--only", "");
    if (!only.empty()) {
        const size_t x = only.find('x');
        sweep = {QSize(std::stoi(only.substr(0, x)), std::stoi(only.substr(x + 1)))};
    }
    const QSize main = sweep.size() == 1 ? sweep.front() : QSize(2400, 1800);

    TPictureFolder folder;
    TQuestionSets sets(folder.Path(QStringLiteral("large")).toStdString());
    Progress("writing textured pictures");
    const TQuestionFiles small = sets.Pictures(QSize(240, 180));
    for (const QSize size : sweep)
        sets.Pictures(size);

    std::map<int, TSizeTimes> bySize;   // by pixel count
    TQuizDriver driver(ThemedEdition());
    TSeedSupply seeds;
    RunQuiz(driver, [&] {
        TQuizDriver::Begin();
        for (const QSize size : sweep) {
            const TQuestionFiles& files = sets.Pictures(size);
            const int n = size == main ? runs : sweepRuns;
            Progress("next question, " + std::to_string(size.width()) + "x" +
                     std::to_string(size.height()) + ", n=" + std::to_string(n));
            MeasureQuestion(folder, small, driver.Draw(), seeds, files, 0,
                            nullptr);   // warm-up, not recorded
            TSizeTimes& times = bySize[size.width() * size.height()];
            for (int r = 0; r < n; ++r)
                MeasureQuestion(folder, small, driver.Draw(), seeds, files, r, &times);
        }
    });

    std::vector<double> x;
    QStringList labels;
    TPlotSeries question{QStringLiteral("next question, answer to painted window: median"),
                         0xc0392b,
                         Qt::SolidLine,
                         {}};
    TPlotSeries questionMin{QStringLiteral("next question: minimum"), 0xc0392b, Qt::DashLine, {}};
    TPlotSeries decode{
        QStringLiteral("floor, TJpegPicture load + decode: median"), 0x2471a3, Qt::SolidLine, {}};
    TPlotSeries decodeMin{QStringLiteral("floor: minimum"), 0x2471a3, Qt::DashLine, {}};
    TPlotSeries raw{
        QStringLiteral("libjpeg alone, full decode: median"), 0x7f8c8d, Qt::DotLine, {}};
    for (const QSize size : sweep) {
        const TSizeTimes& t = bySize[size.width() * size.height()];
        const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
        std::cout << RatioLine("inprocess_next_question_" + name, t.Question, t.Decode, "question",
                               "decode", "ms")
                  << std::endl;
        x.push_back(size.width() * size.height() / 1e6);
        labels << QStringLiteral("%1x%2\n%3 MP")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(x.back(), 0, 'f', 1);
        question.Values.push_back(t.Question.Median());
        questionMin.Values.push_back(t.Question.Min());
        decode.Values.push_back(t.Decode.Median());
        decodeMin.Values.push_back(t.Decode.Min());
        raw.Values.push_back(t.Raw.Median());
    }
    // Where the answer's time goes: the control's decode and scale done alone on the same
    // files (and the same from a full decode, as before); the rest is reading the files, the
    // key press and painting the window.
    for (const QSize size : sweep) {
        const TSizeTimes& s = bySize[size.width() * size.height()];
        const double rest = s.Question.Median() - s.KeepDrawn.Median();
        std::cout << "inprocess_next_question_steps_" << size.width() << "x" << size.height()
                  << " median: the control's decode and scale " << Fixed(s.KeepDrawn.Median(), 1)
                  << " ms (from a full decode " << Fixed(s.KeepFull.Median(), 1) << " ms), rest "
                  << Fixed(rest, 1) << " ms of " << Fixed(s.Question.Median(), 1) << " ms; cpu "
                  << Fixed(s.QuestionCpu.Median(), 1) << " vs " << Fixed(s.DecodeCpu.Median(), 1)
                  << " ms, page faults " << Fixed(s.QuestionFaults.Median(), 0) << " vs "
                  << Fixed(s.DecodeFaults.Median(), 0) << "; by slot";
        for (size_t slot = 0; slot < 4; ++slot)
            std::cout << " " << Fixed(s.SlotDrawn[slot].Median(), 1) << " ("
                      << Fixed(s.SlotFull[slot].Median(), 1) << ")";
        std::cout << " ms" << std::endl;
    }
    const TSizeTimes& t = bySize[main.width() * main.height()];
    std::cout << RatioLine("inprocess_next_question_raw_ratio", t.Question, t.Raw, "question",
                           "raw libjpeg", "ms")
              << std::endl;
    std::cout << RatioLine("inprocess_next_question_ratio", t.Question, t.Decode, "question",
                           "decode", "ms",
                           "four " + std::to_string(main.width()) + "x" +
                               std::to_string(main.height()) + " pictures")
              << std::endl;
    if (!plot.empty() && sweep.size() > 1) {
        SaveLineChart(
            QString::fromStdString(plot),
            QStringLiteral(
                "Next question in process: four pictures of each size (n=%1, 2400x1800 n=%2)")
                .arg(sweepRuns)
                .arg(runs),
            QStringLiteral("size of each of the four pictures"), QStringLiteral("milliseconds"), x,
            labels, {question, questionMin, decode, decodeMin, raw});
        Progress("plot written to " + plot);
    }
    return 0;
}

// Writes the pictures the benchmark times into a folder that stays, for profiling them alone.
int Pictures(const TArgs& args)
{
    if (args.size() < 2)
        throw std::runtime_error("usage: seedquiz-bench pictures FOLDER");
    for (const QSize size :
         std::vector<QSize>{{800, 600}, {1600, 1200}, {2400, 1800}, {3200, 2400}, {4000, 3000}}) {
        const fs::path folder = fs::path(args[1]) / (std::to_string(size.width()) + "x" +
                                                     std::to_string(size.height()));
        const TQuestionFiles files = WriteQuestionFiles(folder.string(), size, 2);
        Progress("wrote " + files[psSlot1] + " ..");
    }
    return 0;
}

// --- memory --------------------------------------------------------------------------------

// The child: one whole game on the pictures in the working folder, then its peak.
int MemoryGame(const TArgs&)
{
    TQuizDriver driver(ThemedEdition());
    struct mallinfo2 heap {};
    RunQuiz(driver, [&] {
        TQuizDriver::Begin();
        if (!TQuizDriver::AllSlotsPainted())
            throw std::runtime_error("the first question was not painted");
        TQuizDriver::FinishGame();
        heap = mallinfo2();   // the game over, its windows still there
    });
    std::printf("vm-hwm %lld\nheap-held %zu\nheap-used %zu\n",
                static_cast<long long>(ProcStatusBytes("VmHWM")), heap.arena + heap.hblkhd,
                heap.uordblks + heap.hblkhd);
    return 0;
}

int64_t ChildPeak(const std::vector<std::string>& argv, const std::string& workDir,
                  std::string* output = nullptr)
{
    const TChildRun run = RunChild(argv, workDir);
    if (output)
        *output = run.Output;
    if (run.ExitStatus != 0)
        throw std::runtime_error(argv[0] + " failed, status " + std::to_string(run.ExitStatus) +
                                 "\n" + run.Errors);
    return OutputValue(run.Output, "vm-hwm");
}

int Memory(const TArgs& args)
{
    const int runs = IntOption(args, "--runs", 5);
    const QSize size(4000, 3000);
    TPictureFolder small;
    TPictureFolder large;
    TQuestionSets sets(large.Path(QStringLiteral("large")).toStdString());
    Progress("writing textured pictures");
    small.PointAll(sets.Pictures(QSize(240, 180)));
    const TQuestionFiles& files = sets.Pictures(size);
    large.PointAll(files);
    double fileBytes = 0;
    for (const std::string& file : files)
        fileBytes += double(fs::file_size(file));

    setenv("QT_QPA_PLATFORM", "offscreen", 1);   // both sides on the same platform
    const std::string self = (ProgramFolder() / "seedquiz-bench").string();
    const std::string bare = (ProgramFolder() / "seedquiz-bench-bare").string();
    TSamples game, bareAlone, smallGame, held, used;
    for (int r = 0; r < runs; ++r) {
        Progress("whole game on 4000x3000 pictures, run " + std::to_string(r + 1));
        std::string output;
        game.Add(double(ChildPeak({self, "memory-game"}, large.Root().toStdString(), &output)) /
                 MiB);
        held.Add(double(OutputValue(output, "heap-held")) / MiB);
        used.Add(double(OutputValue(output, "heap-used")) / MiB);
        bareAlone.Add(double(ChildPeak({bare}, large.Root().toStdString())) / MiB);
        // Where the peak comes from: the same game on small pictures.
        smallGame.Add(double(ChildPeak({self, "memory-game"}, small.Root().toStdString())) / MiB);
    }
    std::cout << "inprocess_memory_steps median: bare window " << Fixed(bareAlone.Median(), 1)
              << " MiB, game on 240x180 pictures " << Fixed(smallGame.Median(), 1)
              << " MiB, game on 4000x3000 pictures " << Fixed(game.Median(), 1)
              << " MiB; after that game malloc holds " << Fixed(held.Median(), 1) << " MiB for "
              << Fixed(used.Median(), 1) << " MiB in use; the four files are "
              << Fixed(fileBytes / MiB, 1) << " MiB" << std::endl;
    std::cout << RatioLine("inprocess_memory_ratio", game, bareAlone, "game peak", "bare window",
                           "MiB",
                           "offscreen; over the bare window by " +
                               Fixed(game.Median() - bareAlone.Median(), 1) + " MiB median")
              << std::endl;
    return 0;
}

// --- growth --------------------------------------------------------------------------------

int Growth(const TArgs& args)
{
    const int games = IntOption(args, "--games", 1000);
    constexpr int Window = 10;
    if (games < 2 * Window + 10)
        throw std::runtime_error("--games must be at least 30");
    TPictureFolder folder;
    TQuestionSets sets(folder.Path(QStringLiteral("large")).toStdString());
    folder.PointAll(sets.Pictures(QSize(240, 180)));
    TSamples early, late;
    TQuizDriver driver(ThemedEdition());
    RunQuiz(driver, [&] {
        TQuizDriver::Begin();
        const int64_t start = MonotonicNs();
        for (int g = 1; g <= games; ++g) {
            TQuizDriver::FinishGame();
            const double rss = double(ProcStatusBytes("VmRSS")) / MiB;
            if (g >= Window && g < 2 * Window)
                early.Add(rss);
            if (g > games - Window)
                late.Add(rss);
            if (g % 100 == 0)
                Progress("game " + std::to_string(g) + ", " + Fixed(rss, 1) + " MiB, " +
                         Fixed(Ms(MonotonicNs() - start) / 1000, 1) + " s");
            if (g < games)
                TQuizDriver::PlayAgain();
        }
    });
    std::cout << RatioLine(
                     "growth_ratio", late, early,
                     "rss after games " + std::to_string(games - Window + 1) + "-" +
                         std::to_string(games),
                     "after games " + std::to_string(Window) + "-" + std::to_string(2 * Window - 1),
                     "MiB", "growth " + Fixed(late.Median() - early.Median(), 2) + " MiB median")
              << std::endl;
    const double growth = late.Median() - early.Median();
    std::cout << "goal no growth over " << games
              << " games (within 2 MiB, in process): " << (growth >= 0 ? "+" : "")
              << Fixed(growth, 2) << " MiB " << (growth <= 2 ? "met" : "MISSED") << std::endl;
    return 0;
}

// The offscreen platform warns at every window raised; that says nothing about the figures.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
}

}   // namespace

int main(int argc, char** argv)
{
    const TArgs args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    try {
        if (command == "outside") {
            // Only to read images and run child processes; the programs measured are on Xvfb.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication qt(argc, argv);
            return Outside(args);
        }
        if (command == "startup")
            return Startup(args);
        if (command == "memory")
            return Memory(args);
        if (command == "pictures")
            return Pictures(args);
        // The rest drive the real windows in this process, off screen.
        const std::map<std::string, int (*)(const TArgs&)> inProcess{
            {"next-question", NextQuestion}, {"memory-game", MemoryGame}, {"growth", Growth}};
        const auto found = inProcess.find(command);
        if (found == inProcess.end()) {
            std::cerr
                << "usage: seedquiz-bench outside|startup|next-question|memory|growth [options]\n";
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietMessages);
        QApplication qt(argc, argv);
        TApplication application;
        return found->second(args);
    } catch (const std::exception& error) {
        std::cerr << "seedquiz-bench " << command << ": " << error.what() << std::endl;
        return 1;
    }
}
