/*
 * Checks the import plan on real files: PlacesByName creates each row's files, empty, in a
 * temporary folder, plans that folder and compares a sorted summary of every outcome with the
 * row's expected lines. TeachersChoice gives PlaceChosen a plan in which seed 4's slot 1 is
 * already placed, then checks whether the chosen photograph joins Placed or Left. Files may be
 * empty because the plan goes by names and suffixes alone.
 */
#include "ImportPlan.h"
#include "SeedCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The plan's own SeedName sits in an anonymous namespace of ImportPlan.cpp, so the test keeps its
// own copy to check the candidates' text.
QString SeedName(int seed)
{
    const std::string_view name = TSeedCatalogue().Entry(seed).Name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// What the plan does with each file, by its path in the folder: "seed/slot" placed, "?a,b" for
// the teacher with the seeds its name could mean, "~seed" for the teacher with its seed chosen,
// "-" for the teacher with no seed, "x" left out.
QStringList Outcomes(const TImportPlan& plan, const QString& root)
{
    QStringList said;
    const auto name = [&](const TImportItem& item) {
        // Each line starts with the path relative to the test folder and a space, e.g. "07/a.jpg
        // ".
        return QDir(root).relativeFilePath(item.Photo) + QStringLiteral(" ");
    };
    for (const TImportItem& item : plan.Placed)
        said << name(item) + QStringLiteral("%1/%2").arg(item.Seed).arg(item.Slot);
    for (const TImportItem& item : plan.Unplaced) {
        // An item with candidates is shown by them, even though its Seed stays -1.
        if (!item.Candidates.empty()) {
            QStringList seeds;
            for (int n : item.Candidates) {
                seeds << QString::number(n);
                // the teacher reads which seeds they are
                if (!item.Why.contains(QStringLiteral("%1. %2").arg(n).arg(SeedName(n))))
                    said << name(item) + QStringLiteral("does not name ") + QString::number(n);
            }
            said << name(item) + QLatin1Char('?') + seeds.join(QLatin1Char(','));
        } else {
            said << name(item) + (item.Seed >= 0 ? QStringLiteral("~%1").arg(item.Seed)
                                                 : QStringLiteral("-"));
        }
        // Every unplaced or left item must carry a reason. An empty one adds a line the expected
        // list lacks.
        if (item.Why.isEmpty())
            said << name(item) + QStringLiteral("without a reason");
    }
    for (const TImportItem& item : plan.Left) {
        said << name(item) + QLatin1Char('x');
        if (item.Why.isEmpty())
            said << name(item) + QStringLiteral("without a reason");
    }
    // Sorting makes the order of the plan's three lists irrelevant; the expected lines are sorted
    // the same way before comparing.
    said.sort();
    return said;
}

}   // namespace

// Each _data slot supplies the rows for the test slot of the same name.
class TstImportPlan : public QObject {
    Q_OBJECT

private slots:
    void PlacesByName_data();
    void PlacesByName();
    void TeachersChoice_data();
    void TeachersChoice();
};

