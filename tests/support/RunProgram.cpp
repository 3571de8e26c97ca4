/*
 * Runs the program through popen's shell, so the arguments must already be quoted for it.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <cstdio>

std::pair<int, std::string> RunProgram(const std::string& args, const std::string& stderrTo) {
    const std::string command = std::string(TAPSTACK_BINARY) + " " + args + " " + stderrTo;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, ""};
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    // Output is read to its end first, so the program cannot block on a full pipe.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}
