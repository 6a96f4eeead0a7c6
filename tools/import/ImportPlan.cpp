/*
 * Sorts the files of a drop or a folder into an import plan: each photograph is placed by a
 * seed-and-slot name, matched to a seed by its own name or its folder's name, or set aside with a
 * reason. PlanImport expands folders, puts every file in file-manager order with InNameOrder, and
 * places the names that say seed and slot first. Only then do photographs that name just their
 * seed fill that seed's own slots. Taken and SamePlace compare items by the catalogue file they
 * would write, so two places showing one placeholder count as one. Seed names are split into words
 * once, by SeedWords, and matched word by word against a name's words.
 */
#include "ImportPlan.h"

#include "SeedCatalogue.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

namespace {

// Gives the free functions below tr() under the translation context TImportPlan.
class TImportText {
    Q_DECLARE_TR_FUNCTIONS(TImportPlan)
};

// Decides by the suffix after the last dot alone, in any case: "IMG.JPG" passes, "photo" without a
// suffix and "notes.txt" do not.
bool IsPhotoName(const QString& name)
{
    static const QStringList suffixes{
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("heic"),
        QStringLiteral("heif"), QStringLiteral("avif"), QStringLiteral("png"),
        QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("webp")};
    return suffixes.contains(QFileInfo(name).suffix().toLower());
}

// Reads one or two digits after any leading zeros: "05" gives 5 and "007" gives 7, while "123",
// "5a" and "" match nothing. A number not below TSeedCatalogue::Count gives no seed either.
std::optional<int> SeedNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^0*(\\d{1,2})$"));
    const auto m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int n = m.captured(1).toInt();
    return n < TSeedCatalogue::Count ? std::optional<int>(n) : std::nullopt;
}

// A name's words without diacritics, case folded; letters and digits never share a word.
QStringList Words(const QString& name)
{
    QString plain;
    // Starting as a separator puts a space before the first word; the split below drops it.
    QChar::Category last = QChar::Separator_Space;
    // Compatibility decomposition splits a letter such as "í" into "i" and a combining mark, and
    // the next step drops the mark.
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar::Category kind = c.isDigit()    ? QChar::Number_DecimalDigit
                                     : c.isLetter() ? QChar::Letter_Lowercase
                                                    : QChar::Separator_Space;
        // A space goes in for every separator character and wherever a letter run meets a digit
        // run: "hrach-dřeňový_2" becomes the words "hrach", "drenovy", "2", and "IMG2" becomes
        // "img", "2".
        if (kind != last || kind == QChar::Separator_Space)
            plain += QLatin1Char(' ');
        if (kind != QChar::Separator_Space)
            plain += c.toCaseFolded();
        last = kind;
    }
    return plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Filled on the first call as a function-local static, one word list per seed number, so index n
// holds the words of catalogue entry n.
const std::array<QStringList, TSeedCatalogue::Count>& SeedWords()
{
    static const std::array<QStringList, TSeedCatalogue::Count> words = [] {
        std::array<QStringList, TSeedCatalogue::Count> all;
        const TSeedCatalogue catalogue;
        for (int n = 0; n < TSeedCatalogue::Count; ++n) {
            const std::string_view name = catalogue.Entry(n).Name;
            all[size_t(n)] = Words(QString::fromUtf8(name.data(), qsizetype(name.size())));
        }
        return all;
    }();
    return words;
}

