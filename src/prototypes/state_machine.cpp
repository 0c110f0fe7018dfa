/*
 * Steps a state machine once a frame and then runs the actions that step gathered. The machine's
 * update either lets the current state update, whose own action runs on the spot, or follows a
 * triggered transition and only collects actions in its result record. OnFrame runs that record
 * afterwards, and it has to do so before the next update, which empties it. The component owns the
 * states and the transition; the machine links them by plain pointers.
 */
#include "prototypes/state_machine.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"

EVAC_DESCRIBE(StateMachine) {}

using SM = StateMachine;

// ---------------------------------------------------------------------------------------------- ActionList

void SM::ActionList::push_back(Action action) {
    if (!action) return;
    if (count_ == kCapacity) {
        platform::Log::Error("StateMachine: more than 8 actions in one update; the rest are dropped");
        return;
    }
    items_[count_++] = std::move(action);
}

// Goes through push_back, so the capacity still holds: 6 here plus 4 there stores two and drops
// two, with an error line for each.
void SM::ActionList::append(const ActionList& other) {
    for (std::size_t i = 0; i < other.size(); ++i)
        push_back(other[i]);
}

void SM::ActionList::clear() {
    // Emptying each slot destroys the stored callable and whatever it captured; resetting the
    // count alone would keep them alive.
    for (std::size_t i = 0; i < count_; ++i)
        items_[i] = nullptr;
    count_ = 0;
}

void SM::ActionList::Run() const {
    // By index up to the count at the start: an action may not add to the list it runs from.
    const std::size_t n = count_;
    for (std::size_t i = 0; i < n; ++i)
        if (items_[i]) items_[i]();
}

// ---------------------------------------------------------------------------------------------- states

SM::HSMBase::UpdateResult SM::HSMBase::update() {
    result.actions.clear();
    result.actions.push_back(getAction());
    result.transition = nullptr;
    result.level = 0;
    result.actions.Run();
    return result;
}

SM::HSMBase::UpdateResult SM::HierarchicalStateMachine::update() {
    // Without this the machine's own action would pile up, one more every frame.
    result.actions.clear();
    if (!currentState) {
        currentState = initialState;
        if (currentState) (void)currentState->GetEntryAction();
    }
    triggeredTransition = nullptr;
    if (currentState) {
        // The first triggered transition wins, so the order of the list is the priority.
        for (Transition* t : currentState->GetTransitions()) {
            if (t && t->isTriggered()) {
                triggeredTransition = t;
                break;
            }
        }
    }
    if (triggeredTransition) {
        result.actions.clear();
        result.transition = triggeredTransition;
        result.level = triggeredTransition->getLevel();
    } else if (currentState) {
        (void)currentState->update();
    }

    Transition* t = result.transition;
    if (!t) {
        result.actions.push_back(getAction());
    } else if (result.level == 0) {
        // Exit, transition, entry, then the machine's own action: four at most, within the
        // capacity of 8. A null target leaves no current state, and the next update falls back to
        // initialState.
        targetState = t->getTargetState();
        if (currentState) result.actions.push_back(currentState->GetExitAction());
        result.actions.push_back(t->getAction());
        if (targetState) result.actions.push_back(targetState->GetEntryAction());
        currentState = targetState;
        result.actions.push_back(GetAction());
        // The record outlives this update; left set, the transition would be followed again on the
        // next one.
        result.transition = nullptr;
    } else if (result.level > 0) {
        if (currentState) result.actions.push_back(currentState->GetExitAction());
        currentState = nullptr;
        result.level -= 1;
    } else {
        targetState = t->getTargetState();
        targetMachine = targetState ? targetState->parent : nullptr;
        result.actions.push_back(t->getAction());
        result.transition = nullptr;
    }
    return result;
}

SM::ActionList SM::HierarchicalStateMachine::UpdateDown(HSMBase* state, int level) {
    ActionList list;
    // Ancestors swap their states first, so their exits and entries precede this machine's. The
    // climb ends at level 0 or where there is no parent.
    if (level > 0 && parent) list = parent->UpdateDown(this, level - 1);
    if (currentState) list.push_back(currentState->GetExitAction());
    currentState = state;
    if (state) list.push_back(state->GetEntryAction());
    actions = list;
    return list;
}

SM::Action SM::SeekGarbageState::GetAction() {
    return [] { platform::Log::Info("SeekGarbageState DO"); };
}

SM::Action SM::SeekGarbageState::getAction() {
    return [] { platform::Log::Info("SeekGarbageState DO"); };
}

SM::Action SM::SeekToPickUpGarbage::getAction() {
    return [] { platform::Log::Info("SeekToPickUpGarbage"); };
}

// ---------------------------------------------------------------------------------------------- component

void StateMachine::OnStart() {
    cleaningState = std::make_unique<CleaningState>();
    seekGarbageState = std::make_unique<SeekGarbageState>();
    pickUpGarbageState = std::make_unique<PickUpGarbageState>();
    cleaningState->states.push_back(seekGarbageState.get());
    cleaningState->states.push_back(pickUpGarbageState.get());
    // Set directly while initialState stays null, so the first update already finds a current
    // state.
    cleaningState->currentState = seekGarbageState.get();
    seekToPickUpGarbageTransition = std::make_unique<SeekToPickUpGarbage>();
    seekToPickUpGarbageTransition->targetState = pickUpGarbageState.get();
    seekGarbageState->transitions.push_back(seekToPickUpGarbageTransition.get());
}

void StateMachine::OnFrame() {
    if (!cleaningState) return;
    cleaningState->update();
    cleaningState->result.actions.Run();
}
