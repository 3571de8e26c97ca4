#pragma once
#include <functional>
#include <string>

namespace engine {

// Debug, warning and error lines of the game (UTF-8). Lines go to standard error unless a sink
// is installed; the scripted driver installs one to report them as events.
class Log {
  public:
    enum class Level { Debug, Warn, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Debug(const std::string& line);
    static void Warn(const std::string& line);
    static void Error(const std::string& line);

    // Replaces the output of this thread's log; an empty sink restores standard error.
    static void SetSink(Sink sink);
    // Whether debug lines are written at all (off keeps standard error quiet in tools).
    static void SetDebugEnabled(bool enabled);

  private:
    static void Write(Level level, const std::string& line);
};

}  // namespace engine
