/*
 * Provides a behaviour that logs its life-cycle steps for order checks, with switches that make it
 * destroy or deactivate its own object from inside a step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::testing {

// Writes every life-cycle step it gets into a shared journal, as "<label>:<step>".
class Recorder : public Behaviour {
  public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    int field = 0;  // set by a caller between the copy and the start step
    int fieldAtStart = -1;
    bool deactivateOnStart = false;
    bool destroySelfOnCreate = false;
    bool recordSteps = true;

    void Note(const std::string& what) { journal_.push_back(label_ + ":" + what); }
    void Ping() { Note("ping"); }
    void Pong() { Note("pong"); }

    const MethodTable& Methods() const override {
        // Chained to the Behaviour table so inherited names stay callable; Invoke("Ping", ...)
        // finds its function by the name given here.
        static const MethodTable table =
            MethodTable(&Behaviour::Methods()).Add("Ping", &Recorder::Ping).Add("Pong", &Recorder::Pong);
        return table;
    }

  protected:
    void OnCreate() override {
        Note("create");
        // Noted first, then requested, so the create entry precedes anything the destroy causes.
        if (destroySelfOnCreate) object().world().Destroy(&object());
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        // Captures what the caller had set by this moment; -1 means start has not run.
        fieldAtStart = field;
        Note("start");
        if (deactivateOnStart) object().SetActive(false);
    }
    void OnPhysicsStep() override {
        if (recordSteps) Note("physics");
    }
    void OnFrame() override {
        if (recordSteps) Note("frame");
    }
    void OnLateFrame() override {
        if (recordSteps) Note("late");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    // Held by reference and written to even by OnDestroy, so the vector must outlive the
    // component.
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace engine::testing
