#include "PictureFolderCheck.h"

#include "ExifOrientation.h"
#include "JpegPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <set>
#include <system_error>
#include <tuple>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// What a near-miss shares with the real name: the path without case and without extension,
// so "obr/3/12.JPG", "obr/3/12.jpeg" and "obr/3/12.png" all meet "obr/3/12.jpg".
std::string LooseKey(const std::string& path)
{
    const fs::path p(path);
    return Lower((p.parent_path() / p.stem()).generic_string());
}

// What a file that is no JPEG holds instead, from its first bytes; empty when unknown.
std::string PictureFormatOf(const std::string& path)
{
    unsigned char head[16] = {};
    ssize_t got = -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        got = ::read(fd, head, sizeof head);
    ::close(fd);
    if (got < 12)
        return {};
    const auto is = [&](size_t at, const char* magic) {
        return std::memcmp(head + at, magic, std::strlen(magic)) == 0;
    };
    if (is(0, "\x89PNG"))
        return "PNG";
    if (is(0, "GIF8"))
        return "GIF";
    if (is(0, "II*") || (is(0, "MM") && head[2] == 0 && head[3] == '*'))
        return "TIFF";
    if (is(0, "RIFF") && is(8, "WEBP"))
        return "WebP";
    if (is(0, "BM"))
        return "BMP";
    if (is(4, "ftypheic") || is(4, "ftypheix") || is(4, "ftypmif1") || is(4, "ftyphevc"))
        return "HEIC";
    return {};
}

TFinding LoadFailure(const std::string& path, TPictureFault fault, TJpegVariant variant,
                     const std::string& message)
{
    std::error_code ec;
    switch (fault) {
    case pfCannotOpen:
        if (!fs::exists(path, ec))
            return {TFindingKind::Missing, path, message};
        return {TFindingKind::Unreadable, path, message};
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
    f.Format = PictureFormatOf(path);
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
                          const std::vector<TPictureSlot>& slots,
                          const std::vector<TEditionPlaces>& editions, std::vector<TFinding>& out)
{
    using TKey = std::tuple<TFindingKind, int, int, int, int>;   // kind, shown, slot size
    std::map<std::pair<TKey, TPictureSlot>, std::vector<std::string>> editionsOf;   // by key, slot
    std::vector<std::pair<TKey, TPictureSlot>> order;
    for (TPictureSlot slot : slots)
        for (const TEditionPlaces& e : editions) {
            const TSlotPlace& place = e.Slots[IndexOf(slot)];
            const TFitRect fit = FitPicture(w, h, place.Width, place.Height, place.Switches);
            const int seenW = std::min(fit.Left + fit.Width, place.Width) - std::max(fit.Left, 0);
            const int seenH = std::min(fit.Top + fit.Height, place.Height) - std::max(fit.Top, 0);
            TKey key;
            if (seenW < fit.Width || seenH < fit.Height)
                key = {TFindingKind::CutOff, seenW, seenH, place.Width, place.Height};
            else if (fit.Width < place.Width && fit.Height < place.Height)
                key = {TFindingKind::Small, fit.Width, fit.Height, place.Width, place.Height};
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
        const auto& [kind, shownW, shownH, slotW, slotH] = groups[g].first;
        TFinding f = Warning(kind, path);
        f.Slots = groupSlots[g];
        f.Editions = groups[g].second;
        f.Width = w;
        f.Height = h;
        f.ShownWidth = shownW;
        f.ShownHeight = shownH;
        f.SlotWidth = slotW;
        f.SlotHeight = slotH;
        out.push_back(std::move(f));
    }
}

std::vector<TFinding> CheckFile(const std::string& path, const std::vector<TPictureSlot>& slots,
                                const std::vector<TEditionPlaces>& editions, bool& shown)
{
    TJpegPicture picture;
    try {
        picture = TJpegPicture::LoadFromFile(path);
    } catch (const TPictureError& e) {
        return {LoadFailure(path, e.Fault(), e.Variant(), e.what())};
    }
    const TDecodedPicture decoded = picture.Decode();
    if (!decoded.Error.empty())
        return {LoadFailure(path, decoded.Fault, decoded.Variant, decoded.Error)};
    shown = true;
    std::vector<TFinding> findings;
    const int w = picture.Width(), h = picture.Height();
    if (decoded.Warnings > 0) {
        TFinding f = Warning(TFindingKind::Damaged, path);
        f.Number = decoded.Warnings;
        findings.push_back(std::move(f));
    }
    if (const int orientation = ExifOrientation(picture.Bytes()); orientation >= 2) {
        TFinding f = Warning(TFindingKind::Rotated, path);
        f.Number = orientation;
        findings.push_back(std::move(f));
    }
    AddPlacementFindings(path, w, h, slots, editions, findings);
    if (static_cast<long long>(w) * h > SlowPixels) {
        TFinding f = Warning(TFindingKind::Slow, path);
        f.Width = w;
        f.Height = h;
        findings.push_back(std::move(f));
    }
    return findings;
}

}   // namespace

