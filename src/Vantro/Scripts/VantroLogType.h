#pragma once

namespace vantro {

// The services a design event goes to, as bits.
enum VantroLogType : int {
    GA = 1,
    Umeng = 2,
    Adjust = 4,
    Reyun = 8,
    Firebase = 16,
    VantroSdk = 32,
};

}  // namespace vantro
