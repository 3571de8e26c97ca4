/*
 * Checks the layering of src/ by reading its sources as plain text. The folders found on disk
 * become the nodes of a graph, and each quoted include that starts with a folder name is compared
 * with the row of its own folder in a fixed table. The table itself is turned into a graph of the
 * same form and searched depth first for cycles, since rows that allow a loop would let the layers
 * point both ways. The last test tries that search on small hand-made graphs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The macro has to come from the build, as a string naming the directory that holds src/.
const std::filesystem::path kSource = std::filesystem::path(TAPSTACK_SOURCE_DIR) / "src";

// Each folder of src/ and the other folders it may include: the layers point down. A new
// folder needs a row here before its files may include anything.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"engine", {}},
    {"ui", {"engine"}},
    {"puzzle", {"engine", "ui"}},
    {"levels", {"engine", "puzzle"}},
    {"shell", {"engine", "ui", "puzzle"}},
    {"desktop", {"engine", "ui"}},
    {"Vantro", {"engine", "ui", "puzzle", "shell"}},
    {"OnlineEarningFramework", {"engine", "shell", "Vantro"}},
    {"cash", {"engine", "ui", "puzzle", "shell", "Vantro", "OnlineEarningFramework"}},
    {"server", {"engine", "OnlineEarningFramework"}},
    {"app",
     {"engine", "ui", "puzzle", "levels", "shell", "desktop", "Vantro", "OnlineEarningFramework",
      "cash", "server"}},
};

// An include of another top folder of src/: where it is written and the folder it reaches.
struct Include {
    std::string where;  // file:line
    std::string folder;
};

// Every `#include "Folder/..."` in the files under src/<folder>; returns the number of files.
int ForEachInclude(const std::string& folder, const std::function<void(const Include&)>& seen) {
    // Only a path with a slash after a name made of letters matches: "ui/UiServices.h" gives "ui",
    // while "PostFixture.h" and <string> give nothing.
    const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z]+)/)");
    int files = 0;
    // The iterator throws when the folder does not exist, so callers pass names taken from a
    // listing of src/.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / folder)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        // Counting starts at 1, so a report reads like "ui/UiServices.cpp:2".
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (std::regex_search(line, m, include))
                seen({entry.path().lexically_relative(kSource).string() + ":" + std::to_string(n),
                      m[1]});
        }
    }
    // The count lets a caller tell a folder without includes from one where nothing was read.
    return files;
}

// The folders of src/ and, for each, the other folders it includes with one include of each.
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

FolderGraph IncludeGraph() {
    FolderGraph graph;
    // Naming the key is enough to create an empty node, so a folder that includes nothing is in
    // the graph too.
    for (const auto& entry : std::filesystem::directory_iterator(kSource))
        if (entry.is_directory())
            graph[entry.path().filename().string()];
    // Needs the finished set of nodes, because graph.count decides whether an include reaches a
    // folder of src/. The captures are spelled out because lambdas cannot capture structured
    // bindings directly before C++20.
    for (auto& [folder, reaches] : graph)
        ForEachInclude(folder, [&, &folder = folder, &reaches = reaches](const Include& i) {
            // emplace keeps the first include found for a pair of folders and ignores later ones.
            if (i.folder != folder && graph.count(i.folder))
                reaches.emplace(i.folder, i.where);
        });
    return graph;
}

// A cycle of folders, each including the next, written with one include per step; empty when
// the graph has none.
std::string FindCycle(const FolderGraph& graph) {
    // OnPath is a folder on the walk in progress, Done one whose whole reach was searched without
    // a cycle. Unseen must stay first: marks[] creates missing entries with the value zero.
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string cycle;
    // A std::function, so that the lambda can call itself. It returns true once a cycle is
    // written, and the callers then unwind without touching the path.
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        marks[folder] = Mark::OnPath;
        path.push_back(folder);
        // at() throws for a folder that has no node, so each folder that is reached must also be a
        // key of the graph.
        for (const auto& [next, where] : graph.at(folder)) {
            if (marks[next] == Mark::OnPath) {
                path.push_back(next);
                // The path may have a lead-in that is not part of the cycle. For a -> b -> c -> b
                // it holds a, b, c, b; the first b is found, and only b -> c and c -> b are
                // written.
                auto step = std::find(path.begin(), path.end(), next);
                for (; step + 1 != path.end(); ++step)
                    cycle += *step + " -> " + *(step + 1) + " (" + graph.at(*step).at(*(step + 1)) +
                             ")\n";
                return true;
            }
            if (marks[next] == Mark::Unseen && visit(next))
                return true;
        }
        // Done keeps a folder reached by two ways from being taken for a cycle: with a -> b, a ->
        // c and b -> c, c is Done when a gets to it.
        marks[folder] = Mark::Done;
        path.pop_back();
        return false;
    };
    // Every folder is tried as a start, since one walk may not reach them all.
    for (const auto& entry : graph)
        if (marks[entry.first] == Mark::Unseen && visit(entry.first))
            break;
    return cycle;
}

TEST(LayerIncludes, EveryFolderIncludesOnlyTheFoldersItsRowAllows) {
    const FolderGraph graph = IncludeGraph();
    // Guards against a wrong source path, where an empty graph would let the loop below pass
    // without checking anything.
    ASSERT_GT(graph.count("cash"), 0u);
    for (const auto& entry : graph) {
        const std::string& folder = entry.first;
        const auto row = kMayInclude.find(folder);
        // Stops the test here because the row is dereferenced below.
        ASSERT_NE(row, kMayInclude.end()) << "src/" << folder << " has no row in kMayInclude";
        const int files = ForEachInclude(folder, [&](const Include& i) {
            // Includes inside the same folder are free, and a first path part that is no folder of
            // src/ is not a matter of layers.
            if (i.folder == folder || graph.count(i.folder) == 0)
                return;
            EXPECT_EQ(row->second.count(i.folder), 1u)
                << i.where << " includes " << i.folder << ", which " << folder << " may not use";
        });
        EXPECT_GT(files, 0) << folder;
    }
}

TEST(LayerIncludes, TheTableOfLayersHasNoCycle) {
    FolderGraph table;
    for (const auto& [folder, allowed] : kMayInclude)
        for (const std::string& below : allowed) {
            // A misspelt name in a row would otherwise become a node of its own and allow nothing
            // real.
            ASSERT_GT(kMayInclude.count(below), 0u) << folder << " names unknown " << below;
            table[folder].emplace(below, "kMayInclude");
            // Gives the folder a node even when its own row is empty, as for "engine"; FindCycle
            // would throw without it.
            table[below];
        }
    EXPECT_EQ(FindCycle(table), "");
}

TEST(LayerIncludes, ACycleIsFoundThroughAnyNumberOfFolders) {
    struct Case {
        FolderGraph graph;
        std::string cycle;
    };
    // A cycle of two, a cycle of three, a cycle with a lead-in that must be left out, and a folder
    // reached by two ways without any cycle.
    const Case cases[] = {
        {{{"a", {{"b", "a.cpp:1"}}}, {"b", {{"a", "b.cpp:2"}}}},
         "a -> b (a.cpp:1)\nb -> a (b.cpp:2)\n"},
        {{{"a", {{"b", "a.cpp:1"}}}, {"b", {{"c", "b.cpp:2"}}}, {"c", {{"a", "c.cpp:3"}}}},
         "a -> b (a.cpp:1)\nb -> c (b.cpp:2)\nc -> a (c.cpp:3)\n"},
        {{{"a", {{"b", "a.cpp:1"}}}, {"b", {{"c", "b.cpp:2"}}}, {"c", {{"b", "c.cpp:3"}}}},
         "b -> c (b.cpp:2)\nc -> b (c.cpp:3)\n"},
        {{{"a", {{"b", "a.cpp:1"}, {"c", "a.cpp:2"}}}, {"b", {{"c", "b.cpp:1"}}}, {"c", {}}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindCycle(c.graph), c.cycle);
}

}  // namespace
