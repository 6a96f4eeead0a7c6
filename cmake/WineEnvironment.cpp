// Linked into every test of the Windows build. Wine hands a program no QT_* variable, so
// scripts/windows-run.sh passes each one as SEEDQUIZ_ENV_QT_*; this puts them back before
// main, before Qt reads any of them.
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const bool Restored = [] {
    static const char Prefix[] = "SEEDQUIZ_ENV_";
    const size_t length = sizeof Prefix - 1;
    std::string names;
    for (char** variable = _environ; variable && *variable; ++variable)
        if (std::strncmp(*variable, Prefix, length) == 0)
            names += std::string(*variable + length) + '\n';
    for (size_t start = 0; start < names.size();) {
        const size_t end = names.find('\n', start);
        const std::string entry = names.substr(start, end - start);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos)
            _putenv_s(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str());
        start = end + 1;
    }
    return true;
}();

}   // namespace
