#pragma once
#include <string>
#include <vector>

#include "cash/marquee/MarqueeBigPopup.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

// The texts of the marquee lines on screen (placed under "Canvas"), in placing order.
inline std::vector<std::string> MarqueeLines() {
    std::vector<std::string> lines;
    if (engine::GameObject* canvas = engine::World::Get().FindByName("Canvas"))
        for (const auto& child : canvas->Children())
            if (const auto* line = child->GetComponent<cash::MarqueeBigPopup>())
                lines.push_back(line->TipText_1->text);
    return lines;
}