bool TFinding::Concerns(TPictureSlot slot, const std::string& edition) const
{
    return (Slots.empty() || std::find(Slots.begin(), Slots.end(), slot) != Slots.end()) &&
        (Editions.empty() || std::find(Editions.begin(), Editions.end(), edition) != Editions.end());
}

std::vector<TFinding> CheckPictureFile(const std::string& path,
                                       const std::vector<TPictureSlot>& slots,
                                       const std::vector<TEditionPlaces>& editions, bool& shown)
{
    shown = false;
    try {
        return CheckFile(path, slots, editions, shown);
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

std::vector<std::pair<std::string, std::vector<TPictureSlot>>> NamedFiles(
    const TSeedCatalogue& catalogue)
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
            std::vector<TPictureSlot>& slots = files[it->second].second;
            if (std::find(slots.begin(), slots.end(), slot) == slots.end())
                slots.push_back(slot);
        }
    }
    return files;
}

TFolderReport CheckPictureFolder(const TSeedCatalogue& catalogue,
                                 const std::vector<TEditionPlaces>& editions)
{
    TFolderReport report;
    const auto named = NamedFiles(catalogue);
    std::set<std::string> isNamed;
    for (const auto& file : named)
        isNamed.insert(file.first);
    report.Named = int(named.size());

    const std::string folder(PictureFolder);
    std::error_code ec;
    // "OBR" or "Obr" beside (or instead of) "obr": the quiz on Linux sees only the exact name
    std::vector<TFinding> folderNotes;
    for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != folder && Lower(name) == folder)
            folderNotes.push_back({TFindingKind::Misnamed, name, folder, TSeverity::Note});
    }
    if (!fs::is_directory(folder, ec)) {
        report.FolderMissing = true;
        report.Findings.push_back({TFindingKind::Missing, folder, fs::current_path(ec).string()});
        report.Findings.insert(report.Findings.end(), folderNotes.begin(), folderNotes.end());
        return report;
    }

    for (const auto& [path, slots] : named) {
        bool shown = false;
        std::vector<TFinding> findings = CheckPictureFile(path, slots, editions, shown);
        report.Good += shown;
        for (TFinding& f : findings)
            report.Findings.push_back(std::move(f));
    }
    report.Findings.insert(report.Findings.end(), folderNotes.begin(), folderNotes.end());

    std::map<std::string, std::string> byLooseKey;
    for (const auto& file : named)
        byLooseKey.emplace(LooseKey(file.first), file.first);
    std::vector<std::string> others;
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind))
            continue;   // a folder standing where a file is named was reported above
        const std::string path = it->path().generic_string();
        if (!isNamed.count(path))
            others.push_back(path);
    }
    std::sort(others.begin(), others.end());
    for (const std::string& path : others) {
        const auto near = byLooseKey.find(LooseKey(path));
        if (near != byLooseKey.end())
            report.Findings.push_back({TFindingKind::Misnamed, path, near->second, TSeverity::Note});
        else
            report.Findings.push_back({TFindingKind::Extra, path, {}, TSeverity::Note});
    }
    return report;
}
