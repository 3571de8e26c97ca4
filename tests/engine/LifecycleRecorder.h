/*
 * Writes life-cycle callbacks to a log shared between objects, so that tests can check their
 * order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// A behaviour that writes "<object>.<callback>" into a shared log for every life-cycle call.
class LifecycleRecorder : public engine::Behaviour {
  public:
    // The log is not owned and must outlive the component, because OnDestroy still writes to it.
    explicit LifecycleRecorder(std::vector<std::string>* log) : log_(log) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted instead of logged, so the log does not grow with the number of frames.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;

  private:
    void Note(const char* what) { log_->push_back(gameObject->name + "." + what); }
    std::vector<std::string>* log_;
};
