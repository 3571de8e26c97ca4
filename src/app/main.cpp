#include <cstdio>
#include <string>

#include "app/CheckLevelsCommand.h"
#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "app/SimCommand.h"
#include "app/WindowMode.h"

namespace {
int Usage() {
    std::fputs(
        "usage: tapstack [script] [--data-dir DIR] [--resources DIR] [--seed N] [--now "
        "YYYY-MM-DDTHH:MM:SS]\n"
        "       tapstack sim (--level N | --levels A-B) [--plays K] [--seed S] [--bot B] "
        "[--threads T] [--json]\n"
        "       tapstack check-levels [DIR]\n"
        "       tapstack [--window WxH] [--script FILE] [--screenshot FILE] (the game window)\n",
        stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine cl(argc, argv, {"help"});
    if (cl.Has("help"))
        return Usage();
    const std::string& mode = cl.Subcommand();
    if (mode.empty())
        return RunWindowMode(cl);
    if (mode == "script")
        return RunScriptMode(cl);
    if (mode == "sim")
        return RunSimMode(CommandLine(argc, argv, {"json", "scene"}));
    if (mode == "check-levels")
        return RunCheckLevelsMode(cl);
    if (mode == "help" || mode == "--help")
        return Usage();
    std::fprintf(stderr, "tapstack: unknown mode \"%s\"\n", mode.c_str());
    return Usage();
}
