#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The program's arguments: a subcommand, `--name value` options and `--flag`s.
class CommandLine {
  public:
    // Parses argv; options that take no value are listed in `flags`.
    CommandLine(int argc, char** argv, const std::vector<std::string>& flags = {});
    const std::string& Subcommand() const { return subcommand_; }
    std::optional<std::string> Get(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& fallback) const;
    bool Has(const std::string& name) const { return options_.count(name) > 0; }
    const std::vector<std::string>& Positional() const { return positional_; }
    // The first problem found while parsing (an option without its value), or empty.
    const std::string& Error() const { return error_; }

  private:
    std::string subcommand_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> positional_;
    std::string error_;
};

}  // namespace app
