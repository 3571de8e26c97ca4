#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/App.h"

namespace app {

// The headless scripted driver (`tapstack script`): runs the real game on virtual time and reads
// one command a line from standard input; every command prints one JSON object on one line.
// Areas of the game add their commands through AddCommand (see DriverSetup).
class ScriptDriver {
  public:
    using Args = std::vector<std::string>;
    using Json = nlohmann::ordered_json;
    using Handler = std::function<Json(const Args&)>;

    // A bad command or bad arguments: printed as {"error":…}; the driver goes on.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit ScriptDriver(const CommandLine& commandLine);
    ~ScriptDriver();

    void AddCommand(const std::string& name, const std::string& usage, Handler handler);
    // Adds fields to the output of `state`; providers run in the order they were added.
    void AddStateProvider(std::function<void(Json&)> provider);
    Json State() const;
    // Names of the buttons that `press` reaches on a popup or scene, for `help`; a second call
    // for the same owner adds its names to the first's.
    void AddButtons(const std::string& owner, const std::vector<std::string>& names);

    // Runs commands until the end of input or `quit`; returns the exit status.
    int Run(std::istream& in, std::ostream& out);
    // Runs one command line and returns its output object (empty for blank and comment lines).
    Json Execute(const std::string& line);

    engine::App& App() { return *app_; }
    const CommandLine& Options() const { return commandLine_; }
    // Ends the run after the current command (`quit`).
    void Finish() { finished_ = true; }
    // A problem with the options found by an area's set-up: the run stops before the first
    // command with this error (the first one reported wins).
    void FailSetup(const std::string& error) {
        if (setupError_.empty())
            setupError_ = error;
    }

    // Argument helpers that throw Error with a clear message.
    static int IntArg(const Args& args, size_t index, const std::string& what);
    static double NumberArg(const Args& args, size_t index, const std::string& what);
    static void ExpectArgs(const Args& args, size_t count, const std::string& usage);

  private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    const CommandLine& commandLine_;
    std::unique_ptr<engine::App> app_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<std::string>> buttons_;
    std::vector<std::function<void(Json&)>> stateProviders_;
    bool finished_ = false;
    std::string setupError_;

    Json Help() const;
};

// `tapstack script`: the driver on standard input and output.
int RunScriptMode(const CommandLine& commandLine);

}  // namespace app
