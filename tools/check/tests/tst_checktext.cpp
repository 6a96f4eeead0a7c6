#include "CheckText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cerrno>

Q_DECLARE_METATYPE(TFinding)

namespace {

// The step a finding advises, in the window and in the terminal, and what neither may say.
struct TAdvice {
    QString Window, Terminal, TerminalNot;
};

}   // namespace

class TestCheckText : public QObject {
    Q_OBJECT

private slots:
    // a text with fewer places than arguments, or the other way round, makes Qt warn
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // A finding in the workspace's window names the window's own keys and no tool; in the
    // terminal it names the tool, and it promises only what that tool does with such a file.
    void adviceFitsWhereItIsRead_data()
    {
        QTest::addColumn<TFinding>("finding");
        QTest::addColumn<bool>("czech");
        QTest::addColumn<QString>("window");     // "|"-separated parts the window's text holds
        QTest::addColumn<QString>("terminal");   // the same for the terminal's
        QTest::addColumn<QString>("terminalNot");

        const QString replaceEn = "replace it with a photograph (select it and press Enter) or "
                                  "restore the drawing (Delete)";
        const QString replaceCs = "nahraďte ho fotografií (vyberte ho a\u00a0stiskněte Enter), "
                                  "nebo obnovte kresbu (Delete)";
        const QString preparedEn = "replace it with a photograph prepared by seedquiz-photo";
        const QString preparedCs = "nahraďte ho fotografií připravenou programem seedquiz-photo";
        const auto row = [](const char* name, const TFinding& f, const TAdvice& en,
                            const TAdvice& cs) {
            QTest::addRow("%s, English", name)
                << f << false << en.Window << en.Terminal << en.TerminalNot;
            QTest::addRow("%s, Czech", name)
                << f << true << cs.Window << cs.Terminal << cs.TerminalNot;
        };
        row("a missing picture is replaced",
            {.Kind = TFindingKind::Missing,
             .Path = "obr/3/12.jpg",
             .Message = "Cannot open file obr/3/12.jpg"},
            {replaceEn, preparedEn, ""}, {replaceCs, preparedCs, ""});
        row("a folder in a picture's place is moved away, not made readable",
            {.Kind = TFindingKind::Unreadable,
             .Path = "obr/0/4.jpg",
             .Message = "Cannot open file obr/0/4.jpg",
             .SystemError = EISDIR},
            {"move it elsewhere in the file manager|" + replaceEn,
             "move it elsewhere, then " + preparedEn, "read it"},
            {"až ho ve správci souborů přesunete jinam|" + replaceCs,
             "až ho přesunete jinam|" + preparedCs, "čtení"});
        row("a file nobody may read is made readable by the administrator",
            {.Kind = TFindingKind::Unreadable,
             .Path = "obr/0/4.jpg",
             .Message = "Cannot open file obr/0/4.jpg",
             .SystemError = EACCES},
            {"ask the computer administrator to let everyone read it", "let everyone read it",
             "administrator"},
            {"požádejte správce počítače, aby ho všem zpřístupnil ke čtení",
             "povolte všem jeho čtení", "správce"});
        row("an empty file is replaced",
            {.Kind = TFindingKind::Empty, .Path = "obr/0/0.jpg", .Message = "JPEG error #42"},
            {replaceEn, preparedEn, ""}, {replaceCs, preparedCs, ""});
        row("a 12-bit JPEG is saved again, which seedquiz-photo cannot do",
            {.Kind = TFindingKind::Unsupported,
             .Path = "obr/2/3.jpg",
             .Message = "JPEG error #15",
             .Variant = jvTwelveBit},
            {replaceEn, "save the picture again as an ordinary JPEG in a picture program",
             "seedquiz-photo"},
            {replaceCs, "v\u00a0programu na úpravu obrázků ho uložte znovu jako běžný JPEG",
             "seedquiz-photo"});
        row("a PNG is offered to seedquiz-photo without a promise",
            {.Kind = TFindingKind::NotJpeg,
             .Path = "obr/0/5.jpg",
             .Message = "JPEG error #53",
             .Format = "PNG"},
            {replaceEn, "try turning it into a JPEG with seedquiz-photo", "turns it into"},
            {replaceCs, "zkuste ho převést na JPEG programem seedquiz-photo", "ho převede"});
        row("a picture too large for the quiz is too large for seedquiz-photo too",
            {.Kind = TFindingKind::TooLarge,
             .Path = "obr/3/0.jpg",
             .Message = "Picture too large: obr/3/0.jpg"},
            {replaceEn, "make it smaller in a picture program", "seedquiz-photo makes"},
            {replaceCs, "zmenšete v\u00a0programu na úpravu obrázků", "seedquiz-photo ho"});
        row("a cut-off picture is made to fit",
            {.Kind = TFindingKind::CutOff,
             .Path = "obr/2/0.jpg",
             .Severity = TSeverity::Warning,
             .Slots = {psSlot3},
             .Width = 4000,
             .Height = 3000,
             .ShownWidth = 460,
             .ShownHeight = 260,
             .PhotoTakes = true},
            {"(select it and press Enter): it is made to fit", "seedquiz-photo makes it fit", ""},
            {"(vyberte ho a\u00a0stiskněte Enter): upraví se na velikost místa",
             "seedquiz-photo ho upraví na velikost místa", ""});
        row("a mirrored photograph is saved the right way round, not straightened",
            {.Kind = TFindingKind::Rotated,
             .Path = "obr/0/9.jpg",
             .Severity = TSeverity::Warning,
             .Number = 2,
             .PhotoTakes = true},
            {"mirrored|(select it and press Enter)",
             "mirrored; seedquiz-photo saves it the right way round", "turns"},
            {"zrcadlově obrácený|(vyberte ho a\u00a0stiskněte Enter)",
             "zrcadlově obrácený; seedquiz-photo ho uloží ve správné poloze", "narovná"});
        row("a damaged cut-off picture is promised nothing",
            {.Kind = TFindingKind::CutOff,
             .Path = "obr/2/0.jpg",
             .Severity = TSeverity::Warning,
             .Slots = {psSlot3},
             .Width = 4000,
             .Height = 3000,
             .ShownWidth = 460,
             .ShownHeight = 260},
            {"will be seen in slot 3", "will be seen in slot 3", "seedquiz-photo|;"},
            {"bude na místě\u00a03 vidět", "bude na místě\u00a03 vidět", "seedquiz-photo|;"});
        row("a damaged picture that shows nothing says so, where it is read",
            {.Kind = TFindingKind::Damaged, .Path = "obr/3/5.jpg", .Message = "JPEG error #53"},
            {"and nothing of the picture|" + replaceEn,
             "and nothing of the picture; copy it again, or " + preparedEn, "part"},
            {"a\u00a0z\u00a0obrázku nic|" + replaceCs,
             "a\u00a0z\u00a0obrázku nic; " + preparedCs + ", nebo ho zkopírujte znovu", "část"});
        row("a damaged picture whose top rows decode shows only its top part",
            {.Kind = TFindingKind::Damaged,
             .Path = "obr/3/5.jpg",
             .Message = "JPEG error #53",
             .PartShown = true},
            {"and only the top part of the picture|" + replaceEn,
             "and only the top part of the picture; copy it again, or " + preparedEn, "nothing"},
            {"a\u00a0z\u00a0obrázku jen horní část|" + replaceCs,
             "a\u00a0z\u00a0obrázku jen horní část; " + preparedCs + ", nebo ho zkopírujte znovu",
             "nic"});
        row("a HEIC seedquiz-photo refuses is told its refusal",
            {.Kind = TFindingKind::NotJpeg,
             .Path = "obr/0/5.jpg",
             .Message = "JPEG error #53",
             .Format = "HEIC",
             .PhotoRefusal = "obr/0/5.jpg is damaged"},
            {replaceEn, "seedquiz-photo cannot turn it into a JPEG either: obr/0/5.jpg is damaged",
             "try|; seedquiz-photo turns"},
            {replaceCs, "a\u00a0ani seedquiz-photo ho na JPEG nepřevede: obr/0/5.jpg is damaged",
             "zkuste|; seedquiz-photo ho převede"});
        row("a TIFF seedquiz-photo takes and turns is promised both",
            {.Kind = TFindingKind::NotJpeg,
             .Path = "obr/0/5.jpg",
             .Message = "JPEG error #53",
             .Format = "TIFF",
             .PhotoTakes = true,
             .PhotoTurns = true},
            {replaceEn, "seedquiz-photo turns it into a JPEG and saves it the right way round",
             "try"},
            {replaceCs, "seedquiz-photo ho převede na JPEG a\u00a0uloží ve správné poloze",
             "zkuste"});
        row("a misnamed file is renamed",
            {.Kind = TFindingKind::Misnamed,
             .Path = "obr/3/12.JPG",
             .Message = "obr/3/12.jpg",
             .Severity = TSeverity::Warning},
            {"rename it in the file manager", "; rename it", "file manager"},
            {"přejmenujte ho ve správci souborů", "; přejmenujte ho", "správci"});
    }

