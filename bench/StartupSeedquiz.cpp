// The themed program's own start-up, timed to the end of the start page's first paint.

#include "Application.h"
#include "FirstPaint.h"
#include "ThemedLayout.h"
#include "Unit2.h"

int main(int argc, char** argv)
{
    // As RunProgram does, with the application that watches for the start page's paint.
    TFirstPaintApplication qt(argc, argv, QStringLiteral("Form2"), [] {
        PrintFirstPaint();
        Application->Terminate();
    });
    TApplication application;
    application.Initialize();
    return StartUp(ThemedEdition());
}
