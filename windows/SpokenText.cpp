/*
 * Builds the Czech sentences a screen reader is given during a game. ErrorCount and OutOf choose
 * the noun form and preposition a number needs, and the public functions join them with the
 * level's name, the task and what Enter does. Each text depends only on its arguments.
 */
#include "SpokenText.h"

#include "SeedCatalogue.h"

namespace {

QString LevelName(TQuizLevel level)
{
    // Any level other than lvAdvanced is named as the beginner level.
    return level == lvAdvanced ? QStringLiteral("Pokročilý") : QStringLiteral("Začátečník");
}

QString Task(TQuizLevel level)
{
    return level == lvAdvanced ? QStringLiteral("Napište název.")
                               : QStringLiteral("Vyberte název ze seznamu.");
}

}   // namespace

// 1 gives "1 chyba", 2 to 4 give "chyby", and everything else, 0 and 21 included, gives "chyb".
QString ErrorCount(int errors)
{
    if (errors == 1)
        return QStringLiteral("1 chyba");
    if (errors >= 2 && errors <= 4)
        return QStringLiteral("%1 chyby").arg(errors);
    return QStringLiteral("%1 chyb").arg(errors);
}

QString OutOf(int number)
{
    // "ze" before the numbers whose spoken form begins with dv-, tř-, čt-, s- or š-: dvou, tří,
    // čtyř, šesti, sedmi, dvanácti … and every number from twenty on up to the catalogue's size.
    const bool ze = number >= 20 ? true
                                 : number == 2 || number == 3 || number == 4 || number == 6 ||
                                       number == 7 || number == 12 || number == 13 ||
                                       number == 14 || number == 16 || number == 17;
    // For example 5 gives "z 5", 7 gives "ze 7", 25 gives "ze 25"; 0 and 1 get "z".
    return QStringLiteral("%1 %2").arg(ze ? QStringLiteral("ze") : QStringLiteral("z")).arg(number);
}

QString QuestionSpoken(int questionNo, TQuizLevel level)
{
    // ", poslední" is added only when questionNo equals the catalogue's Count.
    const QString last =
        questionNo == TSeedCatalogue::Count ? QStringLiteral(", poslední") : QString();
    // The three-argument arg fills the lowest remaining markers in order, %2, %3 and %4, without
    // rescanning the inserted texts.
    return QStringLiteral("%1. semínko %2%3. Čtyři obrázky semínka. %4")
        .arg(questionNo)
        .arg(OutOf(TSeedCatalogue::Count), last, Task(level));
}

QString RightThenQuestionSpoken(int questionNo, TQuizLevel level)
{
    return QStringLiteral("Správně. ") + QuestionSpoken(questionNo, level);
}

QString TallySpoken(int errors, int questionNo)
{
    // Only question 1 takes "otázky"; TallySpoken(1, 2) gives "1 chyba ze 2 otázek".
    return QStringLiteral("%1 %2 %3")
        .arg(ErrorCount(errors), OutOf(questionNo),
             questionNo == 1 ? QStringLiteral("otázky") : QStringLiteral("otázek"));
}

QString AfterWrongSpoken(TQuizStep step)
{
    // qsStartPage after a wrong answer means that was the last question, so Enter ends the game.
    return step == qsStartPage ? QStringLiteral("Enter teď hru ukončí a ukáže výsledek.")
                               : QStringLiteral("Enterem přejdete na další semínko.");
}

QString ResultSpoken(TQuizLevel level, int errors, int questionNo)
{
    return QStringLiteral("%1: %2 %3. Enterem hrajete znovu, tabulátorem přejdete na tlačítka "
                          "Konec a Znovu.")
        .arg(LevelName(level), ErrorCount(errors), OutOf(questionNo));
}

QString RightThenResultSpoken(TQuizLevel level, int errors, int questionNo)
{
    return QStringLiteral("Správně. ") + ResultSpoken(level, errors, questionNo);
}

QString LevelChoiceSpoken(TQuizLevel level)
{
    return QStringLiteral("Znovu výběr obtížnosti, vybrán je %1. Enterem začnete hru.")
        .arg(LevelName(level));
}
