#pragma once
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The named colours of an object's material ("_Color", "_TintColor", …), which the render
// backend applies to the object's sprite.
class Material : public Component {
  public:
    void SetColor(const std::string& property, Color color) { colors[property] = color; }
    // The colour under that name; white when the material has none.
    Color GetColor(const std::string& property) const {
        auto it = colors.find(property);
        return it == colors.end() ? Color{} : it->second;
    }
    bool HasColor(const std::string& property) const { return colors.count(property) > 0; }

    std::map<std::string, Color> colors;
};

}  // namespace engine
