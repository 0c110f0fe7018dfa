#pragma once
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

// Test components that write every hook they receive into one shared journal, so tests can check the
// order of lifecycle events across objects.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    bool Has(const std::string& line) const;
    int IndexOf(const std::string& line) const;  // -1 when absent
    int Count(const std::string& line) const;
};

// The journal the recorders write into; a test sets it and clears it afterwards.
Journal*& CurrentJournal();

class Recorder : public platform::Component {
  public:
    std::string label = "r";
    int counter = 0;
    bool destroySelfOnCreate = false;
    bool deactivateSelfOnCreate = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    void ResetForActivation() override;

    void Tick();
    void TickWith(int value);
    platform::Routine Count3();
    platform::Routine WaitZero();

  private:
    void Note(const char* hook);
};

// A second class with an earlier execution order (-5) for ordering tests.
class EarlyRecorder : public Recorder {};
