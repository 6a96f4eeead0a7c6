// Under a Czech locale the tools speak Czech in Qt's own dialogs too, and a write the system
// refuses is told in our words, never in Qt's English.

#include "FileWrite.h"
#include "ToolLanguage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>

class TestToolLanguage : public QObject {
    Q_OBJECT

private slots:
    void qtsOwnButtonsAreCzech_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Open") << int(QDialogButtonBox::Open) << "Otevřít";
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Zrušit";
        QTest::newRow("Close, as the first-start box has it")
            << int(QDialogButtonBox::Close) << "Zavřít";
    }

    void qtsOwnButtonsAreCzech()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QDialogButtonBox box{QDialogButtonBox::StandardButtons{button}};
        const QPushButton* shown = box.button(QDialogButtonBox::StandardButton(button));
        QVERIFY(shown);
        QCOMPARE(shown->text().remove(QLatin1Char('&')), text);
    }

    // Qt's own file dialog, as the tools open it where the desktop offers none of its own.
    void theFileDialogIsCzech()
    {
        QFileDialog dialog(nullptr, QString(), QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text().remove(QLatin1Char('&'));
        QVERIFY2(labels.contains("Hledat v:"), qPrintable(labels.join(" | ")));
        QVERIFY2(labels.contains("Název souboru:"), qPrintable(labels.join(" | ")));
        QVERIFY2(!labels.contains("Look in:"), qPrintable(labels.join(" | ")));
    }

    // A write Qt refuses, and the system's reasons, are said in our own Czech words.
    void refusedWritesAreToldInOurWords_data()
    {
        QTest::addColumn<QString>("where");   // relative to a fresh folder
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("says");
        QTest::newRow("into a folder that is not there")
            << "gone/obr/0/0.jpg" << false << "složka neexistuje";
        QTest::newRow("over a folder of the same name")
            << "obr" << true << "už existuje složka se stejným názvem";
    }

    void refusedWritesAreToldInOurWords()
    {
        QFETCH(QString, where);
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(where);
        if (folderInTheWay)
            QVERIFY(QDir().mkpath(path));
        QSaveFile file(path);
        file.setDirectWriteFallback(false);
        QVERIFY(!file.open(QIODevice::WriteOnly) || !file.commit());
        const QString text = WriteFailureText(file, path);
        QCOMPARE(text, says);
        QVERIFY2(!text.contains(file.errorString()), qPrintable(file.errorString()));
    }

    void systemReasonsAreOurs_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("says");
        QTest::newRow("permission denied") << EACCES << "do této složky nemáte právo zapisovat";
        QTest::newRow("a full disk") << ENOSPC << "disk je plný";
        QTest::newRow("a read-only disk") << EROFS << "disk je jen pro čtení";
        QTest::newRow("anything else") << EBADF << "systém zápis odmítl";
    }

    void systemReasonsAreOurs()
    {
        QFETCH(int, error);
        QFETCH(QString, says);
        QCOMPARE(WriteFailureText(error), says);
    }
};

int main(int argc, char** argv)
{
    // the tools' language comes from the locale, as a teacher's desktop sets it
    qputenv("LANG", "cs_CZ.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    SetUpToolLocale();
    QApplication app(argc, argv);
    InstallToolLanguage(app);
    if (!SpeakingCzech()) {
        std::fputs("the cs_CZ.UTF-8 locale is needed (Debian: locales)\n", stderr);
        return 1;
    }
    TestToolLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toollanguage.moc"
