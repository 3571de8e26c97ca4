#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptDriver.h"

namespace {
int Usage() {
    std::fputs(
        "usage: tapstack [script] [--data-dir DIR] [--resources DIR] [--seed N] [--now "
        "YYYY-MM-DDTHH:MM:SS]\n",
        stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine cl(argc, argv);
    const std::string& mode = cl.Subcommand();
    if (mode == "script")
        return RunScriptMode(cl);
    if (mode == "help" || mode == "--help")
        return Usage();
    std::fprintf(stderr, "tapstack: unknown mode \"%s\"\n", mode.c_str());
    return Usage();
}
