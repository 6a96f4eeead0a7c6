// Stands in for a test of real X11 windows in the Windows build: says so and is skipped.
#include <cstdio>

int main()
{
    std::puts("This test drives the programs through an X server, which Windows does not have.");
    return 77;
}
