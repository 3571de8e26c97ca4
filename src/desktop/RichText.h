#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace desktop {

// Text with colour markup split into lines of runs: "<color=#rrggbb>…</color>" (also
// #rrggbbaa) colours its content; tags nest; a malformed or unclosed tag is kept as plain
// text so nothing the game writes is lost.
class RichText {
  public:
    struct Run {
        std::string text;
        std::optional<engine::Color> color;  // empty: the element's own colour
    };
    using Line = std::vector<Run>;

    static std::vector<Line> Parse(const std::string& markup);
    // The text without its markup.
    static std::string Plain(const std::string& markup);
};

}  // namespace desktop
