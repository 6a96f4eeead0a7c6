#include "SeedCatalogue.h"

#include <QSet>
#include <QString>
#include <QTest>

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}

class TestSeedCatalogue : public QObject {
    Q_OBJECT

    const TSeedCatalogue catalogue{};

private slots:
    void seedTableIsNumberedAndItsNamesUniqueAndComposed()
    {
        QSet<QString> names;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
            const TSeedEntry& seed = catalogue.Entry(n);
            QCOMPARE(seed.Number, n);
            const QString name = Q(seed.Name);
            QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(name));
            QCOMPARE(name, name.normalized(QString::NormalizationForm_C));
            names.insert(name);
        }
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
        QCOMPARE(listed, named);

        QCOMPARE(Q(list.front()), QStringLiteral("Bob koňský"));
        QCOMPARE(Q(list.back()), QStringLiteral("Žito seté"));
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
        QCOMPARE(noPair, (QList<int>{4, 6, 7, 8, 21, 23, 24, 26, 35}));
        QCOMPARE(noPicture2, (QList<int>{17, 21, 23, 24, 25, 27, 28, 30, 31, 35, 36}));
    }
};

QTEST_APPLESS_MAIN(TestSeedCatalogue)
#include "tst_seedcatalogue.moc"
