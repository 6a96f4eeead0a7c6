#include "PictureFolderCheck.h"

#include "ExifOrientation.h"
#include "JpegPicture.h"
#include "PortableFile.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <system_error>
#include <tuple>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return text;
}

// What a near-miss shares with the real name: the path in lower case, without any extension and
// without leading zeros, so "obr/3/12.JPG", "obr/3/012.jpg", "obr/3/12.jpg.jpg" and
// "obr/3/12.png" all meet "obr/3/12.jpg".
std::string LooseKey(const std::string& path)
{
    const fs::path p(path);
    std::string stem = p.filename().string();
    stem = stem.substr(0, stem.find('.'));
    if (!stem.empty() &&
        std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const size_t first = stem.find_first_not_of('0');
        stem = first == std::string::npos ? "0" : stem.substr(first);
    }
    return Lower((p.parent_path() / stem).generic_string());
}

// The reason the system gives for not reading the file or folder; 0 when it opens, or when it
// is no regular file or folder.
int ReadError(const std::string& path, bool folder)
{
#ifdef _WIN32
    // Windows opens no folder as a file; one that lists is one whose files can be opened.
    if (folder) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (ec)
            return ec.default_error_condition().value();
        if (status.type() == fs::file_type::not_found)
            return ENOENT;
        if (status.type() != fs::file_type::directory)
            return ENOTDIR;
        fs::directory_iterator listing(path, ec);
        return ec ? ec.default_error_condition().value() : 0;
    }
#endif
    const int fd = OpenForReading(path);
    if (fd < 0)
        return errno;
    TFileStatus st;
    int error = 0;
    if (!StatusOf(fd, st))
        error = errno;
    else if (st.Folder && !folder)
        error = EISDIR;
    else if (folder && !st.Folder)
        error = ENOTDIR;
    CloseFile(fd);
#ifndef _WIN32
    // a folder must also be searchable for its files to open
    if (error == 0 && folder && ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) != 0)
        error = errno;
#endif
    return error;
}

// The first bytes of a regular file, enough to tell picture formats apart.
std::vector<uint8_t> Head(const std::string& path)
{
    std::vector<uint8_t> head(32);
    ptrdiff_t got = -1;
    const int fd = OpenForReading(path);
    if (fd < 0)
        return {};
    TFileStatus st;
    if (StatusOf(fd, st) && st.Regular)
        got = ReadSome(fd, head.data(), head.size());
    CloseFile(fd);
    head.resize(got > 0 ? size_t(got) : 0);
    return head;
}

TFinding LoadFailure(const std::string& path, TPictureFault fault, TJpegVariant variant,
                     const std::string& message)
{
    std::error_code ec;
    switch (fault) {
    case pfCannotOpen: {
        if (!fs::exists(path, ec))
            return {TFindingKind::Missing, path, message};
        TFinding f{TFindingKind::Unreadable, path, message};
        f.SystemError = ReadError(path, false);
        return f;
    }
    case pfTooLarge:
        return {TFindingKind::TooLarge, path, message};
    case pfEmpty:
        return {TFindingKind::Empty, path, message};
    case pfUnsupported: {
        TFinding f{TFindingKind::Unsupported, path, message};
        f.Variant = variant;
        return f;
    }
    case pfDamaged:
        return {TFindingKind::Damaged, path, message};
    case pfOutOfMemory:
        return {TFindingKind::Unchecked, path, "memory"};
    case pfNotJpeg:
        break;
    }
    TFinding f{TFindingKind::NotJpeg, path, message};
    f.Format = PictureFormatOf(Head(path));
    return f;
}

TFinding Warning(TFindingKind kind, const std::string& path)
{
    TFinding f{kind, path};
    f.Severity = TSeverity::Warning;
    return f;
}

