#include "PictureFolderCheck.h"

#include "JpegPicture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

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

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TFinding CheckNamedFile(const std::string& path, bool& good)
{
    good = false;
    try {
        const TDecodedPicture decoded = TJpegPicture::LoadFromFile(path).Decode();
        if (decoded.Error.empty()) {
            good = true;
            return {};
        }
        return {TFindingKind::NotJpeg, path, decoded.Error};
    } catch (const TPictureError& e) {
        const std::string message = e.what();
        std::error_code ec;
        if (!fs::exists(path, ec))
            return {TFindingKind::Missing, path, message};
        if (StartsWith(message, "Picture too large"))
            return {TFindingKind::TooLarge, path, message};
        if (StartsWith(message, "Cannot open file"))
            return {TFindingKind::Unreadable, path, message};
        return {TFindingKind::NotJpeg, path, message};
    }
}

}   // namespace

TFolderReport CheckPictureFolder(const TSeedCatalogue& catalogue)
{
    TFolderReport report;
    std::vector<std::string> named;
    std::set<std::string> isNamed;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        for (const std::string& path : catalogue.PicturePaths(n))
            if (isNamed.insert(path).second)
                named.push_back(path);
    report.Named = int(named.size());

    const std::string folder(PictureFolder);
    std::error_code ec;
    // "OBR" or "Obr" beside (or instead of) "obr": the quiz on Linux sees only the exact name
    std::vector<TFinding> folderNotes;
    for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != folder && Lower(name) == folder)
            folderNotes.push_back({TFindingKind::Misnamed, name, folder});
    }
    if (!fs::is_directory(folder, ec)) {
        report.FolderMissing = true;
        report.Findings.push_back({TFindingKind::Missing, folder,
            "no picture folder in " + fs::current_path(ec).string()});
        report.Findings.insert(report.Findings.end(), folderNotes.begin(), folderNotes.end());
        return report;
    }

    for (const std::string& path : named) {
        bool good = false;
        TFinding finding = CheckNamedFile(path, good);
        if (good)
            ++report.Good;
        else
            report.Findings.push_back(std::move(finding));
    }
    report.Findings.insert(report.Findings.end(), folderNotes.begin(), folderNotes.end());

    std::map<std::string, std::string> byLooseKey;
    for (const std::string& path : named)
        byLooseKey.emplace(LooseKey(path), path);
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
            report.Findings.push_back({TFindingKind::Misnamed, path, near->second});
        else
            report.Findings.push_back({TFindingKind::Extra, path, {}});
    }
    return report;
}

std::string FormatFinding(const TFinding& finding)
{
    const std::string says = " (the quiz says: " + finding.Message + ")";
    switch (finding.Kind) {
    case TFindingKind::Missing:
        return "missing: " + finding.Path +
            (finding.Path == PictureFolder ? " (" + finding.Message + ")" : says);
    case TFindingKind::Unreadable:
        return "unreadable: " + finding.Path + says;
    case TFindingKind::NotJpeg:
        return "not a JPEG picture: " + finding.Path + says;
    case TFindingKind::TooLarge:
        return "too large: " + finding.Path + says;
    case TFindingKind::Misnamed:
        return "misnamed: " + finding.Path + " (the quiz reads only " + finding.Message + ")";
    case TFindingKind::Extra:
        return "note: " + finding.Path + " is never read by the quiz";
    }
    return {};
}

std::string FormatSummary(const TFolderReport& report)
{
    int misnamed = 0, extra = 0;
    for (const TFinding& f : report.Findings) {
        misnamed += f.Kind == TFindingKind::Misnamed;
        extra += f.Kind == TFindingKind::Extra;
    }
    std::string line;
    if (report.FolderMissing)
        line = "FAILED: no " + std::string(PictureFolder) + " folder, so none of the " +
            std::to_string(report.Named) + " named pictures can be shown";
    else if (report.Passed())
        line = "OK: all " + std::to_string(report.Named) + " named pictures can be shown";
    else
        line = "FAILED: " + std::to_string(report.Named - report.Good) + " of " +
            std::to_string(report.Named) + " named pictures cannot be shown";
    if (misnamed + extra > 0)
        line += "; " + std::to_string(misnamed) + " misnamed, " + std::to_string(extra) +
            " never read (notes only: they do not fail the check)";
    return line;
}
