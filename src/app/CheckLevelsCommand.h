#pragma once
#include "app/CommandLine.h"

namespace app {

// `tapstack check-levels [DIR]`: checks every level of the resources folder DIR (default: the
// shipped resources; a Levels folder itself is taken too) and prints one line per problem.
// Exit status 0 when every level is sound, 1 when a problem was found, 2 on bad usage.
int RunCheckLevelsMode(const CommandLine& cl);

}  // namespace app
