/*
 * Checks a hierarchical state machine, first as a component stepped in a world and then by hand
 * with states that write a journal. An update hands back a record of the actions collected, a
 * transition still to be handled further up and the level it has to climb. A leaf runs its own
 * action inside the update, while exit and entry actions are only collected and wait for Run. The
 * tests therefore look at the order in the journal, at the current state and at what stays in the
 * record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "prototypes/state_machine.hpp"

namespace {

using platform::LogLevel;
using SM = StateMachine;

// A state whose entry, exit and own actions write their names into a shared journal.
class Journaled : public SM::HSMBase {
  public:
    // The journal is held by reference and the actions capture this, so both the journal and the
    // state must outlive every list that holds their actions.
    Journaled(std::vector<std::string>& journal, std::string name)
        : journal(journal), name(std::move(name)) {}
    SM::Action GetEntryAction() override {
        return [this] { journal.push_back("enter " + name); };
    }
    SM::Action GetExitAction() override {
        return [this] { journal.push_back("exit " + name); };
    }
    SM::Action getAction() override {
        return [this] { journal.push_back("do " + name); };
    }
    std::vector<std::string>& journal;
    std::string name;
};

// A transition set by hand through its fields. Its action writes to the log and not to the
// journal, so the journals below show only what the states do.
class Trigger : public SM::Transition {
  public:
    int level = 0;
    bool fire = false;
    int getLevel() override { return level; }
    bool isTriggered() override { return fire; }
    SM::HSMBase* getTargetState() override { return targetState; }
    SM::Action getAction() override {
        return [] { platform::Log::Info("transition"); };
    }
};

// One line for each of 120 frames: nothing sets seeGarbage, so the transition never fires and the
// first state stays current.
TEST(StateMachineComponent, TheLeafLogsOnceAFrameAndTheStateNeverChanges) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* machine = world.CreateObject("machine")->AddComponent<StateMachine>();
    platform::LogCapture log;
    for (int i = 0; i < 120; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_EQ(log.count(LogLevel::info, "SeekGarbageState DO"), 120);
    EXPECT_EQ(log.count(LogLevel::info, "SeekToPickUpGarbage"), 0);
    ASSERT_NE(machine->cleaningState, nullptr);
    EXPECT_EQ(machine->cleaningState->currentState, machine->seekGarbageState.get());
    EXPECT_EQ(machine->cleaningState->states, (std::vector<SM::HSMBase*>{machine->seekGarbageState.get(),
                                                                         machine->pickUpGarbageState.get()}));
    EXPECT_EQ(machine->seekToPickUpGarbageTransition->targetState, machine->pickUpGarbageState.get());
    // A frame's actions are run and then forgotten: the list does not grow with the frames.
    EXPECT_TRUE(machine->cleaningState->result.actions.empty());
}

// In the frame of the change the transition's action runs and the old state's own action does not,
// hence 1 line and 0 lines.
TEST(StateMachineComponent, SeeingGarbageMovesToPickingItUp) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* machine = world.CreateObject("machine")->AddComponent<StateMachine>();
    world.Step(1.0f / 60.0f);
    // Captured after the first frame, whose own line from the seeking state would otherwise be
    // counted.
    platform::LogCapture log;
    machine->seekToPickUpGarbageTransition->seeGarbage = true;
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(log.count(LogLevel::info, "SeekToPickUpGarbage"), 1);
    EXPECT_EQ(log.count(LogLevel::info, "SeekGarbageState DO"), 0);
    EXPECT_EQ(machine->cleaningState->currentState, machine->pickUpGarbageState.get());
}

// The journal is filled before anyone calls Run, yet the returned list still has an entry. An
// entry there is thus no sign that the action has yet to run.
TEST(HierarchicalStateMachine, ALeafRunsItsActionAtOnceAndReportsNoTransition) {
    std::vector<std::string> journal;
    Journaled leaf(journal, "leaf");
    const SM::HSMBase::UpdateResult r = leaf.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"do leaf"}));
    EXPECT_EQ(r.actions.size(), 1u);
    EXPECT_EQ(r.transition, nullptr);
    EXPECT_EQ(r.level, 0);
}

// The level says where the target lies. At 0 it is in the same machine, which leaves and enters at
// once. Above 0 the machine leaves its state, keeps none and passes the transition up with one
// level less, so 2 becomes 1. Below 0 it runs nothing and stays where it was.
struct TransitionCase {
    std::string name;
    int level;
    std::vector<std::string> journal;  // after running the machine's result actions
    bool inTarget;                     // the current state is the target afterwards (else none for > 0)
    bool transitionKept;
    int levelAfter;
};

class MachineTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(MachineTransitions, OrderTheActionsAndMoveAsTheLevelSays) {
    const TransitionCase& c = GetParam();
    std::vector<std::string> journal;
    Journaled from(journal, "from"), to(journal, "to");
    Trigger t;
    t.level = c.level;
    t.targetState = &to;
    from.transitions.push_back(&t);
    SM::HierarchicalStateMachine machine;
    machine.initialState = &from;

    t.fire = false;
    // With no current state the machine takes the initial one and runs its action in the same
    // update, but not its entry action.
    machine.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"do from"})) << "the first update enters nothing";
    journal.clear();

    t.fire = true;
    const SM::HSMBase::UpdateResult r = machine.update();
    // The caller runs the actions; without this line the journal would stay empty.
    r.actions.Run();
    EXPECT_EQ(journal, c.journal);
    // Traced by level: 0 gives the target, 2 gives null, -1 leaves the starting state.
    EXPECT_EQ(machine.currentState, c.inTarget ? &to : (c.level > 0 ? nullptr : &from));
    EXPECT_EQ(r.transition != nullptr, c.transitionKept);
    EXPECT_EQ(r.level, c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MachineTransitions,
    ::testing::Values(TransitionCase{"Within", 0, {"exit from", "enter to"}, true, false, 0},
                      TransitionCase{"Upwards", 2, {"exit from"}, false, true, 1},
                      TransitionCase{"IntoAnotherMachine", -1, {}, false, false, -1}),
    [](const auto& info) { return info.param.name; });

// The machine does not look at its state's own result: a transition passed up on an earlier update is
// still in its record when nothing triggers now.
TEST(HierarchicalStateMachine, KeepsAnEarlierTransitionInItsRecord) {
    std::vector<std::string> journal;
    Journaled from(journal, "from"), to(journal, "to");
    Trigger t;
    t.level = 2;
    t.targetState = &to;
    t.fire = true;
    from.transitions.push_back(&t);
    SM::HierarchicalStateMachine machine;
    machine.initialState = &from;
    // Set by hand, so that the first update starts from a state and not from none.
    machine.currentState = &from;
    machine.update();
    // The first update passed the transition up and left no current state, so the next one begins
    // again from the initial state. The level is then back at 0 while the pointer still names the
    // old transition, so the pointer alone does not mean that something fired now.
    t.fire = false;
    const SM::HSMBase::UpdateResult r = machine.update();
    EXPECT_EQ(r.transition, &t);
    EXPECT_EQ(r.level, 0);
}

// The current state has already changed when UpdateDown returns, though the exit and entry actions
// have not run yet. The same two actions also stay in the machine's own list; only the returned
// one is run here, so each appears once.
TEST(HierarchicalStateMachine, UpdateDownLeavesTheOldStateAndEntersTheNewOne) {
    std::vector<std::string> journal;
    Journaled a(journal, "a"), b(journal, "b");
    SM::HierarchicalStateMachine machine;
    machine.currentState = &a;
    const SM::ActionList list = machine.UpdateDown(&b, 0);
    list.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "enter b"}));
    EXPECT_EQ(machine.currentState, &b);
    EXPECT_EQ(machine.actions.size(), 2u);
}

TEST(StateMachineActions, EmptyActionsAreNotKeptAndTheListIsBounded) {
    platform::LogCapture log;
    SM::ActionList list;
    // An empty action takes no place, so a state or transition without one costs nothing of the 8.
    list.push_back({});
    EXPECT_TRUE(list.empty());
    int runs = 0;
    // Ten are added to a list for 8: the first 8 are kept, and each of the 2 beyond is dropped
    // with an error line of its own.
    for (std::size_t i = 0; i < SM::ActionList::kCapacity + 2; ++i)
        list.push_back([&runs] { ++runs; });
    EXPECT_EQ(list.size(), SM::ActionList::kCapacity);
    EXPECT_EQ(
        log.count(LogLevel::error, "StateMachine: more than 8 actions in one update; the rest are dropped"),
        2);
    list.Run();
    EXPECT_EQ(runs, static_cast<int>(SM::ActionList::kCapacity));
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
