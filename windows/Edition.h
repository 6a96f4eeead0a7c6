#pragma once

#include "FormLayout.h"

// One edition of the program: the layouts of its two windows. Behaviour is shared.
struct TEdition {
    const TFormSpec& QuizWindow;   // Form1, "Verdilo"
    const TFormSpec& StartPage;    // Form2, "Start page"
};

// Starts the program in the given edition and returns its exit status. The desktop entry is
// the name of the .desktop file the program is installed with, without the extension; Wayland
// compositors find the program's name and icon by it.
int RunProgram(int argc, char** argv, const TEdition& edition, const char* desktopEntry);
