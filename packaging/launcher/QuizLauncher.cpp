// seedquiz-launch PROGRAM
// What the quiz's desktop entries run: starts the quiz program (seedquiz or seedquiz-plain,
// installed beside this launcher's own prefix) in the first folder holding obr among
// $XDG_DATA_HOME/seedquiz and each $XDG_DATA_DIRS entry's seedquiz, so the teacher's own set
// comes before an administrator's and the packaged one. Found none, it stays in the folder it
// was started in, the packaged one by the entry's Path. No shell and no search path are
// involved: the program is one of two names, run by its absolute path.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Relative entries are invalid in the XDG variables and are passed over.
std::vector<std::string> SetFolders()
{
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && dataHome[0] == '/')
        folders.push_back(std::string(dataHome) + "/seedquiz");
    else if (home && home[0] == '/')
        folders.push_back(std::string(home) + "/.local/share/seedquiz");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/')
            folders.push_back(dir + "/seedquiz");
        start = end + 1;
    }
    return folders;
}

// The installed program beside this launcher: <prefix>/<bindir>/name, the prefix taken from
// where the launcher itself lies, <prefix>/<libexecdir>/seedquiz/.
std::string ProgramPath(std::string_view name)
{
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0)
        return {};
    self.resize(size_t(length));
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos)
        return {};
    return self.substr(0, slash) + "/" SEEDQUIZ_BIN_FROM_LAUNCHER "/" + std::string(name);
}

}   // namespace

int main(int argc, char** argv)
{
    const std::string_view name = argc == 2 ? std::string_view(argv[1]) : std::string_view();
    if (name != "seedquiz" && name != "seedquiz-plain") {
        std::fputs("Usage: seedquiz-launch seedquiz|seedquiz-plain\n", stderr);
        return 2;
    }
    for (const std::string& folder : SetFolders())
        if (IsFolder(folder + "/obr") && ::chdir(folder.c_str()) == 0)
            break;
    const std::string program = ProgramPath(name);
    if (program.empty()) {
        std::fputs("seedquiz-launch: cannot tell where it is installed\n", stderr);
        return 127;
    }
    // the program file's own name, as a start from the menu gives it: the window class
    // follows it
    char* const args[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), args);
    std::fprintf(stderr, "seedquiz-launch: cannot start %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return 127;
}