void TstImportPlan::PlacesByName_data()
{
    // Every file of a row must appear in its outcomes, since Outcomes lists all of them.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("outcomes");
    // Names by the seed: the seed's own slots in name order, numbers compared as numbers.
    QTest::newRow("diacritics, case and numbers after the name")
        << QStringList{"Cizrna beraní 2.jpg", "cizrna berani 3.JPG", "CIZRNA BERANÍ 10.jpeg"}
        << QStringList{"CIZRNA BERANÍ 10.jpeg 1/3", "Cizrna beraní 2.jpg 1/1",
                       "cizrna berani 3.JPG 1/2"};
    // The expected places show that this seed's own slots are 3 and 4, so its two photographs fill
    // those in name order.
    QTest::newRow("dashes and underscores, a seed without photographs of its own in slots 1-2")
        << QStringList{"hrach-dreňový_1.HEIC", "hrach-dřeňový_2.png"}
        << QStringList{"hrach-dreňový_1.HEIC 6/3", "hrach-dřeňový_2.png 6/4"};
    QTest::newRow("capitals with diacritics")
        << QStringList{"KUKUŘICE OBECNÁ.jpeg"} << QStringList{"KUKUŘICE OBECNÁ.jpeg 13/1"};
    QTest::newRow("other words after the name") << QStringList{"Mák setý - sklizeň 2024.webp"}
                                                << QStringList{"Mák setý - sklizeň 2024.webp 34/1"};
    QTest::newRow("the longest whole name wins")
        << QStringList{"Hrách setý polní žlutosemenný 1.jpg", "Hrách setý rolní peluška.jpg"}
        << QStringList{"Hrách setý polní žlutosemenný 1.jpg 8/3",
                       "Hrách setý rolní peluška.jpg 9/1"};
    // A name that shares its first words with one seed alone places it, even without the seed's
    // whole name.
    QTest::newRow("a name that begins one seed's name only")
        << QStringList{"Pšenice 1.jpg", "bob.tif"}
        << QStringList{"Pšenice 1.jpg 22/1", "bob.tif 0/1"};
    QTest::newRow("names that could mean several seeds")
        << QStringList{"Hrách setý 2.jpg", "Hrách setý polní.jpg", "Kukuřice.jpg", "oves 1.jpg",
                       "Čočka.jpg",        "Proso.heic",           "JEČMEN.jpg"}
        << QStringList{"Hrách setý 2.jpg ?7,8,9", "Hrách setý polní.jpg ?7,8", "JEČMEN.jpg ?10,11",
                       "Kukuřice.jpg ?12,13,14",  "Proso.heic ?20,21",         "oves 1.jpg ?17,18",
                       "Čočka.jpg ?3,4"};
    // None of these names a seed by words, and their numbers give no place either: "39-1" fails on
    // its seed number and "5-5" on its slot.
    QTest::newRow("names of no seed")
        << QStringList{"IMG_0005.jpg", "Fazole.jpg", "2024-05-01.jpg", "39-1.jpg", "5-5.jpg"}
        << QStringList{"2024-05-01.jpg -", "39-1.jpg -", "5-5.jpg -", "Fazole.jpg -",
                       "IMG_0005.jpg -"};
    // Suffixes decide, so a seed's name with a non-photograph suffix is still left.
    QTest::newRow("not photographs") << QStringList{"notes.txt", "Cizrna beraní.doc"}
                                     << QStringList{"Cizrna beraní.doc x", "notes.txt x"};
    // Names by number.
    QTest::newRow("seed and slot in the name")
        << QStringList{"5-1.jpg", "05_3.heic", "38 4.JPG", "7.2.png"}
        << QStringList{"05_3.heic 5/3", "38 4.JPG 38/4", "5-1.jpg 5/1", "7.2.png 7/2"};
    // "007" as a folder reads as seed 7. "Hrách" as a folder means several seeds, so its slot
    // digit cannot be used.
    QTest::newRow("a slot digit in a seed's folder, by number or by name")
        << QStringList{"12/2.jpg", "007/4.png", "Cizrna beraní/3.jpg", "Hrách/1.jpg"}
        << QStringList{"007/4.png 7/4", "12/2.jpg 12/2", "Cizrna beraní/3.jpg 1/3",
                       "Hrách/1.jpg ?6,7,8,9"};
    // Folders per seed.
    QTest::newRow("a seed's folder by number fills its own slots")
        << QStringList{"07/a.jpg", "07/b.jpg"} << QStringList{"07/a.jpg 7/3", "07/b.jpg 7/4"};
    // Numbers inside names compare by value, so IMG_2 takes the first own slot before IMG_10.
    QTest::newRow("a seed's folder by name")
        << QStringList{"Cizrna beraní/IMG_2.jpg", "Cizrna beraní/IMG_10.jpg"}
        << QStringList{"Cizrna beraní/IMG_10.jpg 1/2", "Cizrna beraní/IMG_2.jpg 1/1"};
    // "Lupina 1" names its seed itself and so ignores the folder; "x" names none and falls back to
    // the folder.
    QTest::newRow("the file's own name before its folder's")
        << QStringList{"Oves nahý/Lupina 1.jpg", "Oves nahý/x.jpg"}
        << QStringList{"Oves nahý/Lupina 1.jpg 16/1", "Oves nahý/x.jpg 18/1"};
    QTest::newRow("four photographs fill a seed")
        << QStringList{"22/a.jpg", "22/b.jpg", "22/c.jpg", "22/d.jpg"}
        << QStringList{"22/a.jpg 22/1", "22/b.jpg 22/2", "22/c.jpg 22/3", "22/d.jpg 22/4"};
    // Five photographs of one seed are more than its own slots, so all five go to the teacher with
    // the seed kept.
    QTest::newRow("five photographs of a seed go to the teacher")
        << QStringList{"22/a.jpg", "22/b.jpg", "22/c.jpg", "22/d.jpg", "Pšenice obecná.jpg"}
        << QStringList{"22/a.jpg ~22", "22/b.jpg ~22", "22/c.jpg ~22", "22/d.jpg ~22",
                       "Pšenice obecná.jpg ~22"};
    QTest::newRow("two of a seed with one slot of its own go to the teacher")
        << QStringList{"Sezam 1.jpg", "Sezam 2.jpg"}
        << QStringList{"Sezam 1.jpg ~24", "Sezam 2.jpg ~24"};
    // Two photographs for one file.
    QTest::newRow("a named place first, the seed's others after it")
        << QStringList{"Kukuřice obecná a.jpg", "Kukuřice obecná b.jpg", "13-1.jpg"}
        << QStringList{"13-1.jpg 13/1", "Kukuřice obecná a.jpg 13/2", "Kukuřice obecná b.jpg 13/3"};
    // Four named places use up the seed, so the fifth photograph reaches the teacher with "every
    // slot is taken".
    QTest::newRow("every slot taken by named places")
        << QStringList{"22-1.jpg", "22-2.jpg", "22-3.jpg", "22-4.jpg", "Pšenice obecná.jpg"}
        << QStringList{"22-1.jpg 22/1", "22-2.jpg 22/2", "22-3.jpg 22/3", "22-4.jpg 22/4",
                       "Pšenice obecná.jpg ~22"};
    QTest::newRow("two photographs for one place")
        << QStringList{"a/5-1.jpg", "b/5-1.png"} << QStringList{"a/5-1.jpg 5/1", "b/5-1.png x"};
    // Both places show one shared placeholder; "4-1" sorts first by number, so "21-1" is the one
    // left.
    QTest::newRow("two places that show one placeholder")
        << QStringList{"4-1.jpg", "21-1.jpg"} << QStringList{"21-1.jpg x", "4-1.jpg 4/1"};
}

