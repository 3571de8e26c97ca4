#include <cstdio>

#include "engine/App.h"

int main() {
    engine::App app;
    app.RunFor(0.1);
    std::puts("tapstack: engine started");
    return 0;
}
