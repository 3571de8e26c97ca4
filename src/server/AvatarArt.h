#pragma once
#include <string>

// The avatars the reward server hands out: small PNG faces, one colour per number.
class AvatarArt {
  public:
    static constexpr int kSize = 64;
    // The PNG bytes of avatar `n` (any number; the colour cycles).
    static std::string Png(int n);
};
