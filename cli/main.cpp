// pannorix-gen: the program's generators without a window, for scripts and batch work.

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* usage =
    "Usage: pannorix-gen [--gbk] COMMAND [OPTIONS]\n"
    "\n"
    "Writes the code of one of Pannorix's generators to standard output.\n"
    "\n"
    "Global options:\n"
    "  --help       show this help\n"
    "  --version    show the version\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("pannorix-gen 1.6\n", stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    std::fputs(usage, stderr);
    return 2;
}
