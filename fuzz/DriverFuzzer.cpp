// Fuzzes the scripted driver (`tapstack script`): each input is a few command lines run on one
// driver that lives for the whole fuzzing run, so that commands meet every state the game gets
// into. Every line must give an output object, never a crash. Lines that would hold the run in
// real time or for long stretches of game time (`net`, `quit`, `advance` beyond a few seconds)
// are left out; a day of game time is the driver's own bound on `advance`.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptDriver.h"

using app::CommandLine;
using app::ScriptDriver;

namespace {

constexpr double kMaxAdvanceSeconds = 2;

// The driver is never destroyed: it lives until the process ends, and at exit the thread's own
// objects (the world among them) go before globals would.
ScriptDriver* driver = nullptr;

bool LeftOut(const std::string& line) {
    std::istringstream words(line);
    std::string name, value;
    words >> name >> value;
    if (name == "net" || name == "quit")
        return true;
    if (name != "advance")
        return false;
    const double seconds = std::strtod(value.c_str(), nullptr);
    return !(seconds <= kMaxAdvanceSeconds);  // NaN is left to the driver
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::string dataDir =
        std::filesystem::temp_directory_path() / "tapstack-driver-fuzz-XXXXXX";
    if (!mkdtemp(dataDir.data()))
        std::abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    });
    // A closed port on this machine: requests fail at once and reach no one.
    static std::vector<std::string> args = {
        "tapstack", "script", "--data-dir", dataDir,
        "--seed",   "1",      "--server",   "http://127.0.0.1:9"};
    static std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    static const CommandLine commandLine(static_cast<int>(argv.size()), argv.data());
    driver = new ScriptDriver(commandLine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);)
        if (!LeftOut(line))
            driver->Execute(line).dump(-1, ' ', false,
                                       ScriptDriver::Json::error_handler_t::replace);
    driver->Execute("events");
    return 0;
}