QString SeedName(int seed)
{
    const std::string_view name = TSeedCatalogue().Entry(seed).Name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Lists each candidate as number, dot and name, e.g. seeds 3 and 4 give "3. <name>, 4. <name>"
// inside the sentence. The tests look for exactly that form.
QString CandidatesText(const std::vector<int>& seeds)
{
    QStringList names;
    for (int n : seeds)
        names << QStringLiteral("%1. %2").arg(n).arg(SeedName(n));
    return TImportText::tr("its name could mean %1").arg(names.join(QStringLiteral(", ")));
}

// Whether `a` comes before `b` as a file manager lists them: numbers by their value ("IMG_2"
// before "IMG_10", in any locale), words as the locale sorts them but without diacritics and
// case first ("cizrna berani 3" after "Cizrna beraní 2").
bool InNameOrder(const QString& a, const QString& b)
{
    // Splits a name into alternating runs of digits and of non-digits, which are compared pairwise
    // below.
    static const QRegularExpression chunk(QStringLiteral("\\d+|\\D+"));
    QCollator collator;
    auto left = chunk.globalMatch(a), right = chunk.globalMatch(b);
    while (left.hasNext() && right.hasNext()) {
        const QString x = left.next().captured(), y = right.next().captured();
        // When both runs are numbers, leading zeros are dropped ("[^0]|0$" finds the first
        // non-zero digit, or the last zero of "000"). A shorter number is then smaller and equal
        // lengths compare digit by digit: "2" against "10" has sizes 1 and 2, so "2" comes first,
        // while "007" and "7" tie and the next runs decide.
        if (x.front().isDigit() && y.front().isDigit()) {
            const QString u = x.mid(x.indexOf(QRegularExpression(QStringLiteral("[^0]|0$")))),
                          v = y.mid(y.indexOf(QRegularExpression(QStringLiteral("[^0]|0$"))));
            if (u.size() != v.size())
                return u.size() < v.size();
            if (u != v)
                return u < v;
        } else if (const int order = collator.compare(Words(x).join(QLatin1Char(' ')),
                                                      Words(y).join(QLatin1Char(' ')));
                   order != 0) {
            return order < 0;
        }
    }
    // When one name runs out of runs first, it is a prefix of the other and comes first.
    if (left.hasNext() != right.hasNext())
        return right.hasNext();
    // Names equal under the rules above ("05" and "5", or names differing only in case) fall back
    // to a plain string comparison, so the order stays strict and the same on every run.
    return a < b;
}

// The file of the set the item writes.
std::string FileOf(const TImportItem& item)
{
    // An empty file means no place: a seed outside the catalogue, or a slot number PictureSlotOf
    // does not accept, such as the 0 of an item not yet placed.
    const auto slot = PictureSlotOf(item.Slot);
    if (item.Seed < 0 || item.Seed >= TSeedCatalogue::Count || !slot)
        return {};
    return TSeedCatalogue().PicturePaths(item.Seed)[*slot];
}

// The slots whose file is the seed's own, not a placeholder shared with other seeds.
std::vector<int> OwnSlots(int seed)
{
    // Slots come back in the order of PictureSlots. A slot counts only when the path the catalogue
    // shows for it is the seed's own path.
    const TSeedCatalogue catalogue;
    std::vector<int> own;
    for (TPictureSlot slot : PictureSlots)
        if (catalogue.PicturePaths(seed)[slot] == catalogue.OwnPicturePath(seed, slot))
            own.push_back(int(slot));
    return own;
}

// A linear scan over the items placed so far, matching by file written rather than by seed and
// slot.
bool Taken(const std::vector<TImportItem>& placed, const TImportItem& item)
{
    return std::any_of(placed.begin(), placed.end(),
                       [&](const TImportItem& p) { return SamePlace(p, item); });
}

}   // namespace

std::vector<int> SeedsNamedBy(const QString& name, bool folder)
{
    // Only a folder may name its seed by number ("05" gives 5 at once); a file named "05.jpg" is
    // matched by words alone.
    if (folder)
        if (const auto seed = SeedNumber(name))
            return {*seed};
    const QStringList words = Words(name);
    const auto& seeds = SeedWords();
    // how many of the name's first words a seed's name shares; its whole name counts above all
    std::vector<int> best;
    int bestScore = 0;
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        const QStringList& seed = seeds[size_t(n)];
        int shared = 0;
        // Counts how many leading words the seed's name and the given name share, stopping at the
        // first difference.
        while (shared < seed.size() && shared < words.size() && seed[shared] == words[shared])
            ++shared;
        // Matching a seed's whole name scores 100 plus its word count, so any whole match beats
        // every partial one and a longer whole name beats a shorter one (a four-word name scores
        // 104, a two-word name 102). A partial match scores only its shared words.
        const int score = shared == seed.size() ? 100 + shared : shared;
        // A seed sharing no first word is never a candidate. Equal scores are all kept, in
        // ascending seed order, and a higher score drops those found before it.
        if (score == 0 || score < bestScore)
            continue;
        if (score > bestScore)
            best.clear();
        best.push_back(n);
        bestScore = score;
    }
    return best;
}

std::optional<std::pair<int, TPictureSlot>> PlaceFromName(const QString& path)
{
    const QFileInfo info(path);
    // Matches base names such as "5-1", "05_3", "12 4" or "7.2": a seed number, one separator,
    // then a slot from 1 to 4. "5-5" fails on its slot, and a number SeedNumber rejects falls
    // through to the folder rule and then to no place.
    static const QRegularExpression named(QStringLiteral("^(\\d+)[-_ .]([1-4])$"));
    if (const auto m = named.match(info.completeBaseName()); m.hasMatch())
        if (const auto seed = SeedNumber(m.captured(1)))
            return std::make_pair(*seed, *PictureSlotOf(m.captured(2).toInt()));
    static const QRegularExpression digit(QStringLiteral("^[1-4]$"));
    // A bare slot digit such as "2.jpg" takes its seed from the folder, by number or by name. The
    // folder must name exactly one seed, so "Hrách/1.jpg" gets no place here and is later listed
    // with its candidates.
    if (digit.match(info.completeBaseName()).hasMatch())
        if (const std::vector<int> seeds = SeedsNamedBy(info.dir().dirName(), true);
            seeds.size() == 1)
            return std::make_pair(seeds.front(), *PictureSlotOf(info.completeBaseName().toInt()));
    return std::nullopt;
}