// How the picture sits in every slot it serves in every edition, one finding per distinct
// outcome, naming the slots and editions it holds for.
void AddPlacementFindings(const std::string& path, int w, int h,
                          const std::vector<TPictureSlot>& served,
                          const std::vector<TEditionPlaces>& editions, std::vector<TFinding>& out)
{
    using TKey = std::tuple<TFindingKind, int, int, int, int, bool>;   // kind, shown, slot, middle
    std::map<std::pair<TKey, TPictureSlot>, std::vector<std::string>> editionsOf;   // by key, slot
    std::vector<std::pair<TKey, TPictureSlot>> order;
    for (TPictureSlot slot : served)
        for (const TEditionPlaces& e : editions) {
            const TSlotPlace& place = e.Slots[slot];
            const TSeenPart seen = SeenPart(w, h, place);
            TKey key;
            if (seen.Width < LinePixels || seen.Height < LinePixels)
                key = {TFindingKind::Line, seen.Width,   seen.Height,
                       place.Width,        place.Height, false};
            else if (seen.CutOff)
                key = {TFindingKind::CutOff, seen.Width,   seen.Height,
                       place.Width,          place.Height, seen.Middle};
            else if (seen.Width < place.Width && seen.Height < place.Height)
                key = {TFindingKind::Small, seen.Width,   seen.Height,
                       place.Width,         place.Height, false};
            else
                continue;
            auto [it, fresh] = editionsOf.try_emplace({key, slot});
            if (fresh)
                order.push_back({key, slot});
            it->second.push_back(e.Name);
        }

    std::vector<std::pair<TKey, std::vector<std::string>>> groups;   // slots gathered per key
    std::vector<std::vector<TPictureSlot>> groupSlots;
    for (const auto& keyAndSlot : order) {
        std::vector<std::string> names = editionsOf[keyAndSlot];
        if (names.size() == editions.size())
            names.clear();   // every edition alike: no need to name them
        size_t g = 0;
        while (g < groups.size() &&
               !(groups[g].first == keyAndSlot.first && groups[g].second == names))
            ++g;
        if (g == groups.size()) {
            groups.push_back({keyAndSlot.first, names});
            groupSlots.emplace_back();
        }
        groupSlots[g].push_back(keyAndSlot.second);
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto& [kind, shownW, shownH, slotW, slotH, middle] = groups[g].first;
        TFinding f = Warning(kind, path);
        f.Slots = groupSlots[g];
        f.Editions = groups[g].second;
        f.Width = w;
        f.Height = h;
        f.ShownWidth = shownW;
        f.ShownHeight = shownH;
        f.SlotWidth = slotW;
        f.SlotHeight = slotH;
        f.Middle = middle;
        out.push_back(std::move(f));
    }
}

// How much of the picture's height, from the bottom, libjpeg left grey where its data stopped:
// it leaves the blocks it has no data for at zero, which every colour space shows as mid-grey.
// 0 when the bottom row holds picture data.
int GreyBottomPercent(const TDecodedPicture& decoded)
{
    constexpr uint32_t Grey = 0xff808080u;
    int grey = 0;
    for (int y = decoded.Height - 1; y >= 0; --y, ++grey) {
        const auto row = decoded.Pixels.begin() + ptrdiff_t(y) * decoded.Width;
        if (!std::all_of(row, row + decoded.Width, [](uint32_t p) { return p == Grey; }))
            break;
    }
    if (grey == 0 || decoded.Height == 0)
        return 0;
    return std::max(1, int((grey * 100LL + decoded.Height / 2) / decoded.Height));
}

// What seedquiz-photo makes of a file the quiz refuses for its format or size.
void AskPhoto(TFinding& f, const std::vector<TPictureSlot>& served, const TPhotoProbe& photo)
{
    if (!photo || (f.Kind != TFindingKind::NotJpeg && f.Kind != TFindingKind::TooLarge))
        return;
    const TPhotoVerdict verdict = photo(f.Path, served);
    f.PhotoTakes = verdict.Takes;
    f.PhotoTurns = verdict.Takes && verdict.Turns;
    f.PhotoRefusal = verdict.Takes ? std::string() : verdict.Refusal;
}

