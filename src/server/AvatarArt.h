#pragma once
#include <string>

namespace server {

// The avatars the reward server hands out: small PNG faces in eight colours.
class AvatarArt {
  public:
    static constexpr int kSize = 64;
    static constexpr int kColours = 8;
    // The PNG bytes of avatar `n` (any number; the colour cycles), encoded once per colour.
    // Thread-safe.
    static const std::string& Png(int n);
};

}  // namespace server
