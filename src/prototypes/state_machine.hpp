#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.hpp"

// An experiment with a hierarchical state machine: a cleaning machine whose first leaf state logs
// "SeekGarbageState DO" every frame. Its one transition watches a flag that is never set, so it never
// changes state.
class StateMachine : public platform::Component {
  public:
    // Something to do; an empty one does nothing.
    using Action = std::function<void()>;

    // The actions of one update, in order. Fixed capacity so that an update allocates nothing; empty
    // actions are not stored, and one past the capacity is dropped with an error line.
    class ActionList {
      public:
        static constexpr std::size_t kCapacity = 8;

        void push_back(Action action);
        void append(const ActionList& other);
        void clear();
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const Action& operator[](std::size_t i) const { return items_[i]; }
        // Runs every action in order.
        void Run() const;

      private:
        std::array<Action, kCapacity> items_{};
        std::size_t count_ = 0;
    };

    class Transition;

    class HSMBase {
      public:
        struct UpdateResult {
            ActionList actions;
            Transition* transition = nullptr;
            int level = 0;
        };

        HSMBase() = default;
        virtual ~HSMBase() = default;
        HSMBase(const HSMBase&) = delete;
        HSMBase& operator=(const HSMBase&) = delete;

        // Not owned: the states and transitions belong to whoever made them.
        ActionList actions;
        HSMBase* targetState = nullptr;
        HSMBase* targetMachine = nullptr;
        HSMBase* parent = nullptr;
        Transition* triggeredTransition = nullptr;
        std::vector<Transition*> transitions;
        UpdateResult result;

        virtual Action GetAction() { return {}; }
        virtual Action GetEntryAction() { return {}; }
        virtual Action GetExitAction() { return {}; }
        virtual std::vector<Transition*>& GetTransitions() { return transitions; }
        virtual ActionList UpdateDown(HSMBase* /*state*/, int /*level*/) { return {}; }
        virtual Action getAction() { return {}; }
        // A leaf's update: its getAction() becomes the result's actions and runs at once; no transition,
        // level 0. Returns a copy of the result.
        virtual UpdateResult update();
        virtual std::vector<HSMBase*> GetStates() { return {}; }
    };

    class HierarchicalStateMachine : public HSMBase {
      public:
        std::vector<HSMBase*> states;
        HSMBase* initialState = nullptr;
        HSMBase* currentState = nullptr;

        std::vector<HSMBase*> GetStates() override { return states; }
        // One step of the machine. The current state's own result is not used: the steps after it
        // read this machine's result record, which keeps its transition and level from before. Its
        // actions start empty on every update, for the caller has run them.
        UpdateResult update() override;
        ActionList UpdateDown(HSMBase* state, int level) override;
    };

    class State : public HSMBase {
      public:
        std::vector<HSMBase*> GetStates() override { return {}; }
        State* GetState() { return this; }
    };

    class CleaningState : public HierarchicalStateMachine {};

    class SeekGarbageState : public HSMBase {
      public:
        // Both log "SeekGarbageState DO".
        Action GetAction() override;
        Action getAction() override;
    };

    class PickUpGarbageState : public HSMBase {};

    class Transition {
      public:
        Transition() = default;
        virtual ~Transition() = default;
        Transition(const Transition&) = delete;
        Transition& operator=(const Transition&) = delete;

        HSMBase* targetState = nullptr;

        // 0 within the machine, above 0 to leave it upwards, below 0 into another machine.
        virtual int getLevel() = 0;
        virtual bool isTriggered() = 0;
        virtual HSMBase* getTargetState() = 0;
        virtual Action getAction() = 0;
    };

    class SeekToPickUpGarbage : public Transition {
      public:
        bool seeGarbage = false;

        int getLevel() override { return 0; }
        bool isTriggered() override { return seeGarbage; }
        HSMBase* getTargetState() override { return targetState; }
        // Logs "SeekToPickUpGarbage".
        Action getAction() override;
    };

    std::unique_ptr<CleaningState> cleaningState;
    std::unique_ptr<SeekGarbageState> seekGarbageState;
    std::unique_ptr<PickUpGarbageState> pickUpGarbageState;
    std::unique_ptr<SeekToPickUpGarbage> seekToPickUpGarbageTransition;

    void OnStart() override;
    void OnFrame() override;
};
