#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

// A decoded 8-bit RGBA PNG (the kind the game writes), for pixel checks in tests.
struct PngFile {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // Reads the file; false for anything but a valid 8-bit RGBA PNG.
    bool Read(const std::string& path);
    bool Decode(const std::vector<uint8_t>& bytes);
    engine::Color At(int x, int y) const;
};
