/*
 * Covers the board's cells with rectangles by sweeping the columns from left to right. Each column
 * is split into vertical runs, and a run stays open while the next column has exactly the same
 * one. When it stops matching, or the board ends, it is closed into one rectangle.
 */
#include "puzzle/BoardOutline.h"

#include <cstddef>

namespace puzzle {

namespace {
struct Run {
    int top, bottom;  // rows
    bool operator==(const Run&) const = default;
};

// Collects the unbroken stretches of cells in column x from top to bottom; a hole ends a stretch,
// and a column of holes gives an empty list.
std::vector<Run> RunsOf(int x, int width, int height, const std::vector<bool>& isCell) {
    std::vector<Run> runs;
    for (int y = 0; y < height; ++y) {
        if (!isCell[static_cast<size_t>(x + y * width)])
            continue;
        if (!runs.empty() && runs.back().bottom == y - 1)
            runs.back().bottom = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}
}  // namespace

std::vector<engine::Area> BoardOutline::Areas(int width, int height,
                                              const std::vector<bool>& isCell,
                                              const std::vector<engine::Vec2>& centres,
                                              engine::Vec2 step, float margin) {
    std::vector<engine::Area> areas;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Both lists need an entry for each grid position, holes included, since they share one index.
    if (width <= 0 || height <= 0 || isCell.size() < cells || centres.size() < cells)
        return areas;
    const auto centre = [&](int x, int y) { return centres[static_cast<size_t>(x + y * width)]; };
    // Columns [first, last] share the run; its rectangle is made once they stop sharing it.
    const auto close = [&](Run run, int first, int last) {
        // The side margins apply only in the outermost columns, so rectangles beside an inner hole
        // do not spread sideways into it by the margin.
        const float left = centre(first, run.top).x - step.x / 2 - (first == 0 ? margin : 0);
        const float right = centre(last, run.top).x + step.x / 2 + (last == width - 1 ? margin : 0);
        // Rows count downwards while y grows upwards, so the top edge adds half a step and the
        // bottom edge subtracts it.
        const float top = centre(first, run.top).y + step.y / 2;
        const float bottom = centre(first, run.bottom).y - step.y / 2 - margin;
        areas.push_back({{(left + right) / 2, (top + bottom) / 2}, {right - left, top - bottom}});
    };
    // A run still being extended, with the column where it began.
    struct Open {
        Run run;
        int first;
    };
    std::vector<Open> open;
    for (int x = 0; x < width; ++x) {
        const std::vector<Run> runs = RunsOf(x, width, height, isCell);
        std::vector<Open> next;
        // Runs must match at both ends to continue. On a 3 × 2 board with a hole at the top of the
        // middle column, the runs are rows 0–1, 1–1 and 0–1, which gives three rectangles.
        for (const Open& o : open) {
            bool continues = false;
            for (const Run& r : runs)
                continues = continues || r == o.run;
            if (continues)
                next.push_back(o);
            else
                close(o.run, o.first, x - 1);
        }
        for (const Run& r : runs) {
            bool known = false;
            for (const Open& o : next)
                known = known || o.run == r;
            // A run not carried over from the column before starts its own rectangle here.
            if (!known)
                next.push_back({r, x});
        }
        open = std::move(next);
    }
    // Runs still open after the sweep reach the last column.
    for (const Open& o : open)
        close(o.run, o.first, width - 1);
    return areas;
}

}  // namespace puzzle
