#include "PlainLayout.h"

int main(int argc, char** argv)
{
    // The name of the desktop entry the package installs for this program.
    return RunProgram(argc, argv, PlainEdition(), "seedquiz-plain");
}
