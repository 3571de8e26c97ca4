/*
 * Steps the app while transfers are in flight, testing the deadline before each frame; with
 * nothing in flight it returns 0 without a step.
 */
#include "support/NetSteps.h"

#include <chrono>

#include "engine/Http.h"

long StepUntilIdle(engine::App& app, double realSecondsLimit) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(realSecondsLimit);
    long frames = 0;
    while (engine::Http::InFlight() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        engine::Http::WaitForActivity(0.005);
        app.Step();
        ++frames;
    }
    return frames;
}
