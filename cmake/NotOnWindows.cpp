// Stands in, in the Windows build, for a test whose subject Windows does not have (X11
// windows, Linux locales); its name says which. Skipped.
#include <cstdio>

int main()
{
    std::puts("This test's subject does not exist on Windows; its name says why.");
    return 77;
}
