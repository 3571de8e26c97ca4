/*
 * Sends the three kinds of log line through Write, which hands them to the sink or prints them
 * tagged on standard error. The sink and the debug switch are per thread.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
thread_local Log::Sink sink;
thread_local bool debugEnabled = true;
}  // namespace

void Log::Debug(const std::string& line) {
    Write(Level::Debug, line);
}
void Log::Warn(const std::string& line) {
    Write(Level::Warn, line);
}
void Log::Error(const std::string& line) {
    Write(Level::Error, line);
}
void Log::SetSink(Sink s) {
    sink = std::move(s);
}
void Log::SetDebugEnabled(bool enabled) {
    debugEnabled = enabled;
}

void Log::Write(Level level, const std::string& line) {
    if (sink) {
        sink(level, line);
        return;
    }
    // Tested after the sink, so an installed sink receives debug lines even while they are
    // switched off.
    if (level == Level::Debug && !debugEnabled)
        return;
    const char* tag = level == Level::Debug ? "debug" : level == Level::Warn ? "warn" : "error";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

}  // namespace engine
