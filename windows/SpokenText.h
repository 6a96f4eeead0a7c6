#pragma once

#include "QuizGame.h"

#include <QString>

// What a screen reader says at each moment of a game, in Czech with the numbers' grammar; the
// screen keeps its own shorter texts.

// "1 chyba", "2 chyby", "5 chyb".
QString ErrorCount(int errors);
// The preposition "z" or "ze" as it is said before the number: "z 1", "ze 2", "ze 39".
QString OutOf(int number);

// The question on show: "1. semínko ze 39. Čtyři obrázky semínka. Vyberte název ze seznamu."
QString QuestionSpoken(int questionNo, TQuizLevel level);
// The same after a right answer: "Správně. " first.
QString RightThenQuestionSpoken(int questionNo, TQuizLevel level);
// The wrong-answer tally: "1 chyba ze 2 otázek".
QString TallySpoken(int errors, int questionNo);
// What Enter does now that the right name is on show: the next seed, or the end of the game.
QString AfterWrongSpoken(TQuizStep step);
// The result view: "Začátečník: 4 chyby ze 39." and what Enter and Tab do there.
QString ResultSpoken(TQuizLevel level, int errors, int questionNo);
// The same after a right last answer: "Správně. " first.
QString RightThenResultSpoken(TQuizLevel level, int errors, int questionNo);
// The level choice back after "Znovu", with the level chosen.
QString LevelChoiceSpoken(TQuizLevel level);
