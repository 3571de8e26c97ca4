#pragma once
#include "app/CommandLine.h"

namespace app {

// `tapstack server [--port N] [--db FILE] [--rules FILE] [--faults FILE] [--seed N]
// [--now DATETIME | --clock FILE]`: the development reward server on 127.0.0.1 (port 8600 by
// default, 0 for a free one) until interrupted. `tapstack server --dump MEMBER` prints a
// member's balances, orders and counters as JSON instead, and `tapstack server --print-rules`
// the rules in force. Returns the exit status.
int RunServerMode(const CommandLine& commandLine);

}  // namespace app
