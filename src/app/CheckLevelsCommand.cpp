/*
 * Runs the level check from the command line and turns its outcome into an exit status. The
 * arguments are checked first, then the resources root is moved to the folder named. That must
 * happen before LevelChecker::CheckFolder, which is given no folder. Problems and the summary go
 * to stdout, the usage text to stderr.
 */
#include "app/CheckLevelsCommand.h"

#include <cstdio>
#include <filesystem>

#include "engine/Resources.h"
#include "levels/LevelChecker.h"

namespace app {

namespace {

// The resources folder that DIR names: DIR itself, or its parent when DIR is the Levels folder.
std::string ResourcesFolderOf(const std::string& dir) {
    const std::filesystem::path p = std::filesystem::path(dir).lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_directory(p / "Levels", ec)) {
        // A trailing slash leaves the path without a file name, so the name is taken one step up:
        // "res/Levels/" and "res/Levels" both give "res".
        const auto name = p.has_filename() ? p.filename() : p.parent_path().filename();
        if (name == "Levels")
            return (p.has_filename() ? p.parent_path() : p.parent_path().parent_path()).string();
    }
    return p.string();
}

}  // namespace

int RunCheckLevelsMode(const CommandLine& cl) {
    if (!cl.Error().empty() || cl.Positional().size() > 1) {
        std::fputs("usage: tapstack check-levels [DIR]\n", stderr);
        return 2;
    }
    if (!cl.Positional().empty())
        engine::Resources::SetRoot(ResourcesFolderOf(cl.Positional()[0]));
    const auto problems = levels::LevelChecker::CheckFolder();
    for (const auto& line : problems)
        std::printf("%s\n", line.c_str());
    if (problems.empty())
        std::printf("check-levels: every level in %s/Levels is sound\n",
                    engine::Resources::Root().c_str());
    else
        std::printf("check-levels: %zu problem%s\n", problems.size(),
                    problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}

}  // namespace app
