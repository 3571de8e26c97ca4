/*
 * Turns command-line options into server options, stopping at the first error. On an error the
 * output may already be partly filled, so callers must check the returned text before using it.
 */
#include "app/RewardServerSetup.h"

#include <filesystem>
#include <stdexcept>

#include "app/AppSetup.h"

std::string DefaultRewardRulesFile() {
    return std::string(TAPSTACK_CONFIG_DIR) + "/reward_rules.json";
}

std::string ReadRewardServerOptions(const CommandLine& cl, const std::string& dataDir,
                                    RewardServer::Options& out) {
    if (!cl.Error().empty())
        return cl.Error();
    out.database = cl.Get("db", dataDir + "/reward_server.db");
    // A bare file name has an empty parent path; the error_code form keeps that from throwing.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(out.database).parent_path(), ec);
    const std::optional<std::string> rules = cl.Get("rules");
    const std::string rulesFile = rules.value_or(DefaultRewardRulesFile());
    // Only the default file may be absent, which leaves out.rules as it was.
    if (rules || std::filesystem::exists(rulesFile)) {
        try {
            out.rules = RewardRules::FromFile(rulesFile);
        } catch (const std::exception& e) {
            return std::string("--rules: ") + e.what();
        }
    }
    out.faultsFile = cl.Get("faults", "");
    AppSetupResult common = ReadAppOptions(cl);
    if (!common.error.empty())
        return common.error;
    out.seed = common.options.seed;
    out.seeded = common.options.seeded;
    // A fixed time wins when both options are given; with neither, out.clock stays unchanged.
    if (auto now = cl.Get("now")) {
        out.clock = std::make_shared<ServerClock>(*engine::DateTime::ParseIso(*now));
    } else if (auto clockFile = cl.Get("clock")) {
        out.clock = std::make_shared<ServerClock>(*clockFile);
    }
    return "";
}
