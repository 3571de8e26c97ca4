#pragma once
#include <string>

#include "app/CommandLine.h"
#include "server/RewardServer.h"

namespace app {

// The reward server's options from the command line, shared by `tapstack server` and the
// game's embedded server: --db FILE (default reward_server.db in the data dir), --rules FILE
// (default config/reward_rules.json, else the built-in rules), --faults FILE, --seed N,
// --now YYYY-MM-DDTHH:MM:SS or --clock FILE, --read-timeout and --write-timeout SECONDS (5),
// --connections-per-address N (256). Returns a clear error or empty text.
std::string ReadRewardServerOptions(const CommandLine& cl, const std::string& dataDir,
                                    server::RewardServer::Options& out);

// The committed rules file.
std::string DefaultRewardRulesFile();

}  // namespace app
