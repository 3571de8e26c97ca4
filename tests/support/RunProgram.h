#pragma once
#include <string>
#include <utility>

// Runs the game's program with `args` (and a shell redirection of its standard error, e.g.
// "2>&1" or "2>/dev/null") and gives its exit status and what it printed.
std::pair<int, std::string> RunProgram(const std::string& args, const std::string& stderrTo);
