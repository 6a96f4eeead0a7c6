/*
 * Data-driven Qt test that renders each kind of finding in English and Czech, once for the window
 * and once for the terminal, and checks the texts by substring. Each row of
 * adviceFitsWhereItIsRead_data supplies a finding plus three sets of "|"-separated parts: what the
 * window text must hold, what the terminal text must hold, and what the terminal text must not
 * hold. The test slot loads the matching compiled translation, asks FindingText for both
 * audiences, and checks every part. Beyond the per-row parts, every row must keep tool names out
 * of the window text and the window's keys out of the terminal text. init turns any Qt warning
 * into a failure.
 */
#include "CheckText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cerrno>

// Registers TFinding as a metatype so addColumn and QFETCH can carry it through QTest's data
// table.
Q_DECLARE_METATYPE(TFinding)

namespace {

// The step a finding advises, in the window and in the terminal, and what neither may say.
struct TAdvice {
    // Each field holds "|"-separated substrings. An empty string adds no check, because the split
    // skips empty parts.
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
        // Parts the terminal text must not hold. The window text has no such column; its only
        // negative checks are the common ones at the end of the test.
        QTest::addColumn<QString>("terminalNot");

        // The window's advice to replace a picture, reused as the expected window part of most
        // rows.
        const QString replaceEn =
            "replace it with a photograph (press Enter) or restore the drawing (Delete)";
        const QString replaceCs =
            "nahraďte ho fotografií (stiskněte Enter), nebo obnovte kresbu (Delete)";
        // The terminal's counterpart names the tool instead of the window's keys.
        const QString preparedEn = "replace it with a photograph prepared by seedquiz-photo";
        const QString preparedCs = "nahraďte ho fotografií připravenou programem seedquiz-photo";
        // a file that is not there is added, not replaced
        const QString addEn =
            "add a photograph in its place (press Enter) or restore the drawing (Delete)";
        const QString addCs =
            "doplňte ho fotografií (stiskněte Enter), nebo obnovte kresbu (Delete)";
        const QString addPreparedEn = "add a photograph in its place, prepared by seedquiz-photo";
        const QString addPreparedCs = "doplňte ho fotografií připravenou programem seedquiz-photo";
        // Adds two rows per case, with ", English" and ", Czech" appended to the name, so both
        // translations are checked against the same finding.
        const auto row = [](const char* name, const TFinding& f, const TAdvice& en,
                            const TAdvice& cs) {
            QTest::addRow("%s, English", name)
                << f << false << en.Window << en.Terminal << en.TerminalNot;
            QTest::addRow("%s, Czech", name)
                << f << true << cs.Window << cs.Terminal << cs.TerminalNot;
        };
        // terminalNot "replace" makes sure advice for an absent file never tells the user to
        // replace it.
        row("a missing picture is added, not replaced",
            {.Kind = TFindingKind::Missing,
             .Path = "obr/3/12.jpg",
             .Message = "Cannot open file obr/3/12.jpg"},
            {addEn, addPreparedEn, "replace"}, {addCs, addPreparedCs, "nahraďte"});
        // EISDIR means a folder sits at the picture's path, so the advice is to move it, and "read
        // it" must not appear as if permissions were the problem.
        row("a folder in a picture's place is moved away, not made readable",
            {.Kind = TFindingKind::Unreadable,
             .Path = "obr/0/4.jpg",
             .Message = "Cannot open file obr/0/4.jpg",
             .SystemError = EISDIR},
            {"first move it elsewhere in the file manager, then " + addEn,
             "first move it elsewhere, then " + addPreparedEn, "read it"},
            {"nejdřív ho ve správci souborů přesuňte jinam, potom " + addCs,
             "nejdřív ho přesuňte jinam, potom " + addPreparedCs, "čtení"});
        // EACCES: the window sends the user to the administrator, while the terminal states the
        // step itself and must not mention an administrator.
        row("a file nobody may read is made readable by the administrator",
            {.Kind = TFindingKind::Unreadable,
             .Path = "obr/0/4.jpg",
             .Message = "Cannot open file obr/0/4.jpg",
             .SystemError = EACCES},
            {"ask the computer administrator to let everyone read it", "let everyone read it",
             "administrator"},
            {"požádejte správce počítače, aby ho všem zpřístupnil ke čtení",
             "povolte všem jeho čtení", "správce"});
        // An empty terminalNot and an empty file: both audiences get the plain replacement advice,
        // with no forbidden part.
        row("an empty file is replaced",
            {.Kind = TFindingKind::Empty, .Path = "obr/0/0.jpg", .Message = "JPEG error #42"},
            {replaceEn, preparedEn, ""}, {replaceCs, preparedCs, ""});
        // jvTwelveBit: the terminal must not name seedquiz-photo at all and points to a picture
        // program instead.
        row("a 12-bit JPEG is saved again, which seedquiz-photo cannot do",
            {.Kind = TFindingKind::Unsupported,
             .Path = "obr/2/3.jpg",
             .Message = "JPEG error #15",
             .Variant = jvTwelveBit},
            {replaceEn, "save the picture again as an ordinary JPEG in a picture program",
             "seedquiz-photo"},
            {replaceCs, "v\u00a0programu na úpravu obrázků ho uložte znovu jako běžný JPEG",
             "seedquiz-photo"});
        // A PNG without PhotoTakes: the terminal says "try" and must not promise that the tool
        // turns it into a JPEG.
        row("a PNG is offered to seedquiz-photo without a promise",
            {.Kind = TFindingKind::NotJpeg,
             .Path = "obr/0/5.jpg",
             .Message = "JPEG error #53",
             .Format = "PNG"},
            {replaceEn, "try turning it into a JPEG with seedquiz-photo", "turns it into"},
            {replaceCs, "zkuste ho převést na JPEG programem seedquiz-photo", "ho převede"});
        // TooLarge: the terminal points to a picture program and must not claim that
        // seedquiz-photo makes it smaller.
        row("a picture too large for the quiz is too large for seedquiz-photo too",
            {.Kind = TFindingKind::TooLarge,
             .Path = "obr/3/0.jpg",
             .Message = "Picture too large: obr/3/0.jpg"},
            {replaceEn, "make it smaller in a picture program", "seedquiz-photo makes"},
            {replaceCs, "zmenšete v\u00a0programu na úpravu obrázků", "seedquiz-photo ho"});
        // CutOff with PhotoTakes: both texts promise fitting. The picture is 4000×3000 and is
        // shown at 460×260 in slot 3.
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
            {"(press Enter): it is made to fit", "seedquiz-photo makes it fit", ""},
            {"(stiskněte Enter): upraví se na velikost místa",
             "seedquiz-photo ho upraví na velikost místa", ""});
        // This row expects Rotated with Number 2 to read as mirrored. The window must offer Enter,
        // and the terminal must not say "turns".
        row("a mirrored photograph is saved the right way round, not straightened",
            {.Kind = TFindingKind::Rotated,
             .Path = "obr/0/9.jpg",
             .Severity = TSeverity::Warning,
             .Number = 2,
             .PhotoTakes = true},
            {"mirrored|(press Enter)", "mirrored; seedquiz-photo saves it the right way round",
             "turns"},
            {"zrcadlově obrácený|(stiskněte Enter)",
             "zrcadlově obrácený; seedquiz-photo ho uloží ve správné poloze", "narovná"});
        // The same cut-off finding without PhotoTakes: the terminal must name no tool and hold no
        // ";", so no follow-up step is appended.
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
            {"na místě\u00a03 z\u00a0něj bude vidět", "na místě\u00a03 z\u00a0něj bude vidět",
             "seedquiz-photo|;"});
        // Damaged without PartShown: the text says nothing of the picture shows and must not speak
        // of a part.
        row("a damaged picture that shows nothing says so, where it is read",
            {.Kind = TFindingKind::Damaged, .Path = "obr/3/5.jpg", .Message = "JPEG error #53"},
            {"and nothing of the picture|" + replaceEn,
             "and nothing of the picture; copy it again, or " + preparedEn, "part"},
            {"a\u00a0z\u00a0obrázku nic|" + replaceCs,
             "a\u00a0z\u00a0obrázku nic; " + preparedCs + ", nebo ho zkopírujte znovu", "část"});
        // Setting PartShown flips the wording to "only the top part", and "nothing" must then be
        // absent.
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
        // The PhotoRefusal text is quoted after the colon exactly as given. Neither "try" nor a
        // promise to convert may appear alongside it.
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
        // PhotoTakes and PhotoTurns together: both conversion and correct orientation are
        // promised, with no "try".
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
        // Misnamed with RenameShows: the window names the file manager, the terminal just says to
        // rename, and neither "file manager" nor "prepare" may reach the terminal.
        row("a misnamed JPEG is renamed",
            {.Kind = TFindingKind::Misnamed,
             .Path = "obr/3/12.JPG",
             .Message = "obr/3/12.jpg",
             .Severity = TSeverity::Warning,
             .RenameShows = true},
            {"rename it in the file manager", "; rename it", "file manager|prepare"},
            {"přejmenujte ho ve správci souborů", "; přejmenujte ho", "správci|připravte"});
        // NameTaken: Message holds the correct name, which already exists, so both audiences get
        // the same delete-or-replace sentence and never a plain rename.
        row("a misnamed JPEG beside a picture of the right name never overwrites it unasked",
            {.Kind = TFindingKind::Misnamed,
             .Path = "obr/0/01.jpg",
             .Message = "obr/0/1.jpg",
             .Severity = TSeverity::Warning,
             .RenameShows = true,
             .NameTaken = true},
            {"which is there already; delete obr/0/01.jpg, or replace obr/0/1.jpg with it",
             "which is there already; delete obr/0/01.jpg, or replace obr/0/1.jpg with it",
             "rename it"},
            {"a\u00a0ten už existuje: obr/0/01.jpg smažte, nebo jím obr/0/1.jpg nahraďte",
             "a\u00a0ten už existuje: obr/0/01.jpg smažte, nebo jím obr/0/1.jpg nahraďte",
             "přejmenujte"});
        // Misnamed with a Format set: the HEIC is prepared from and then deleted, not renamed.
        row("a misnamed HEIC is prepared, not renamed",
            {.Kind = TFindingKind::Misnamed,
             .Path = "obr/0/1.HEIC",
             .Message = "obr/0/1.jpg",
             .Severity = TSeverity::Warning,
             .Format = "HEIC"},
            {"is a HEIC picture|(press Enter there), then delete obr/0/1.HEIC",
             "prepare obr/0/1.jpg from it with seedquiz-photo, then delete obr/0/1.HEIC",
             "rename it"},
            {"je to obrázek HEIC|(tam stiskněte Enter) a\u00a0potom obr/0/1.HEIC smažte",
             "připravte z\u00a0něj obr/0/1.jpg programem seedquiz-photo a\u00a0potom obr/0/1.HEIC "
             "smažte",
             "přejmenujte"});
        // A NearMiss on a Missing finding folds a rename into one sentence. Wording about adding,
        // replacing or an error must all be absent from the terminal.
        row("a missing picture with its JPEG misnamed beside it gets one piece of advice",
            {.Kind = TFindingKind::Missing,
             .Path = "obr/3/8.jpg",
             .Message = "Cannot open file obr/3/8.jpg",
             .RenameShows = true,
             .NearMiss = "obr/3/8.JPG"},
            {"obr/3/8.jpg is missing, but obr/3/8.JPG is there: rename it to 8.jpg in the file "
             "manager",
             "obr/3/8.jpg is missing, but obr/3/8.JPG is there: rename it to 8.jpg",
             "add|replace|error"},
            {"obr/3/8.jpg chybí, ale je tu obr/3/8.JPG: přejmenujte ho ve správci souborů na 8.jpg",
             "obr/3/8.jpg chybí, ale je tu obr/3/8.JPG: přejmenujte ho na 8.jpg",
             "doplňte|nahraďte|chybu"});
        // A NearMiss with Format PNG is prepared from, not renamed. The window asks for that file
        // to be chosen as the photograph.
        row("a missing picture with a PNG misnamed beside it is prepared from it",
            {.Kind = TFindingKind::Missing,
             .Path = "obr/3/8.jpg",
             .Message = "Cannot open file obr/3/8.jpg",
             .Format = "PNG",
             .NearMiss = "obr/3/8.png"},
            {"is a PNG picture|choose obr/3/8.png as the photograph",
             "prepare obr/3/8.jpg from it with seedquiz-photo, then delete obr/3/8.png",
             "rename it"},
            {"je obrázek PNG|vyberte obr/3/8.png jako fotografii",
             "připravte z\u00a0něj obr/3/8.jpg programem seedquiz-photo a\u00a0potom obr/3/8.png "
             "smažte",
             "přejmenujte"});
        // GreyPercent 1 with Number 1 gives a grey-bottom warning. The Czech rows check only the
        // grey share, with a non-breaking space before %, and not the copy-again advice.
        row("a picture left grey at its bottom says how much",
            {.Kind = TFindingKind::Damaged,
             .Path = "obr/3/5.jpg",
             .Severity = TSeverity::Warning,
             .Number = 1,
             .GreyPercent = 1},
            {"the bottom 1 % of it grey", "the bottom 1 % of it grey; copy it again", "part of"},
            {"spodních 1\u00a0% obrázku šedě", "spodních 1\u00a0% obrázku šedě", "část"});
        // Line: a 1000×1 picture is drawn 233×0 in slot 1. Even with PhotoTakes, the terminal must
        // not name the tool.
        row("a picture that shows as a line says so and promises no preparing",
            {.Kind = TFindingKind::Line,
             .Path = "obr/0/5.jpg",
             .Severity = TSeverity::Warning,
             .Slots = {psSlot1},
             .Width = 1000,
             .Height = 1,
             .ShownWidth = 233,
             .ShownHeight = 0,
             .PhotoTakes = true},
            {"(1000 × 1 px) is a mere strip: in slot 1 the quiz will draw it 233 × 0 px",
             "(1000 × 1 px) is a mere strip", "seedquiz-photo"},
            {"(1000\u00a0×\u00a01\u00a0px) je jen čára: na místě\u00a01 ho kvíz nakreslí "
             "233\u00a0×\u00a00\u00a0px",
             "je jen čára", "seedquiz-photo"});
    }

    void adviceFitsWhereItIsRead()
    {
        QFETCH(TFinding, finding);
        QFETCH(bool, czech);
        QFETCH(QString, window);
        QFETCH(QString, terminal);
        QFETCH(QString, terminalNot);
        // The translator lives on this stack frame, so it is removed before the frame ends. Both
        // texts are built while it is installed.
        QTranslator texts;
        // A translation that fails to load ends the row here, before any text is built.
        QVERIFY(texts.load(czech ? ":/i18n/seedquiz-tools_cs.qm" : ":/i18n/seedquiz-tools_en.qm"));
        QCoreApplication::installTranslator(&texts);
        const QString inWindow = FindingText(finding, TAudience::Window);
        const QString inTerminal = FindingText(finding, TAudience::Terminal);
        QCoreApplication::removeTranslator(&texts);

        // Every expected part is checked as a plain substring, not as a pattern.
        for (const QString& part : window.split('|', Qt::SkipEmptyParts))
            QVERIFY2(inWindow.contains(part), qPrintable("lacks " + part + " in: " + inWindow));
        for (const QString& part : terminal.split('|', Qt::SkipEmptyParts))
            QVERIFY2(inTerminal.contains(part), qPrintable("lacks " + part + " in: " + inTerminal));
        for (const QString& part : terminalNot.split('|', Qt::SkipEmptyParts))
            QVERIFY2(!inTerminal.contains(part),
                     qPrintable("holds " + part + " in: " + inTerminal));
        // a window has no terminal tools, a terminal no keys of the window
        QVERIFY2(!inWindow.contains("seedquiz-"), qPrintable(inWindow));
        // "stiskněte" is the Czech "press", so the Czech window wording is excluded from the
        // terminal too.
        for (const char* key : {"Enter", "Delete", "stiskněte"})
            QVERIFY2(!inTerminal.contains(key), qPrintable(inTerminal));
    }
};

// Runs without a GUI; the translators need only a QCoreApplication.
QTEST_GUILESS_MAIN(TestCheckText)
#include "tst_checktext.moc"