void TstImportPlan::PlacesByName()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, outcomes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& file : files) {
        // Creates subfolders such as "Cizrna beraní" before the file.
        QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(file)).path()));
        QFile f(dir.filePath(file));
        // Opening for writing creates the empty file; it closes when f goes out of scope.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    outcomes.sort();
    // The plan is given the folder itself, so expanding folders and subfolders is tested too.
    QCOMPARE(Outcomes(PlanImport({dir.path()}), dir.path()), outcomes);
}

void TstImportPlan::TeachersChoice_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("placed");
    QTest::newRow("a free place") << 5 << 1 << true;
    QTest::newRow("left out") << -1 << 0 << false;
    // The same place as the photograph already in the plan.
    QTest::newRow("the place another photograph takes") << 4 << 1 << false;
    // By the row's name, seed 21's slot 2 shows the same placeholder file as seed 4's slot 1.
    QTest::newRow("the placeholder another photograph takes") << 21 << 2 << false;
}

void TstImportPlan::TeachersChoice()
{
    QFETCH(int, seed);
    QFETCH(int, slot);
    QFETCH(bool, placed);
    TImportPlan plan;
    plan.Placed.push_back({QStringLiteral("/p/4-1.jpg"), 4, 1, {}, {}});
    PlaceChosen(plan, {QStringLiteral("/p/holiday.jpg"), seed, slot, {}, {}});
    QCOMPARE(int(plan.Placed.size()), placed ? 2 : 1);
    QCOMPARE(int(plan.Left.size()), placed ? 0 : 1);
    // A refused choice must always say why.
    if (!placed)
        QVERIFY(!plan.Left.front().Why.isEmpty());
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TstImportPlan)
#include "tst_importplan.moc"
