#pragma once
#include <string>

namespace earning {

// Where the reward server is and how the game is known there: the build's resource
// "Settings/reward_server" ({"app_id", "production", "test"}, and an optional
// "level_wait_seconds"), read on first use. Both base
// addresses default to loopback; a release build sets the operator's. A base address is
// "http://" or "https://", a host and an optional port, with no trailing slash. Plain http
// carries the login token unencrypted, so it is refused for any host but this machine's
// (127.x.x.x, localhost, [::1]). A missing, malformed or refused entry is logged when the host
// starts and left empty, so that nothing is sent anywhere unconfigured.
class RewardServerSettings {
  public:
    static constexpr const char* kResource = "Settings/reward_server";

    static int AppId();
    // Seconds (of game time and of real time alike) a level waits at most for a request it
    // depends on ("level_wait_seconds").
    static constexpr double kLevelWaitDefault = 10;
    static double LevelWaitSeconds();
    static const std::string& ProductionBase();
    static const std::string& TestBase();
    // Points both base addresses at one server (the driver's --server); false, and nothing
    // changed, for an address that Refusal refuses.
    static bool UseServer(const std::string& base);
    // Sets the two base addresses apart; false, and nothing changed, unless both are accepted.
    static bool UseServers(const std::string& production, const std::string& test);
    // Reads the resource unless it was read already (the host does so when it starts, so that
    // a bad entry is reported then).
    static void Load();
    // Reads the resource again (after the resources folder changed).
    static void Reload();
    // Whether the text is a base address as described above.
    static bool IsBaseAddress(const std::string& text);
    // Whether a base address names this machine (127.x.x.x, localhost, [::1]).
    static bool OnThisMachine(const std::string& base);
    // Why the text cannot serve as a base address ("must be …"), or empty text when it can.
    static std::string Refusal(const std::string& text);
};

}  // namespace earning
