/*
 * Starts a burst by marking it as playing and stamping the scheduler's current time.
 */
#include "engine/ParticleSystem.h"

#include "engine/Scheduler.h"

namespace engine {

void ParticleSystem::Play() {
    playing = true;
    playTime = Scheduler::Get().Now();
}

}  // namespace engine
