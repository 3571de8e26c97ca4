/*
 * Puts a coloured tag before each line and passes it to the engine's log, dropping debug lines
 * while the switch is off.
 */
#include "Vantro/Scripts/Tool/LogTool.h"

#include "engine/Log.h"

namespace vantro {

namespace {
// Held per thread and off at first, so switching debug lines on affects only the thread that does
// it.
thread_local bool debugLines = false;
constexpr const char* kDebugTag = "<color=#00BFFF>[VantroSDK]</color> ";
constexpr const char* kErrorTag = "<color=#FF4040>[VantroSDK]</color> ";
}  // namespace

void LogTool::Log(const std::string& line) {
    if (debugLines)
        engine::Log::Debug(Tagged(line, false));
}

void LogTool::Error(const std::string& line) {
    engine::Log::Error(Tagged(line, true));
}

void LogTool::SetDebugLines(bool on) {
    debugLines = on;
}

bool LogTool::DebugLines() {
    return debugLines;
}

std::string LogTool::Tagged(const std::string& line, bool error) {
    return (error ? kErrorTag : kDebugTag) + line;
}

}  // namespace vantro
