#pragma once
#include "app/CommandLine.h"

namespace app {

// `tapstack sim`: plays levels headless with a bot on the real game scene and prints their
// statistics (Markdown, or JSON with --json) on standard output; a progress line goes to
// standard error when it is a terminal, and the throughput ends the run there.
// Options: --level N | --levels A-B, --resources DIR, --plays K (1000), --seed S (1),
// --bot random|greedy|goal (goal), --threads T (all cores), --json.
int RunSimMode(const CommandLine& cl);

}  // namespace app
