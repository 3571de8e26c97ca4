/*
 * Sorts argv in one pass into a subcommand, options and positionals, which the getters then read.
 * An option left without a value does not stop the pass: the first such case is kept as text for
 * the caller to check.
 */
#include "app/CommandLine.h"

#include <algorithm>

namespace app {

CommandLine::CommandLine(int argc, char** argv, const std::vector<std::string>& flags) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            std::string name = arg.substr(2);
            // The = form is tried first, so it can give a flag a value too: --x=5 stores "5",
            // where the flag --x alone stores "1".
            if (auto eq = name.find('='); eq != std::string::npos) {
                options_[name.substr(0, eq)] = name.substr(eq + 1);
            } else if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                options_[name] = "1";
            } else if (i + 1 < argc) {
                // The ++i keeps the value from being parsed again as an argument.
                options_[name] = argv[++i];
            } else if (error_.empty()) {
                error_ = "option --" + name + " needs a value";
            }
        } else if (subcommand_.empty() && positional_.empty() && i == 1) {
            subcommand_ = arg;
        } else {
            positional_.push_back(arg);
        }
    }
}

std::optional<std::string> CommandLine::Get(const std::string& name) const {
    auto it = options_.find(name);
    if (it == options_.end())
        return std::nullopt;
    return it->second;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    return Get(name).value_or(fallback);
}

}  // namespace app
