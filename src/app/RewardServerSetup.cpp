#include "app/RewardServerSetup.h"

#include <filesystem>
#include <stdexcept>

std::string DefaultRewardRulesFile() {
    return std::string(TAPSTACK_CONFIG_DIR) + "/reward_rules.json";
}

std::string ReadRewardServerOptions(const CommandLine& cl, const std::string& dataDir,
                                    RewardServer::Options& out) {
    if (!cl.Error().empty())
        return cl.Error();
    out.database = cl.Get("db", dataDir + "/reward_server.db");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(out.database).parent_path(), ec);
    const std::optional<std::string> rules = cl.Get("rules");
    const std::string rulesFile = rules.value_or(DefaultRewardRulesFile());
    if (rules || std::filesystem::exists(rulesFile)) {
        try {
            out.rules = RewardRules::FromFile(rulesFile);
        } catch (const std::exception& e) {
            return std::string("--rules: ") + e.what();
        }
    }
    out.faultsFile = cl.Get("faults", "");
    if (auto seed = cl.Get("seed")) {
        try {
            size_t used = 0;
            out.seed = std::stoull(*seed, &used);
            if (used != seed->size())
                throw std::invalid_argument("seed");
            out.seeded = true;
        } catch (const std::exception&) {
            return "--seed needs a whole number, got \"" + *seed + "\"";
        }
    }
    if (auto now = cl.Get("now")) {
        auto at = engine::DateTime::ParseIso(*now);
        if (!at)
            return "--now needs YYYY-MM-DDTHH:MM:SS, got \"" + *now + "\"";
        out.clock = std::make_shared<ServerClock>(*at);
    } else if (auto clockFile = cl.Get("clock")) {
        out.clock = std::make_shared<ServerClock>(*clockFile);
    }
    return "";
}
