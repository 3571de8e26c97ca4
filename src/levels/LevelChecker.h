#pragma once
#include <string>
#include <vector>

#include "puzzle/level/Level.h"

namespace levels {

// Finds what makes levels broken or unwinnable: load errors, goals the board can never meet,
// star thresholds out of order, a board without any group to tap. Every problem is one line
// "Levels/N: member: problem".
class LevelChecker {
  public:
    // The problems of one loaded level; `path` ("Levels/7") starts each line.
    static std::vector<std::string> Check(const puzzle::Level& level, const std::string& path);
    // Loads the resource "Levels/<number>" below the current resources folder and checks it.
    static std::vector<std::string> CheckResource(int number);
    // Loads the game configuration below the current resources folder, when there is one, and
    // gives its load error (a value out of its range among them).
    static std::vector<std::string> CheckConfiguration();
    // Checks the configuration and every file of the Levels folder below the current resources
    // folder: names that are not level numbers, gaps in the numbering, and every level's
    // problems.
    static std::vector<std::string> CheckFolder();
};

}  // namespace levels
