/*
 * Turns command-line text into the options of the reward server. Values are read in a fixed order
 * and the first problem ends the reading with its message, so the options may be partly filled and
 * must not be used after an error. An option that is not given mostly leaves the value already in
 * the options, which is how their defaults survive.
 */
#include "app/RewardServerSetup.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "app/AppSetup.h"

namespace app {

using server::RewardRules;
using server::RewardServer;
using server::ServerClock;

std::string DefaultRewardRulesFile() {
    return std::string(TAPSTACK_CONFIG_DIR) + "/reward_rules.json";
}

namespace {

// A number of seconds from 0.1 to 600, or of connections from 1 to 100000; false when bad.
bool ReadLimit(const CommandLine& cl, const char* name, double lo, double hi, double& out) {
    auto text = cl.Get(name);
    // An absent option is no error: out keeps its default.
    if (!text)
        return true;
    char* end = nullptr;
    const double v = std::strtod(text->c_str(), &end);
    // Text without a number leaves end at the start, and "5s" leaves it at the "s"; both are
    // refused. NaN needs the isfinite test, since its comparisons with lo and hi are both false.
    if (end == text->c_str() || *end != '\0' || !std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

}  // namespace

std::string ReadRewardServerOptions(const CommandLine& cl, const std::string& dataDir,
                                    RewardServer::Options& out) {
    if (!cl.Error().empty())
        return cl.Error();
    out.database = cl.Get("db", dataDir + "/reward_server.db");
    std::error_code ec;
    // A failure goes into ec and does not stop the reading; a bare file name, for example, has an
    // empty parent path.
    std::filesystem::create_directories(std::filesystem::path(out.database).parent_path(), ec);
    const std::optional<std::string> rules = cl.Get("rules");
    const std::string rulesFile = rules.value_or(DefaultRewardRulesFile());
    // A file named with --rules is loaded without an existence test, but the default file only
    // when it is there. Otherwise out.rules stays as it was.
    if (rules || std::filesystem::exists(rulesFile)) {
        try {
            out.rules = RewardRules::FromFile(rulesFile);
        } catch (const std::exception& e) {
            return std::string("--rules: ") + e.what();
        }
    }
    out.faultsFile = cl.Get("faults", "");
    if (!ReadLimit(cl, "read-timeout", 0.1, 600, out.http.readSeconds))
        return "--read-timeout needs seconds from 0.1 to 600";
    if (!ReadLimit(cl, "write-timeout", 0.1, 600, out.http.writeSeconds))
        return "--write-timeout needs seconds from 0.1 to 600";
    // Starts from the current limit, so an absent option passes the whole-number test unchanged. A
    // given 2.5 lies in the range but differs from its floor, 2, and is refused.
    double perAddress = out.http.connectionsPerAddress;
    if (!ReadLimit(cl, "connections-per-address", 1, 100000, perAddress) ||
        perAddress != std::floor(perAddress))
        return "--connections-per-address needs a whole number from 1 to 100000";
    out.http.connectionsPerAddress = static_cast<int>(perAddress);
    AppSetupResult common = ReadAppOptions(cl);
    if (!common.error.empty())
        return common.error;
    out.seed = common.options.seed;
    out.seeded = common.options.seeded;
    // --now wins when --clock is given too. With neither, out.clock is left as it was.
    if (auto now = cl.Get("now")) {
        out.clock = std::make_shared<ServerClock>(*engine::DateTime::ParseIso(*now));
    } else if (auto clockFile = cl.Get("clock")) {
        out.clock = std::make_shared<ServerClock>(*clockFile);
    }
    return "";
}

}  // namespace app
