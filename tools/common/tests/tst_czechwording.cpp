#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct TText {
    QString Context, Source, Translation;
};

// Every Czech translation in the file, each plural form on its own.
QList<TText> CzechTexts(const QString& file)
{
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    QList<TText> texts;
    QXmlStreamReader xml(&ts);
    QString context, source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // a plural message holds its forms as numerusform children, each a text of its own
            QString text;
            bool plural = false;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QLatin1String("translation"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    plural = true;
                    texts << TText{context, source, xml.readElementText()};
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (!plural && !text.trimmed().isEmpty())
                texts << TText{context, source, text};
        }
    }
    return texts;
}

}   // namespace

class TestCzechWording : public QObject {
    Q_OBJECT

private slots:
    // What no Czech text of the tools may hold: a word the glossary (docs/slovnik.md) avoids,
    // or a plain space where the line must not break.
    void czechTextsKeepTheGlossaryAndTypography_data()
    {
        QTest::addColumn<QString>("pattern");
        const auto row = [](const char* name, const char* pattern) {
            QTest::newRow(name) << QString::fromUtf8(pattern);
        };
        row("semínko, never semeno", R"(\bsem(eno|ene|enem|ena|en|enům|eny|enech)\b)");
        row("složka, never adresář", R"(\badresář)");
        row("žák, never student", R"(\bstudent)");
        row("pixel, never bod", R"(\bbod(ů|y|ech)?\b)");
        row("vzhled, never vydání", R"(\bvydání\b|\bprost(é|ém)\b)");
        row("místo, never slot", R"(\bslot)");
        row("zjištění, never nález", R"(\bnález|\bnálezu)");
        // a file or folder the quiz may not read is "nečitelný"; a photograph may still fail to
        // read
        row("nečitelný, never nelze přečíst", R"((%\d|\bsoubor\w*|\bsložk\w*)\s+nelze\s+přečíst)");
        row("poškozený, never porušený", R"(\bporušen)");
        row("poškozený, never neúplný", R"(\bneúpln)");
        row("the application menu, never a desktop icon", R"(\bikon[ayu]?\s+na\s+ploše)");
        row("a flash disk, never a USB stick", R"(\bUSB\s+dis)");
        row("sizes in MB, never MiB", R"(\bMiB\b)");
        row("Czech quotes, never straight ones", "\"");
        row("a dash, never a spaced hyphen", R"( - )");
        // a one-letter preposition or conjunction must not end a line: U+00A0 after it
        for (const char* letter : {"k", "s", "v", "z", "o", "u", "a", "i"}) {
            const QByteArray name = QByteArray(letter) + " followed by a plain space";
            const QByteArray pattern =
                QByteArray(R"((?<![\w./%-])[)") + letter + QByteArray(letter).toUpper() + "] ";
            QTest::newRow(name.constData()) << QString::fromLatin1(pattern);
        }
        row("a number followed by a plain space and its unit",
            R"((\d|%\d) (bajt|B\b|kB\b|MB\b|px\b|milion|pixel))");
        row("a count says what it counts", R"(^%n\s+(nelze|je|jsou)\b)");
        row("a plain space beside the multiplication sign", R"((\d|%\d) ×|× (\d|%\d))");
        // the glossary's rules for sizes, missing files and the history's texts
        row("a size always with px", R"((\d|%\d)\x{a0}×\x{a0}(?:\d+|%\d)\b(?!\x{a0}px))");
        row("a missing file is added, never replaced", R"(\bchybí\b[^;]*;\s*nahraďte)");
        row("an undo text is a noun of action, never a past participle",
            R"(^(přidán[aoy]?|nahrazen[aoy]?|obnoven[aoy]?)\s)");
    }

    void czechTextsKeepTheGlossaryAndTypography()
    {
        QFETCH(QString, pattern);
        const QRegularExpression avoided(pattern, QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY(avoided.isValid());
        const QList<TText> texts = CzechTexts(QStringLiteral(SEEDQUIZ_CZECH_TS));
        QVERIFY2(texts.size() > 100, "the Czech texts of the tools cannot be read");
        QStringList found;
        for (const TText& text : texts)
            if (avoided.match(text.Translation).hasMatch())
                found << text.Context + ": " + text.Translation;
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
    }
};

QTEST_GUILESS_MAIN(TestCzechWording)
#include "tst_czechwording.moc"
