#pragma once
#include "engine/App.h"

// Runs frames of the app until no HTTP transfer is in flight, waiting briefly in real time
// between frames for network activity. Gives up after `realSecondsLimit` of real time. Returns
// the number of frames run, or -1 when it gave up.
long StepUntilIdle(engine::App& app, double realSecondsLimit = 20.0);