std::vector<TFinding> CheckFile(const std::string& path, const std::vector<TPictureSlot>& served,
                                const std::vector<TEditionPlaces>& editions, bool& shown,
                                const TPhotoProbe& photo)
{
    TJpegPicture picture;
    try {
        picture = TJpegPicture::LoadFromFile(path);
    } catch (const TPictureError& e) {
        TFinding f = LoadFailure(path, e.Fault(), e.Variant(), e.what());
        AskPhoto(f, served, photo);
        return {f};
    }
    // Damage shows while all of the file's data is read; the pixels themselves are never
    // looked at, so they are made at an eighth of the size, which reads the same data for a
    // fraction of the work.
    const TDecodeArea eighth{1, 0, 0, picture.ScaledWidth(1), picture.ScaledHeight(1)};
    const TDecodedPicture decoded = picture.IsEmpty() ? picture.Decode() : picture.Decode(eighth);
    if (!decoded.Error.empty()) {
        TFinding f = LoadFailure(path, decoded.Fault, decoded.Variant, decoded.Error);
        // the quiz draws the rows decoded before the error, as a full decode stops in the same
        // row of blocks
        f.PartShown = decoded.RowsDecoded > 0;
        AskPhoto(f, served, photo);
        return {f};
    }
    shown = true;
    std::vector<TFinding> findings;
    const int w = picture.Width(), h = picture.Height();
    const int orientation = ExifOrientation(picture.Bytes());
    // seedquiz-photo reads a JPEG with the same decoder and takes it when it decodes cleanly
    // and its shape leaves more than a line once prepared
    const QSize upright = orientation >= 5 ? QSize(h, w) : QSize(w, h);
    const bool photoTakes =
        decoded.Warnings == 0 && std::none_of(served.begin(), served.end(), [&](TPictureSlot s) {
            return PreparedIsLine(upright, s, editions);
        });
    if (decoded.Warnings > 0) {
        TFinding f = Warning(TFindingKind::Damaged, path);
        f.Number = decoded.Warnings;
        f.GreyPercent = GreyBottomPercent(decoded);
        findings.push_back(std::move(f));
    }
    if (orientation >= 2) {
        TFinding f = Warning(TFindingKind::Rotated, path);
        f.Number = orientation;
        findings.push_back(std::move(f));
    }
    AddPlacementFindings(path, w, h, served, editions, findings);
    if (static_cast<long long>(w) * h > SlowPixels) {
        TFinding f = Warning(TFindingKind::Slow, path);
        f.Width = w;
        f.Height = h;
        findings.push_back(std::move(f));
    }
    for (TFinding& f : findings) {
        f.PhotoTakes = photoTakes;
        f.PhotoTurns = photoTakes && f.Kind == TFindingKind::Rotated;
    }
    return findings;
}

// The files under the folder the quiz never reads, by name: a near-miss of a named file is
// misnamed, anything else never read.
std::vector<TFinding>
UnnamedFiles(const std::string& folder,
             const std::vector<std::pair<std::string, std::vector<TPictureSlot>>>& named,
             const std::set<std::string>& isNamed)
{
    std::map<std::string, std::string> byLooseKey;
    for (const auto& file : named)
        byLooseKey.emplace(LooseKey(file.first), file.first);
    std::vector<std::string> paths;
    std::error_code ec;
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind))
            continue;   // a folder standing where a file is named is reported with the file
        const std::string path = it->path().generic_string();
        if (!isNamed.count(path))
            paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    std::vector<TFinding> found;
    for (const std::string& path : paths) {
        const auto near = byLooseKey.find(LooseKey(path));
        if (near == byLooseKey.end()) {
            found.push_back({TFindingKind::Extra, path, {}, TSeverity::Note});
            continue;
        }
        TFinding f{TFindingKind::Misnamed, path, near->second, TSeverity::Warning};
        // renamed, only a JPEG becomes a picture the quiz reads
        const std::vector<uint8_t> head = Head(path);
        f.RenameShows = head.size() >= 2 && head[0] == 0xff && head[1] == 0xd8;
        if (!f.RenameShows)
            f.Format = PictureFormatOf(head);
        std::error_code exists;
        f.NameTaken = fs::exists(near->second, exists);
        found.push_back(std::move(f));
    }
    return found;
}

}   // namespace

TSeenPart SeenPart(int w, int h, const TSlotPlace& place)
{
    const TFitRect fit = FitPicture(w, h, place.Width, place.Height, place.Switches);
    TSeenPart seen;
    seen.Width = std::min(fit.Left + fit.Width, place.Width) - std::max(fit.Left, 0);
    seen.Height = std::min(fit.Top + fit.Height, place.Height) - std::max(fit.Top, 0);
    seen.CutOff = seen.Width < fit.Width || seen.Height < fit.Height;
    seen.Middle = seen.CutOff && (fit.Left < 0 || fit.Top < 0);
    return seen;
}

QSize TargetBox(TPictureSlot slot, const std::vector<TEditionPlaces>& editions)
{
    const TSlotPlace largest = LargestPlace(editions, slot);
    const bool shownAsItIs = std::all_of(editions.begin(), editions.end(), [&](const auto& e) {
        const TFitSwitches s = e.Slots[slot].Switches;
        return !s.Stretch && !s.Proportional;
    });
    return shownAsItIs ? QSize(largest.Width, largest.Height)
                       : QSize(2 * largest.Width, 2 * largest.Height);
}

