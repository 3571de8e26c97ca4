/*
 * Decides for each request whether to play a fault, from a JSON file it follows while the server
 * runs. Pick holds the mutex, lets Reload compare the file's stamp and parse it anew if it
 * changed, then looks up the path and draws against the rate. Parse builds a whole new map or
 * throws, so a file with one bad entry never takes effect in part.
 */
#include "server/FaultPlan.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "server/FileStamp.h"

namespace server {

namespace {

// `at` is the path of the entry and serves only the error message. Kind::None has no name here: it
// is what Pick returns when no fault applies.
FaultPlan::Fault::Kind KindOf(const std::string& name, const std::string& at) {
    using Kind = FaultPlan::Fault::Kind;
    static const std::map<std::string, Kind> kinds = {
        {"status", Kind::Status}, {"delay", Kind::Delay},     {"hang", Kind::Hang},
        {"drop", Kind::Drop},     {"garbage", Kind::Garbage}, {"no_data", Kind::NoData}};
    auto it = kinds.find(name);
    if (it == kinds.end())
        throw std::runtime_error(at + ".fault: \"" + name +
                                 "\" is none of status, delay, hang, drop, garbage, no_data");
    return it->second;
}

}  // namespace

// Reads nothing yet. The initial stamp_ of -2 differs even from the -1 of a missing file, so the
// first Pick loads whatever is there.
FaultPlan::FaultPlan(std::string path, uint64_t seed) : path_(std::move(path)), random_(seed) {}

std::map<std::string, std::pair<double, FaultPlan::Fault>> FaultPlan::Parse(
    const std::string& text) {
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // ends in the same error as an array would.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object())
        throw std::runtime_error("not a JSON object of paths");
    std::map<std::string, std::pair<double, Fault>> out;
    for (auto& [path, entry] : doc.items()) {
        if (!entry.is_object())
            throw std::runtime_error(path + ": must be an object");
        // A misspelt key such as "delay" is refused here; otherwise the fault would quietly run
        // with its defaults.
        for (auto& [key, value] : entry.items())
            if (key != "fault" && key != "rate" && key != "status" && key != "delay_ms")
                throw std::runtime_error(path + ": unknown key \"" + key + "\"");
        Fault f;
        auto fault = entry.find("fault");
        if (fault == entry.end() || !fault->is_string())
            throw std::runtime_error(path + ".fault: must be a text");
        f.kind = KindOf(fault->get<std::string>(), path);
        double rate = 1;
        if (auto r = entry.find("rate"); r != entry.end()) {
            if (!r->is_number() || r->get<double>() < 0 || r->get<double>() > 1)
                throw std::runtime_error(path + ".rate: must be a number from 0 to 1");
            rate = r->get<double>();
        }
        if (auto s = entry.find("status"); s != entry.end()) {
            if (!s->is_number_integer() || s->get<int64_t>() < 100 || s->get<int64_t>() > 599)
                throw std::runtime_error(path + ".status: must be an HTTP status (100-599)");
            f.status = s->get<int>();
        }
        if (auto d = entry.find("delay_ms"); d != entry.end()) {
            if (!d->is_number_integer() || d->get<int64_t>() < 0 || d->get<int64_t>() > 600000)
                throw std::runtime_error(path + ".delay_ms: must be 0 to 600000");
            f.delayMs = d->get<int>();
        }
        out[path] = {rate, f};
    }
    return out;
}

// The caller must hold mutex_, as this replaces faults_ and stamp_.
void FaultPlan::Reload() {
    int64_t stamp = FileStamp(path_);
    if (stamp == stamp_)
        return;
    // Stored before parsing, so a broken file is reported once and not on every request, and is
    // tried again only after it changes. A missing file clears the faults, whereas a broken one
    // keeps them.
    stamp_ = stamp;
    if (stamp < 0) {
        faults_.clear();
        return;
    }
    std::ifstream file(path_, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    try {
        faults_ = Parse(text.str());
        std::cerr << "reward server: faults of \"" << path_ << "\" in force (" << faults_.size()
                  << " paths)\n";
    } catch (const std::exception& e) {
        std::cerr << "reward server: faults file \"" << path_ << "\": " << e.what()
                  << "; the previous faults stay in force\n";
    }
}

FaultPlan::Fault FaultPlan::Pick(const std::string& path) {
    if (path_.empty())
        return {};
    std::lock_guard lock(mutex_);
    Reload();
    auto it = faults_.find(path);
    // "*" is used only when the path has no entry. A named path whose draw misses gets no fault
    // and does not fall back to "*".
    if (it == faults_.end())
        it = faults_.find("*");
    if (it == faults_.end())
        return {};
    auto [rate, fault] = it->second;
    // The draw lies in [0, 1): at a rate of 0.5, 0.3 plays the fault and 0.7 does not, and a rate
    // of 0 never plays it. A rate of 1 draws no number.
    if (rate < 1 && std::uniform_real_distribution<double>(0, 1)(random_) >= rate)
        return {};
    return fault;
}

}  // namespace server