bool SamePlace(const TImportItem& a, const TImportItem& b)
{
    const std::string file = FileOf(a);
    // An empty file never matches, so two items that write nothing are never in the same place.
    return !file.empty() && file == FileOf(b);
}

TImportPlan PlanImport(const QStringList& given)
{
    TImportPlan plan;
    QStringList files;
    for (const QString& f : given) {
        const QFileInfo info(f);
        // A folder adds only the files found in it and its subfolders at any depth. Any other
        // given path is kept as it is and is sorted out below.
        if (info.isDir()) {
            QDirIterator it(f, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        } else {
            files << f;
        }
    }
    // Name order decides which of two photographs for one file wins (the first) and which of a
    // seed's own slots each seed-only photograph gets. The stable sort keeps given order only for
    // names that compare equal.
    std::stable_sort(files.begin(), files.end(), InNameOrder);

    // A photograph whose file another already writes is left out rather than offered to the
    // teacher.
    const auto place = [&](TImportItem item) {
        if (Taken(plan.Placed, item)) {
            item.Why = TImportText::tr("another photograph takes the same place");
            plan.Left.push_back(item);
        } else {
            plan.Placed.push_back(item);
        }
    };
    // An ordered map, so seeds are filled in ascending number. Each list keeps name order.
    std::map<int, QStringList> perSeed;   // photographs whose name or folder says only the seed
    for (const QString& file : files) {
        const QFileInfo info(file);
        // A given path that does not exist, or is not a regular file, is left.
        if (!info.isFile()) {
            plan.Left.push_back({file, -1, 0, TImportText::tr("not a file"), {}});
            continue;
        }
        if (!IsPhotoName(file)) {
            plan.Left.push_back({file, -1, 0, TImportText::tr("not a photograph"), {}});
            continue;
        }
        // Places the names say are all settled in this first loop, so a later-sorted "13-1.jpg"
        // still takes its slot before the photographs that name only seed 13.
        if (const auto at = PlaceFromName(file)) {
            place({file, at->first, int(at->second), {}, {}});
            continue;
        }
        // The file's own name comes first; its folder is asked only when the name says no seed at
        // all, not when it means several.
        std::vector<int> seeds = SeedsNamedBy(info.completeBaseName(), false);
        if (seeds.empty())
            seeds = SeedsNamedBy(info.dir().dirName(), true);
        if (seeds.size() == 1)
            perSeed[seeds.front()] << file;
        else if (seeds.empty())
            plan.Unplaced.push_back({file, -1, 0, TImportText::tr("its name says no seed"), {}});
        else
            plan.Unplaced.push_back({file, -1, 0, CandidatesText(seeds), seeds});
    }
    for (const auto& [seed, photos] : perSeed) {
        const std::vector<int> own = OwnSlots(seed);
        // When the seed has fewer own slots than photographs, all of its photographs go to the
        // teacher, with the seed kept and slot 0. The count ignores whether those slots are
        // already taken.
        if (photos.size() > qsizetype(own.size())) {
            for (const QString& file : photos)
                plan.Unplaced.push_back(
                    {file,
                     seed,
                     0,
                     TImportText::tr("more photographs of the seed than its %n own place(s)",
                                     nullptr, int(own.size())),
                     {}});
            continue;
        }
        // One iterator serves all of the seed's photographs, so each starts after the slot the
        // previous one took.
        auto slot = own.begin();
        for (const QString& file : photos) {
            TImportItem item{file, seed, 0, {}, {}};
            // The comma expression sets the candidate slot before Taken checks it, skipping slots
            // that named places hold. With own slots 1 to 4 and "13-1" placed, the first
            // photograph skips 1 and takes 2, and the next takes 3.
            while (slot != own.end() && (item.Slot = *slot, Taken(plan.Placed, item)))
                ++slot;
            if (slot == own.end()) {
                // Slot goes back to 0 so the item writes no file until the teacher chooses.
                item.Slot = 0;
                item.Why = TImportText::tr("every slot is taken");
                plan.Unplaced.push_back(item);
            } else {
                plan.Placed.push_back(item);
                ++slot;
            }
        }
    }
    return plan;
}

void PlaceChosen(TImportPlan& plan, TImportItem item)
{
    // A negative seed is the teacher choosing no place for the photograph.
    if (item.Seed < 0) {
        item.Why = TImportText::tr("left out");
        plan.Left.push_back(item);
    } else if (Taken(plan.Placed, item)) {
        item.Why = TImportText::tr("another photograph takes the same place");
        plan.Left.push_back(item);
    } else {
        plan.Placed.push_back(item);
    }
}
