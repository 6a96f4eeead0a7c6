/*
 * Starts the program with the themed edition, passing arguments through.
 */
#include "ThemedLayout.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv, ThemedEdition());
}
