#pragma once
#include <functional>
#include <string>

namespace engine {

// Opens an address in the system browser. The platform installs the opener (the desktop window
// uses SDL's); without one, and in the headless modes, the address is only logged. Every
// opening is recorded as {"openURL": address}.
class Browser {
  public:
    using Opener = std::function<bool(const std::string& url)>;

    // False when there is no opener or it could not open the address.
    static bool Open(const std::string& url);
    // Installs the opener (nullptr: none).
    static void SetOpener(Opener opener);
};

}  // namespace engine
