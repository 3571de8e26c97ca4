#pragma once
#include <string>

namespace vantro {

// Logging of the SDK layer: every line carries the layer's colour tag. Debug lines are written
// only while switched on (the online parameter "LOGSwitch" is "on"); errors always are.
class LogTool {
  public:
    // A debug line, when debug lines are on.
    static void Log(const std::string& line);
    // An error line, always.
    static void Error(const std::string& line);
    // Off until the online parameters switch them on.
    static void SetDebugLines(bool on);
    static bool DebugLines();
    // The tag in front of every line.
    static std::string Tagged(const std::string& line, bool error);
};

}  // namespace vantro
