#pragma once
#include "app/CommandLine.h"

namespace app {

// `tapstack` with no subcommand: the game in its desktop window. Options: --window WxH (the
// window size, default 450x800), --script FILE (runs the scripted driver's commands with the
// window on, one frame drawn per game frame, each command's output on standard output) and
// --screenshot FILE (a PNG of the last frame, written when the program ends) and --server URL or
// --server embedded (the reward server; without it the development reward server runs in-process
// while the configured address is on loopback), besides the common options. Returns the exit
// status.
int RunWindowMode(const CommandLine& commandLine);

}  // namespace app
