/*
 * Unit tests of TSeedCatalogue against a hand-written copy of every row and list position. They
 * also check numbering, name form and uniqueness, that the table and the list hold the same names,
 * the four picture paths with their placeholders, and exactly which seeds lack each picture.
 */
#include "SeedCatalogue.h"

#include <QSet>
#include <QString>
#include <QTest>

#include <iterator>

namespace {
// A string_view need not end in a null character, so its size is passed explicitly.
QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Each row checks two things at one index: the seed table's row and the drop-down list's entry.
struct TCatalogueRow {
    int32_t Number;
    const char* Name;
    bool HasPhotoPair;
    bool HasPicture2;
    const char* ListName;   // the list's name at position Number
};

// The seed table and the list as students learn them, copied row by row from the tables the
// names were taken from; a slip made in the catalogue shows here.
const TCatalogueRow Catalogue[] = {
    {0, "Bob koňský", true, true, "Bob koňský"},
    {1, "Cizrna beraní", true, true, "Cizrna beraní"},
    {2, "Čirok cukrový", true, true, "Čirok cukrový"},
    {3, "Čočka jedlá", true, true, "Čočka jedlá"},
    {4, "Čočka loupaná", false, true, "Čočka loupaná"},
    {5, "Fazol obecný", true, true, "Fazol obecný"},
    {6, "Hrách dřeňový", false, true, "Hořčice bílá"},
    {7, "Hrách setý polní zelenosemenný", false, true, "Hrách dřeňový"},
    {8, "Hrách setý polní žlutosemenný", false, true, "Hrách setý polní zelenosemenný"},
    {9, "Hrách setý rolní peluška", true, true, "Hrách setý polní žlutosemenný"},
    {10, "Ječmen dvouřadý", true, true, "Hrách setý rolní peluška"},
    {11, "Ječmen víceřadý", true, true, "Ječmen dvouřadý"},
    {12, "Kukuřice koňský zub", true, true, "Ječmen víceřadý"},
    {13, "Kukuřice obecná", true, true, "Konopí seté"},
    {14, "Kukuřice pukancová", true, true, "Krambe"},
    {15, "Laskavec", true, true, "Kukuřice koňský zub"},
    {16, "Lupina", true, true, "Kukuřice obecná"},
    {17, "Oves pluchatý", true, false, "Kukuřice pukancová"},
    {18, "Oves nahý", true, true, "Laskavec"},
    {19, "Pohanka jedlá", true, true, "Len setý"},
    {20, "Proso seté", true, true, "Lenička setá"},
    {21, "Proso šedé", false, false, "Lupina"},
    {22, "Pšenice obecná", true, true, "Mák setý"},
    {23, "Rýže setá", false, false, "Oves nahý"},
    {24, "Sezam", false, false, "Oves pluchatý"},
    {25, "Sója luštinatá", true, false, "Pohanka jedlá"},
    {26, "Tritikale", false, true, "Proso seté"},
    {27, "Vikev setá", true, false, "Proso šedé"},
    {28, "Žito seté", true, false, "Pšenice obecná"},
    {29, "Lenička setá", true, true, "Rýže setá"},
    {30, "Řepka olejná", true, false, "Ředkev olejná"},
    {31, "Světlice barvířská", true, false, "Řepka olejná"},
    {32, "Hořčice bílá", true, true, "Sezam"},
    {33, "Len setý", true, true, "Slunečnice"},
    {34, "Mák setý", true, true, "Sója luštinatá"},
    {35, "Ředkev olejná", false, false, "Světlice barvířská"},
    {36, "Slunečnice", true, false, "Tritikale"},
    {37, "Konopí seté", true, true, "Vikev setá"},
    {38, "Krambe", true, true, "Žito seté"},
};
}   // namespace

class TestSeedCatalogue : public QObject {
    Q_OBJECT