QSize FittedSize(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return QSize(1, 1);
    // never enlarged: more pixels would only blur what the photograph holds
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    const qint64 w = picture.width(), h = picture.height();
    // wider than the box's proportions: the width decides, else the height
    if (w * box.height() >= h * box.width())
        return QSize(box.width(), int(std::max<qint64>(1, (h * box.width() + w / 2) / w)));
    return QSize(int(std::max<qint64>(1, (w * box.height() + h / 2) / h)), box.height());
}

bool PreparedIsLine(QSize photo, TPictureSlot slot, const std::vector<TEditionPlaces>& editions)
{
    const QSize prepared = FittedSize(photo, TargetBox(slot, editions));
    return std::any_of(editions.begin(), editions.end(), [&](const TEditionPlaces& e) {
        const TSeenPart seen = SeenPart(prepared.width(), prepared.height(), e.Slots[slot]);
        return seen.Width < LinePixels || seen.Height < LinePixels;
    });
}

bool TFinding::Concerns(TPictureSlot slot, const std::string& edition) const
{
    return (Slots.empty() || std::find(Slots.begin(), Slots.end(), slot) != Slots.end()) &&
           (Editions.empty() ||
            std::find(Editions.begin(), Editions.end(), edition) != Editions.end());
}

std::vector<TFinding> CheckPictureFile(const std::string& path,
                                       const std::vector<TPictureSlot>& served,
                                       const std::vector<TEditionPlaces>& editions, bool& shown,
                                       const TPhotoProbe& photo)
{
    shown = false;
    try {
        return CheckFile(path, served, editions, shown, photo);
    } catch (const std::bad_alloc&) {
        shown = false;
        return {{TFindingKind::Unchecked, path, "memory"}};
    } catch (...) {
        shown = false;
        return {{TFindingKind::Unchecked, path}};
    }
}

int TFolderReport::Count(TSeverity severity) const
{
    return int(std::count_if(Findings.begin(), Findings.end(),
                             [&](const TFinding& f) { return f.Severity == severity; }));
}

std::vector<std::pair<std::string, std::vector<TPictureSlot>>>
NamedFiles(const TSeedCatalogue& catalogue)
{
    std::vector<std::pair<std::string, std::vector<TPictureSlot>>> files;
    std::map<std::string, size_t> index;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (TPictureSlot slot : PictureSlots) {
            const std::string& path = paths[slot];
            auto [it, fresh] = index.try_emplace(path, files.size());
            if (fresh)
                files.push_back({path, {}});
            std::vector<TPictureSlot>& served = files[it->second].second;
            if (std::find(served.begin(), served.end(), slot) == served.end())
                served.push_back(slot);
        }
    }
    return files;
}

