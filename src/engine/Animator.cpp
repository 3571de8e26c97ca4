/*
 * Keeps an animator's last trigger with its game time and reports it to one listener per thread,
 * shared by all animators.
 */
#include "engine/Animator.h"

#include "engine/Scheduler.h"

namespace engine {

namespace {
thread_local Animator::Listener listener;
}

void Animator::SetTrigger(const std::string& trigger) {
    // Stored before the listener runs, so that it sees the new state.
    lastTrigger = trigger;
    triggerTime = Scheduler::Get().Now();
    if (listener)
        listener(*this, trigger);
}

void Animator::SetListener(Listener l) {
    listener = std::move(l);
}

}  // namespace engine