    const TSeedCatalogue catalogue{};

private slots:
    void everySeedAndListPositionAsStudentsLearnThem_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("photoPair");
        QTest::addColumn<bool>("picture2");
        QTest::addColumn<QString>("listName");
        // A missing or extra row stops the build instead of leaving a seed or list position
        // unchecked.
        static_assert(std::size(Catalogue) == TSeedCatalogue::Count);
        // The numbers 0..38 each appear once, so every seed and every list position is tested by
        // exactly one row.
        for (const TCatalogueRow& row : Catalogue)
            QTest::addRow("seed %d is %s and list position %d is %s", row.Number, row.Name,
                          row.Number, row.ListName)
                << int(row.Number) << QString::fromUtf8(row.Name) << row.HasPhotoPair
                << row.HasPicture2 << QString::fromUtf8(row.ListName);
    }

    void everySeedAndListPositionAsStudentsLearnThem()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(bool, photoPair);
        QFETCH(bool, picture2);
        QFETCH(QString, listName);
        const TSeedEntry& seed = catalogue.Entry(number);
        QCOMPARE(seed.Number, number);
        QCOMPARE(Q(seed.Name), name);
        QCOMPARE(seed.HasPhotoPair, photoPair);
        QCOMPARE(seed.HasPicture2, picture2);
        // The list is indexed by the row number too, but there the number is a position, not a
        // seed.
        QCOMPARE(Q(catalogue.ChoiceList()[size_t(number)]), listName);
    }

    void seedTableIsNumberedAndItsNamesUniqueAndComposed()
    {
        QSet<QString> names;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
            const TSeedEntry& seed = catalogue.Entry(n);
            QCOMPARE(seed.Number, n);
            const QString name = Q(seed.Name);
            // Empty names and names with surrounding white space fail here, since an answer must
            // match exactly.
            QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(name));
            // Composed form is required because the judging tests expect composed input to pass
            // and decomposed input to fail.
            QCOMPARE(name, name.normalized(QString::NormalizationForm_C));
            names.insert(name);
        }
        // There must be 39 distinct names; any duplicate would shrink the set.
        QCOMPARE(names.size(), TSeedCatalogue::Count);
    }

    void choiceListHoldsTheSameNamesInListOrder()
    {
        const auto& list = catalogue.ChoiceList();
        QSet<QString> listed;
        for (std::string_view name : list)
            listed.insert(Q(name));
        QSet<QString> named;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
            named.insert(Q(catalogue.Entry(n).Name));
        // Both arrays must hold the same set of names, whatever their order.
        QCOMPARE(listed, named);

        QCOMPARE(Q(list.front()), QStringLiteral("Bob koňský"));
        QCOMPARE(Q(list.back()), QStringLiteral("Žito seté"));
        // Spot checks of list order: Oves nahý comes before Oves pluchatý, Hořčice bílá sits at 6,
        // and Ředkev and Řepka follow the plain R names.
        QCOMPARE(Q(list[23]), QStringLiteral("Oves nahý"));
        QCOMPARE(Q(list[24]), QStringLiteral("Oves pluchatý"));
        QCOMPARE(Q(list[6]), QStringLiteral("Hořčice bílá"));
        QCOMPARE(Q(list[30]), QStringLiteral("Ředkev olejná"));
        QCOMPARE(Q(list[31]), QStringLiteral("Řepka olejná"));
    }

    void picturePaths_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<QStringList>("paths");
        // The rows cover all four combinations of the two flags, plus one-digit and two-digit
        // numbers.
        QTest::newRow("seed 0 has every picture")
            << 0 << QStringList{"obr/0/0.jpg", "obr/1/0.jpg", "obr/2/0.jpg", "obr/3/0.jpg"};
        QTest::newRow("seed 21 has neither flag")
            << 21 << QStringList{"obr/neni.jpg", "obr/neni.jpg", "obr/neni2.jpg", "obr/3/21.jpg"};
        QTest::newRow("seed 17 has its pair but no picture 2")
            << 17 << QStringList{"obr/0/17.jpg", "obr/1/17.jpg", "obr/neni2.jpg", "obr/3/17.jpg"};
        QTest::newRow("seed 7 is written without leading zero")
            << 7 << QStringList{"obr/neni.jpg", "obr/neni.jpg", "obr/2/7.jpg", "obr/3/7.jpg"};
        QTest::newRow("seed 38 has two digits")
            << 38 << QStringList{"obr/0/38.jpg", "obr/1/38.jpg", "obr/2/38.jpg", "obr/3/38.jpg"};
    }

    void picturePaths()
    {
        QFETCH(int, seed);
        QFETCH(QStringList, paths);
        QStringList got;
        // The expected lists are in slot order, so iterating the table must yield slots 1 to 4 in
        // turn.
        for (const std::string& path : catalogue.PicturePaths(seed))
            got << QString::fromStdString(path);
        QCOMPARE(got, paths);
    }

    void flagsOfTheSeedsThatLackPictures()
    {
        QList<int> noPair, noPicture2;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
            if (!catalogue.Entry(n).HasPhotoPair)
                noPair << n;
            if (!catalogue.Entry(n).HasPicture2)
                noPicture2 << n;
        }
        // Pins exactly which seeds get placeholders: 9 lack the photo pair and 11 lack picture 2,
        // and 21, 23, 24 and 35 lack both.
        QCOMPARE(noPair, (QList<int>{4, 6, 7, 8, 21, 23, 24, 26, 35}));
        QCOMPARE(noPicture2, (QList<int>{17, 21, 23, 24, 25, 27, 28, 30, 31, 35, 36}));
    }
};

QTEST_APPLESS_MAIN(TestSeedCatalogue)
#include "tst_seedcatalogue.moc"
