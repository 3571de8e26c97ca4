/*
 * Picks the mode from the subcommand and returns that mode's exit status; with no subcommand the
 * game window opens. Help and an unknown mode both end in the usage text. A faulty command line is
 * not checked here: RunWindowMode, for one, looks at the parser's error itself.
 */
#include <cstdio>
#include <string>

#include "app/CheckLevelsCommand.h"
#include "app/CommandLine.h"
#include "app/ScriptDriver.h"
#include "app/ServerCommand.h"
#include "app/SimCommand.h"
#include "app/WindowMode.h"

using app::CommandLine;
using app::RunCheckLevelsMode;
using app::RunScriptMode;
using app::RunServerMode;
using app::RunSimMode;
using app::RunWindowMode;

namespace {
// Writes to standard error and returns 2 even when help was asked for, so a calling script sees a
// nonzero status.
int Usage() {
    std::fputs(
        "usage: tapstack [script] [--data-dir DIR] [--resources DIR] [--seed N] [--now "
        "YYYY-MM-DDTHH:MM:SS] [--lang zh|en]\n"
        "       tapstack sim (--level N | --levels A-B) [--plays K] [--seed S] [--bot B] "
        "[--threads T] [--json]\n"
        "       tapstack check-levels [DIR]\n"
        "       tapstack server [--port N] [--db FILE] [--rules FILE] [--faults FILE] [--seed N] "
        "[--now DATETIME | --clock FILE]\n"
        "              [--read-timeout S] [--write-timeout S] [--connections-per-address N]\n"
        "       tapstack server --dump MEMBER [--db FILE] | --print-rules [--rules FILE]\n"
        "       tapstack [--window WxH] [--script FILE] [--screenshot FILE] [--server "
        "URL|embedded] [--fps] [--frame-times] "
        "(the game window; --fps shows the frame rate, --frame-times prints the longest frame "
        "at the end)\n"
        "  --lang zh|en  the language of every screen for this run (default: the one chosen "
        "in the settings, else Chinese)\n",
        stderr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine cl(argc, argv, {"help", "fps", "frame-times"});
    if (cl.Has("help"))
        return Usage();
    const std::string& mode = cl.Subcommand();
    if (mode.empty())
        return RunWindowMode(cl);
    if (mode == "script")
        return RunScriptMode(cl);
    // sim and server parse argv again, each with its own option list: json and print-rules, for
    // example, are missing from the list of the first parse.
    if (mode == "sim")
        return RunSimMode(CommandLine(argc, argv, {"json", "scene"}));
    if (mode == "check-levels")
        return RunCheckLevelsMode(cl);
    if (mode == "server")
        return RunServerMode(CommandLine(argc, argv, {"print-rules"}));
    if (mode == "help" || mode == "--help")
        return Usage();
    // Names the rejected mode above the usage text.
    std::fprintf(stderr, "tapstack: unknown mode \"%s\"\n", mode.c_str());
    return Usage();
}
