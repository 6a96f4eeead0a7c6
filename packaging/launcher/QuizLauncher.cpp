// seedquiz-launch [PROGRAM]
// What the quiz's desktop entries run: starts the quiz program (seedquiz or seedquiz-plain,
// installed beside this launcher's own prefix; seedquiz when given none, as a double-click in
// the unpacked Windows zip starts it) in the first folder holding obr among
// $XDG_DATA_HOME/seedquiz and each $XDG_DATA_DIRS entry's seedquiz, so the teacher's own set
// comes before an administrator's and the packaged one. Found none, it stays in the folder it
// was started in, the packaged one by the entry's Path. No shell and no search path are
// involved: the program is one of two names, run by its absolute path.
// On Windows the folders are %LOCALAPPDATA%\seedquiz (Qt's generic data folder, where the
// picture workspace makes the teacher's own set), %PROGRAMDATA%\seedquiz (the administrator's
// for every user of the PC) and data\seedquiz beside the programs (the installed one); the
// program lies beside the launcher, which waits for it and returns its exit code.

#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

#ifdef _WIN32

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path) == S_OK && path)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

// The folder this launcher lies in, with its trailing backslash.
std::wstring OwnFolder()
{
    std::wstring self(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), DWORD(self.size()));
    if (length == 0 || length >= self.size())
        return {};
    self.resize(length);
    const size_t slash = self.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : self.substr(0, slash + 1);
}

std::vector<std::wstring> SetFolders(const std::wstring& own)
{
    std::vector<std::wstring> folders;
    for (REFKNOWNFOLDERID id : {FOLDERID_LocalAppData, FOLDERID_ProgramData})
        if (const std::wstring base = KnownFolder(id); !base.empty())
            folders.push_back(base + L"\\seedquiz");
    folders.push_back(own + L"data\\seedquiz");
    return folders;
}

#else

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

#endif

}   // namespace

int main(int argc, char** argv)
{
    const std::string_view name = argc == 1   ? std::string_view("seedquiz")
                                  : argc == 2 ? std::string_view(argv[1])
                                              : std::string_view();
    if (name != "seedquiz" && name != "seedquiz-plain") {
        std::fputs("Usage: seedquiz-launch [seedquiz|seedquiz-plain]\n", stderr);
        return 2;
    }
#ifdef _WIN32
    const std::wstring own = OwnFolder();
    if (own.empty()) {
        std::fputs("seedquiz-launch: cannot tell where it is installed\n", stderr);
        return 127;
    }
    std::wstring folder;
    for (const std::wstring& candidate : SetFolders(own))
        if (IsFolder(candidate + L"\\obr")) {
            folder = candidate;
            break;
        }
    std::wstring program = own + std::wstring(name.begin(), name.end()) + L".exe";
    // the command line holds only the program, quoted: the folder may have spaces
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
        std::fprintf(stderr, "seedquiz-launch: cannot start %ls: error %lu\n", program.c_str(),
                     GetLastError());
        return 127;
    }
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 127;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hProcess);
    return int(code);
#else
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
#endif
}