    void adviceFitsWhereItIsRead()
    {
        QFETCH(TFinding, finding);
        QFETCH(bool, czech);
        QFETCH(QString, window);
        QFETCH(QString, terminal);
        QFETCH(QString, terminalNot);
        QTranslator texts;
        QVERIFY(texts.load(czech ? ":/i18n/seedquiz-tools_cs.qm" : ":/i18n/seedquiz-tools_en.qm"));
        QCoreApplication::installTranslator(&texts);
        const QString inWindow = FindingText(finding, TAudience::Window);
        const QString inTerminal = FindingText(finding, TAudience::Terminal);
        QCoreApplication::removeTranslator(&texts);

        for (const QString& part : window.split('|', Qt::SkipEmptyParts))
            QVERIFY2(inWindow.contains(part), qPrintable("lacks " + part + " in: " + inWindow));
        for (const QString& part : terminal.split('|', Qt::SkipEmptyParts))
            QVERIFY2(inTerminal.contains(part), qPrintable("lacks " + part + " in: " + inTerminal));
        for (const QString& part : terminalNot.split('|', Qt::SkipEmptyParts))
            QVERIFY2(!inTerminal.contains(part),
                     qPrintable("holds " + part + " in: " + inTerminal));
        // a window has no terminal tools, a terminal no keys of the window
        QVERIFY2(!inWindow.contains("seedquiz-"), qPrintable(inWindow));
        for (const char* key : {"Enter", "Delete", "stiskněte"})
            QVERIFY2(!inTerminal.contains(key), qPrintable(inTerminal));
    }
};

QTEST_GUILESS_MAIN(TestCheckText)
#include "tst_checktext.moc"
