/*
 * Runs the game from lines of text: Run reads a line, Execute splits it into words and calls the
 * handler registered under the first word, and the JSON it returns is printed on one line.
 * Handlers and state providers are added during construction, after the app exists, because they
 * reach it through the driver. Bad commands become error objects and the run goes on, while a
 * set-up error ends it before the first command.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "app/AppSetup.h"
#include "app/DriverSetup.h"
#include "app/InstallServices.h"
#include "engine/EventLog.h"
#include "engine/Log.h"

namespace app {

using engine::EventLog;
using engine::Log;

ScriptDriver::ScriptDriver(const CommandLine& cl) : commandLine_(cl) {
    RegisterGameContent();
    AppSetupResult setup = ReadAppOptions(cl);
    // The app is built even after an option error; the error is kept for Run to print, since a
    // constructor has no result to return.
    setupError_ = setup.error;
    app_ = std::make_unique<engine::App>(setup.options);
    InstallServices(GameParts::Whole);
    // Skipped after an earlier error, so that the first message is the one reported.
    if (setupError_.empty() && !ApplyClockOption(cl))
        setupError_ = "bad --now";
    EventLog::SetRecording(true);
    // Each log line becomes an event record. Lines above Debug also get a level field and a copy
    // on standard error, which keeps standard output to JSON alone.
    Log::SetSink([](Log::Level level, const std::string& line) {
        Json record{{"log", line}};
        if (level != Log::Level::Debug) {
            record["level"] = level == Log::Level::Warn ? "warn" : "error";
            std::cerr << line << "\n";
        }
        EventLog::Record(std::move(record));
    });
    // Comes last because the areas use App() and Options() while they register, and may call
    // FailSetup.
    RegisterDriverCommands(*this);
}

ScriptDriver::~ScriptDriver() {
    // The app goes first, while the sink and the recording are still in place for whatever it logs
    // as it is torn down.
    app_.reset();
    Log::SetSink(nullptr);
    EventLog::SetRecording(false);
}

void ScriptDriver::AddCommand(const std::string& name, const std::string& usage, Handler handler) {
    // commands_ sorts by name, so order_ keeps the order of registration for help. Adding a name
    // again replaces its usage and handler but keeps its place.
    if (!commands_.count(name))
        order_.push_back(name);
    commands_[name] = {usage, std::move(handler)};
}

void ScriptDriver::AddButtons(const std::string& owner, const std::vector<std::string>& names) {
    // Several layers add buttons to one scene (the puzzle's and the cash layer's on the game
    // scene): each list adds to what is there.
    auto& listed = buttons_[owner];
    for (const auto& name : names)
        if (std::find(listed.begin(), listed.end(), name) == listed.end())
            listed.push_back(name);
}

void ScriptDriver::AddStateProvider(std::function<void(Json&)> provider) {
    stateProviders_.push_back(std::move(provider));
}

ScriptDriver::Json ScriptDriver::State() const {
    Json state = Json::object();
    // All providers fill the same object, so a later one can see which fields are already set;
    // AddShellState relies on this for coins and popups.
    for (const auto& provider : stateProviders_)
        provider(state);
    return state;
}

ScriptDriver::Json ScriptDriver::Help() const {
    Json commands = Json::array();
    for (const auto& name : order_)
        commands.push_back(commands_.at(name).usage);
    Json buttons = Json::object();
    for (const auto& [owner, names] : buttons_)
        buttons[owner] = names;
    return {{"commands", commands}, {"buttons", buttons}};
}

ScriptDriver::Json ScriptDriver::Execute(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    // Returns a null value, which Run takes as nothing to print. A "#" counts as a comment only at
    // the start of the first word.
    if (!(words >> name) || name[0] == '#')
        return {};
    Args args;
    for (std::string w; words >> w;)
        args.push_back(w);
    // Answered before the lookup, so a registered command called "help" would not be reached.
    if (name == "help")
        return Help();
    auto it = commands_.find(name);
    if (it == commands_.end())
        return {{"error", "unknown command \"" + name + "\"; try help"}};
    // Catches more than Error: any standard exception from a handler is reported and the driver
    // goes on.
    try {
        return it->second.handler(args);
    } catch (const std::exception& e) {
        return {{"error", e.what()}};
    }
}

int ScriptDriver::Run(std::istream& in, std::ostream& out) {
    if (!setupError_.empty()) {
        out << Json{{"error", setupError_}}.dump() << std::endl;
        return 2;
    }
    // finished_ is tested before reading, so no further line is taken from the input once a
    // command has called Finish; that command's own result is still printed.
    for (std::string line; !finished_ && std::getline(in, line);) {
        Json result = Execute(line);
        if (result.is_null())
            continue;
        // With the replace handler, invalid UTF-8 in a string becomes a replacement character; by
        // default dump would throw. The endl flushes, so a program on a pipe sees each answer at
        // once.
        out << result.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    if (!finished_)
        app_->Quit();
    return 0;
}

int ScriptDriver::IntArg(const Args& args, size_t index, const std::string& what) {
    if (index >= args.size())
        throw Error("missing " + what);
    try {
        size_t used = 0;
        int v = std::stoi(args[index], &used);
        // stoi stops at the first character it cannot use: "12x" gives 12 with used at 1 less than
        // the length, so it is refused. Numbers too large for int throw and end in the same
        // message.
        if (used == args[index].size())
            return v;
    } catch (const std::exception&) {
    }
    throw Error(what + " must be a whole number, got \"" + args[index] + "\"");
}

double ScriptDriver::NumberArg(const Args& args, size_t index, const std::string& what) {
    if (index >= args.size())
        throw Error("missing " + what);
    try {
        size_t used = 0;
        double v = std::stod(args[index], &used);
        if (used == args[index].size())
            return v;
    } catch (const std::exception&) {
    }
    throw Error(what + " must be a number, got \"" + args[index] + "\"");
}

void ScriptDriver::ExpectArgs(const Args& args, size_t count, const std::string& usage) {
    if (args.size() != count)
        throw Error("usage: " + usage);
}

int RunScriptMode(const CommandLine& cl) {
    // The driver keeps a reference to cl, not a copy, so cl must outlive it.
    ScriptDriver driver(cl);
    return driver.Run(std::cin, std::cout);
}

}  // namespace app