TFolderReport CheckPictureFolder(const TSeedCatalogue& catalogue,
                                 const std::vector<TEditionPlaces>& editions,
                                 const TCheckListener& listener, const TPhotoProbe& photo)
{
    TFolderReport report;
    const auto named = NamedFiles(catalogue);
    std::set<std::string> isNamed;
    for (const auto& file : named)
        isNamed.insert(file.first);
    report.Named = int(named.size());

    const auto tell = [&](const TFinding& f) {
        if (listener.Finding)
            listener.Finding(f);
        report.Findings.push_back(f);
    };
    const std::string folder(PictureFolder);
    std::error_code ec;
    // "OBR" or "Obr" beside (or instead of) "obr": the quiz on Linux sees only the exact name
    std::vector<TFinding> folderNames;
    for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != folder && Lower(name) == folder)
            folderNames.push_back({TFindingKind::Misnamed, name, folder, TSeverity::Warning});
    }
    if (!fs::is_directory(folder, ec)) {
        report.FolderMissing = true;
        tell({TFindingKind::Missing, folder, fs::current_path(ec).string()});
        for (const TFinding& f : folderNames)
            tell(f);
        return report;
    }

    // A folder that is missing or cannot be read is one finding, not one per picture in it.
    std::map<std::string, TFinding> badFolders;
    const auto folderFinding = [&](const std::string& path, int files) {
        std::error_code exists;
        TFinding f{fs::exists(path, exists) ? TFindingKind::Unreadable : TFindingKind::Missing,
                   path};
        f.Folder = true;
        f.SystemError = ReadError(path, true);
        f.Number = files;
        return f;
    };
    if (ReadError(folder, true) != 0) {
        tell(folderFinding(folder, report.Named));
        for (const TFinding& f : folderNames)
            tell(f);
        return report;
    }
    std::map<std::string, int> filesIn;
    for (const auto& file : named)
        ++filesIn[fs::path(file.first).parent_path().generic_string()];
    for (const auto& [path, files] : filesIn)
        if (path != folder && ReadError(path, true) != 0)
            badFolders.emplace(path, folderFinding(path, files));

    // The files never read, each a near-miss of a named file's name or not; a missing file's
    // near-miss is told with it, as the one thing to do about it.
    const std::vector<TFinding> others = UnnamedFiles(folder, named, isNamed);
    std::map<std::string, const TFinding*> nearMissOf;
    for (const TFinding& f : others)
        if (f.Kind == TFindingKind::Misnamed)
            nearMissOf.emplace(f.Message, &f);
    std::set<std::string> merged;

    // Each file is checked on its own, on every core; what is found is told in catalogue order
    // as soon as everything before it is known.
    struct TFileOutcome {
        std::vector<TFinding> Findings;
        bool Shown = false;
        bool Done = false;
    };
    std::vector<TFileOutcome> outcomes(named.size());
    std::mutex lock;
    std::condition_variable finished;
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
    for (size_t i = 0; i < named.size(); ++i) {
        const std::string& path = named[i].first;
        const auto bad = badFolders.find(fs::path(path).parent_path().generic_string());
        if (bad != badFolders.end()) {
            if (bad->second.Number > 0)
                outcomes[i].Findings.push_back(bad->second);
            bad->second.Number = 0;   // told once, where its first picture comes
            outcomes[i].Done = true;
            continue;
        }
        pool.start([&, i] {
            TFileOutcome outcome;
            outcome.Findings =
                CheckPictureFile(named[i].first, named[i].second, editions, outcome.Shown, photo);
            outcome.Done = true;
            const std::lock_guard<std::mutex> hold(lock);
            outcomes[i] = std::move(outcome);
            finished.notify_all();
        });
    }
    for (size_t i = 0; i < named.size(); ++i) {
        std::unique_lock<std::mutex> hold(lock);
        finished.wait(hold, [&] { return outcomes[i].Done; });
        TFileOutcome outcome = std::move(outcomes[i]);
        hold.unlock();
        report.Good += outcome.Shown;
        for (TFinding& f : outcome.Findings) {
            if (const auto near = nearMissOf.find(f.Path);
                f.Kind == TFindingKind::Missing && !f.Folder && near != nearMissOf.end()) {
                f.NearMiss = near->second->Path;
                f.Format = near->second->Format;
                f.RenameShows = near->second->RenameShows;
                merged.insert(f.NearMiss);
            }
            tell(f);
        }
        if (listener.Progress)
            listener.Progress(int(i) + 1, int(named.size()));
    }
    pool.waitForDone();
    for (const TFinding& f : folderNames)
        tell(f);

    for (const TFinding& f : others)
        if (f.Kind != TFindingKind::Misnamed || !merged.count(f.Path))
            tell(f);
    return report;
}

std::string PictureFormatOf(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 12)
        return {};
    const auto is = [&](size_t at, const char* magic) {
        return std::memcmp(bytes.data() + at, magic, std::strlen(magic)) == 0;
    };
    if (is(0, "\x89PNG"))
        return "PNG";
    if (is(0, "GIF8"))
        return "GIF";
    if (is(0, "II*") || (is(0, "MM") && bytes[2] == 0 && bytes[3] == '*'))
        return "TIFF";
    if (is(0, "RIFF") && is(8, "WEBP"))
        return "WebP";
    if (is(0, "BM"))
        return "BMP";
    if (!is(4, "ftyp"))
        return {};
    // the major brand, then the compatible ones after the minor version, as far as they came
    const size_t end =
        std::min<size_t>(bytes.size(), size_t(bytes[0]) << 24 | size_t(bytes[1]) << 16 |
                                           size_t(bytes[2]) << 8 | bytes[3]);
    std::set<std::string> brands;
    for (size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4)
        brands.emplace(reinterpret_cast<const char*>(bytes.data() + at), 4);
    const auto has = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const char* n) { return brands.count(n) > 0; });
    };
    if (has({"avif", "avis"}))
        return "AVIF";
    if (has({"heic", "heix", "hevc", "hevx", "heim", "heis"}))
        return "HEIC";
    if (has({"mif1", "msf1", "miaf", "jpeg", "j2ki", "avci", "vvic"}))
        return "HEIF";
    return {};
}
