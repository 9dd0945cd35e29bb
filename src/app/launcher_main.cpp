// orvik: the program users and the desktop start. With no argument it becomes the tray
// application; with any argument (--headless, --report, --history, --help...) the program that
// needs no display, so that a monitor without windows never loads the graphical libraries. It
// uses the C library alone: choosing costs about a millisecond.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Beside this program in the build tree; in the helpers' folder once installed. False when the
// path does not fit.
bool findHelper(const char* self, const char* name, char (&path)[PATH_MAX])
{
    const char* slash = std::strrchr(self, '/');
    const int folder = slash ? int(slash - self) : 0;
    const int besideLength = std::snprintf(path, sizeof path, "%.*s/%s", folder, self, name);
    if (besideLength > 0 && besideLength < int(sizeof path) && ::access(path, X_OK) == 0) {
        return true;
    }
    const int installedLength =
        std::snprintf(path, sizeof path, "%.*s/%s/%s", folder, self, ORVIK_HELPERS_FROM_BINDIR, name);
    return installedLength > 0 && installedLength < int(sizeof path);
}

} // namespace

int main(int argc, char* argv[])
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr, "orvik: cannot find where this program is installed: %s\n", std::strerror(errno));
        return 127;
    }
    self[length] = '\0';
    char program[PATH_MAX];
    if (!findHelper(self, argc > 1 ? "orvik-headless" : "orvik-tray", program)) {
        std::fprintf(stderr, "orvik: the path of its helpers is too long: %s\n", self);
        return 127;
    }
    // The helper sees this program's path as its name: a login item it writes starts orvik again.
    argv[0] = self;
    ::execv(program, argv);
    std::fprintf(stderr, "orvik: cannot start %s: %s\n", program, std::strerror(errno));
    return 127;
}
