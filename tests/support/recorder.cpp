/*
 * Turns hook calls into journal lines of the form label:hook, such as "r:create", which tests then
 * search by text or position. The hooks, ticks and routines all write through Note, which adds to
 * whichever journal CurrentJournal points at.
 */
#include "support/recorder.hpp"

#include <algorithm>

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"

EVAC_DESCRIBE(Recorder) {
    c.field("label", &Recorder::label);
    c.field("counter", &Recorder::counter);
    c.field("destroySelfOnCreate", &Recorder::destroySelfOnCreate);
    c.field("deactivateSelfOnCreate", &Recorder::deactivateSelfOnCreate);
    c.op("Tick", &Recorder::Tick);
    c.op("TickWith", &Recorder::TickWith);
    c.routine("Count3", &Recorder::Count3);
    c.routine("WaitZero", &Recorder::WaitZero);
}

EVAC_DESCRIBE(EarlyRecorder) {
    c.base<Recorder>();
    c.order(-5);
}

bool Journal::Has(const std::string& line) const {
    return IndexOf(line) >= 0;
}

// Gives the first occurrence only, so order checks on a repeated line see its earliest position.
int Journal::IndexOf(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

int Journal::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Returns a reference so a test can assign the pointer. It starts null and does not own the
// journal, so it must be cleared before that journal is destroyed.
Journal*& CurrentJournal() {
    static Journal* journal = nullptr;
    return journal;
}

void Recorder::Note(const char* hook) {
    // With no journal set the line is dropped.
    if (Journal* j = CurrentJournal()) j->Add(label + ":" + hook);
}

void Recorder::OnCreate() {
    Note("create");
    if (destroySelfOnCreate) world().Destroy(&gameObject());
    if (deactivateSelfOnCreate) gameObject().SetActive(false);
}
void Recorder::OnActivate() {
    Note("activate");
}
void Recorder::OnStart() {
    Note("start");
}
void Recorder::OnFrame() {
    Note("frame");
}
void Recorder::OnLateFrame() {
    Note("late");
}
void Recorder::OnPhysicsStep() {
    Note("physics");
}
void Recorder::OnDeactivate() {
    Note("deactivate");
}
void Recorder::OnDestroyed() {
    Note("destroyed");
}
void Recorder::ResetForActivation() {
    Note("reset");
}
void Recorder::Tick() {
    ++counter;
    Note("tick");
}
void Recorder::TickWith(int value) {
    counter += value;
    // Same line as Tick; only counter tells them apart, since TickWith(5) adds 5.
    Note("tick");
}

platform::Routine Recorder::Count3() {
    for (int i = 0; i < 3; ++i) {
        ++counter;
        Note("count");
        // The third pass waits too, so "count-done" comes at least 0.1 s after the last "count".
        co_await platform::WaitSeconds{0.1f};
    }
    Note("count-done");
}

platform::Routine Recorder::WaitZero() {
    Note("before");
    co_await platform::WaitSeconds{0.0f};
    Note("after");
}
