/*
 * Each reading goes through Seconds, which under the mutex first lets a changed clock file set a
 * new base, then returns the machine's time, the held time, or the base plus the time run since.
 * Now is the same value as a date.
 */
#include "server/ServerClock.h"

#include <ctime>
#include <fstream>
#include <iostream>

#include "server/FileStamp.h"

namespace server {

namespace {
int64_t MachineSeconds() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    engine::DateTime at{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
    return at.ToSeconds();
}
}  // namespace

ServerClock::ServerClock(const engine::DateTime& at)
    : fixed_(true), base_(at.ToSeconds()), since_(Steady::now()) {}

ServerClock::ServerClock(const std::string& clockFile) : file_(clockFile) {}

// The caller holds mutex_.
void ServerClock::ReadFile() {
    int64_t stamp = FileStamp(file_);
    if (stamp == fileStamp_)
        return;
    // Remembered before parsing, so a malformed file is reported once per change and not at each
    // reading.
    fileStamp_ = stamp;
    std::ifstream in(file_);
    std::string text;
    std::getline(in, text);
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (auto at = engine::DateTime::ParseIso(text)) {
        fixed_ = true;
        runs_ = true;
        base_ = at->ToSeconds();
        since_ = Steady::now();
    } else if (stamp >= 0) {
        std::cerr << "reward server: clock file \"" << file_
                  << "\" needs YYYY-MM-DDTHH:MM:SS; the time stays as it was\n";
    }
}

int64_t ServerClock::Seconds() {
    std::lock_guard lock(mutex_);
    if (!file_.empty())
        ReadFile();
    if (!fixed_)
        return MachineSeconds();
    if (!runs_)
        return base_;
    // The steady clock ignores adjustments of the machine's time; 2.9 seconds count as 2.
    auto ran = std::chrono::duration_cast<std::chrono::seconds>(Steady::now() - since_);
    return base_ + ran.count();
}

engine::DateTime ServerClock::Now() {
    return engine::DateTime::FromSeconds(Seconds());
}

// A clock file stays in force: its next change sets the clock running again.
void ServerClock::Hold(const engine::DateTime& at) {
    std::lock_guard lock(mutex_);
    fixed_ = true;
    runs_ = false;
    base_ = at.ToSeconds();
}

}  // namespace server
