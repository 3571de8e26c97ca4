#pragma once
#include "engine/Math.h"

namespace shell {

// Where things lie on the level map: the levels on a winding path upwards from the bottom of
// the map's content, in canvas units with the origin at the content's centre, and the map's
// sections of ten levels, each on a ground of its own.
class LevelMapLayout {
  public:
    // Far enough apart that the avatar over one level and the stars under it clear the next.
    static constexpr float kLevelSpacing = 200;
    static constexpr float kMargin = 260;
    static constexpr int kLevelsPerSection = 10;
    // Path dots between two neighbouring levels.
    static constexpr int kDotsBetweenLevels = 3;

    // The highest level number that has a resource ("Levels/" + number) among the authored
    // levels, and past them while they follow on without a gap; 0 when none ships.
    static int ShippedLevels();
    static float ContentHeight(int levels);
    // The centre of a level's button (fractional levels lie on the path between two).
    static engine::Vec2 NodePosition(float level, int levels);
    // The bottom and top height of the ground of the section that starts at `firstLevel`: from
    // half a spacing below its first level to half a spacing above its last, the first and the
    // last section reaching the ends of the content.
    static engine::Vec2 SectionSpan(int firstLevel, int levels);
};

}  // namespace shell
