#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <string>

namespace server {

// Faults the server plays on purpose, per path, from a JSON file that is read again whenever
// it changes:
//   {"/coin/reward": {"fault": "drop", "rate": 0.5},
//    "/game/goods":  {"fault": "status", "status": 500},
//    "*":            {"fault": "delay", "delay_ms": 800, "rate": 0.2}}
// "fault" is one of "status" (answer that HTTP status, nothing done), "delay" (answer late),
// "hang" (accept and never answer, nothing done), "drop" (do the work, then close the
// connection mid-reply), "garbage" (do the work, answer bytes that are not JSON) and "no_data"
// (do the work, answer the envelope without "data"). "rate" (0–1, default 1) is the share of
// requests that get it; "delay_ms" delays any fault. "*" serves every path not named.
// Thread-safe.
class FaultPlan {
  public:
    struct Fault {
        enum class Kind { None, Status, Delay, Hang, Drop, Garbage, NoData } kind = Kind::None;
        int status = 503;
        int delayMs = 0;
    };

    // No file: no faults.
    FaultPlan(std::string path, uint64_t seed);
    // The fault for one request to `path` (reading the file again first if it changed).
    Fault Pick(const std::string& path);
    // The faults of a JSON text; throws std::runtime_error naming the member at fault.
    static std::map<std::string, std::pair<double, Fault>> Parse(const std::string& text);

  private:
    void Reload();

    std::string path_;
    std::mutex mutex_;
    std::mt19937_64 random_;
    int64_t stamp_ = -2;
    std::map<std::string, std::pair<double, Fault>> faults_;
};

}  // namespace server
