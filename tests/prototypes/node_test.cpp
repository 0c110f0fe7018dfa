/*
 * Checks the behaviour tree nodes on their own and then within the component that evaluates them
 * every frame. Fixed children with known answers stand in for real behaviour and count their
 * evaluations, so the tests see both what a composite answers and where it stops. Composites work
 * on the caller's list of raw node pointers, so the tests keep the list and the nodes alive for as
 * long as they evaluate.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "prototypes/enemy_behavior_tree.hpp"
#include "prototypes/node.hpp"

namespace {

using platform::LogLevel;
// Short names keep the case tables below readable.
constexpr NodeStates S = NodeStates::SUCCESS;
constexpr NodeStates F = NodeStates::FAILURE;
constexpr NodeStates R = NodeStates::RUNNING;
const NodeStates Odd = static_cast<NodeStates>(7);  // a value outside the three states

// A child that answers a fixed state and counts its evaluations.
class Fixed : public Node {
  public:
    explicit Fixed(NodeStates answer) : answer(answer) {}
    NodeStates Evaluate() override {
        ++evaluations;
        return answer;
    }
    NodeStates answer;
    int evaluations = 0;
};

// One list of children serves both composites. Each evaluation vector needs one entry per child,
// because the test indexes it by the child's position.
struct CompositeCase {
    std::string name;
    std::vector<NodeStates> children;
    NodeStates selector;
    NodeStates sequence;
    std::vector<int> selectorEvaluations;  // per child
    std::vector<int> sequenceEvaluations;
};

class MinimalComposites : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(MinimalComposites, AnswerAndStopWhereTheRulesSay) {
    const CompositeCase& c = GetParam();
    // Owned through pointers, so the addresses in the list stay valid while this vector grows.
    std::vector<std::unique_ptr<Fixed>> owned;
    std::vector<Node*> list;
    for (NodeStates s : c.children) {
        owned.push_back(std::make_unique<Fixed>(s));
        list.push_back(owned.back().get());
    }
    Selector selector(list);
    EXPECT_EQ(selector.Evaluate(), c.selector);
    EXPECT_EQ(selector.nodeState(), c.selector);
    for (std::size_t i = 0; i < owned.size(); ++i) {
        EXPECT_EQ(owned[i]->evaluations, c.selectorEvaluations[i]) << "selector, child " << i;
        // The sequence runs on the same children, so their counters have to start again from zero.
        owned[i]->evaluations = 0;
    }
    Sequence sequence(list);
    EXPECT_EQ(sequence.Evaluate(), c.sequence);
    EXPECT_EQ(sequence.nodeState(), c.sequence);
    for (std::size_t i = 0; i < owned.size(); ++i)
        EXPECT_EQ(owned[i]->evaluations, c.sequenceEvaluations[i]) << "sequence, child " << i;
}

// The selector stops at the first success or running child, the sequence at the first failure.
// Running does not stop a sequence: {S, R, S} evaluates all three and answers R, while {R, F, S}
// goes on to the second child and fails there. The odd value is passed over by the selector but
// ends the sequence with success, so in {S, Odd, F} the failing child is never asked. With no
// children the selector fails and the sequence succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinimalComposites,
    ::testing::Values(CompositeCase{"Empty", {}, F, S, {}, {}},
                      CompositeCase{"AllSucceed", {S, S}, S, S, {1, 0}, {1, 1}},
                      CompositeCase{"AllFail", {F, F}, F, F, {1, 1}, {1, 0}},
                      CompositeCase{"RunningInTheMiddle", {S, R, S}, S, R, {1, 0, 0}, {1, 1, 1}},
                      CompositeCase{"FailureAfterRunning", {R, F, S}, R, F, {1, 0, 0}, {1, 1, 0}},
                      CompositeCase{"FirstRunningDecidesTheSelector", {F, R, S}, R, F, {1, 1, 0}, {1, 0, 0}},
                      CompositeCase{"OddValueEndsTheSequence", {S, Odd, F}, S, S, {1, 0, 0}, {1, 1, 0}},
                      CompositeCase{"OddValueIsNoSuccessForTheSelector", {Odd, S}, S, S, {1, 1}, {1, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(MinimalTree, TheListIsSharedSoLaterChildrenTakePart) {
    std::vector<Node*> list;
    Selector selector(list);
    EXPECT_EQ(selector.Evaluate(), F);
    Fixed yes(S);
    // Added after the selector was built and already evaluated once; a selector with its own copy
    // of the list would still fail.
    list.push_back(&yes);
    EXPECT_EQ(selector.Evaluate(), S);
    EXPECT_EQ(yes.evaluations, 1);
}

// A child's answer, then what an inverter and an action node should make of it.
struct MapCase {
    NodeStates child;
    NodeStates inverter;
    NodeStates action;
};

TEST(MinimalTree, InverterAndActionMapTheirChildrenAnswer) {
    // The inverter swaps success and failure, the action passes them through, and both keep
    // running. The odd value falls to a different default in each: success for the inverter,
    // failure for the action.
    const MapCase cases[] = {{S, F, S}, {F, S, F}, {R, R, R}, {Odd, S, F}};
    for (const MapCase& c : cases) {
        Fixed child(c.child);
        Inverter inverter(&child);
        EXPECT_EQ(inverter.Evaluate(), c.inverter) << static_cast<int>(c.child);
        EXPECT_EQ(inverter.nodeState(), c.inverter);
        EXPECT_EQ(inverter.node(), &child);
        // The lambda refers to the loop's current case, which is fine because the node is
        // evaluated and discarded in the same pass.
        ActionNode action([&c] { return c.child; });
        EXPECT_EQ(action.Evaluate(), c.action) << static_cast<int>(c.child);
        EXPECT_EQ(action.nodeState(), c.action);
    }
}

TEST(MinimalTree, MissingChildOrActionAnswersWithoutACrash) {
    Inverter inverter(nullptr);
    EXPECT_EQ(inverter.Evaluate(), S);
    ActionNode action(nullptr);
    EXPECT_EQ(action.Evaluate(), F);
    std::vector<Node*> holes{nullptr};
    // A null entry is skipped, so a list with nothing else in it answers like an empty one:
    // failure here, success for the sequence.
    EXPECT_EQ(Selector(holes).Evaluate(), F);
    EXPECT_EQ(Sequence(holes).Evaluate(), S);
}

TEST(MinimalTree, ConditionNodeAlternatesWhateverItsCallbackSays) {
    platform::LogCapture log;
    ConditionNode node;
    EXPECT_EQ(node.nodeState(), S);
    // The node starts at success and each evaluation flips it, so the first answer is failure.
    EXPECT_EQ(node.Evaluate(), F) << "no callback before Init: nothing is called";
    EXPECT_EQ(log.count(LogLevel::info, "dead"), 0);
    node.Init();
    // The flipping carries on from the failure above. The callback itself answers failure every
    // time, so the successes show that its answer is not used.
    const NodeStates expected[] = {S, F, S, F};
    for (NodeStates e : expected)
        EXPECT_EQ(node.Evaluate(), e);
    EXPECT_EQ(log.count(LogLevel::info, "dead"), 4) << "checkHealth runs on every evaluation";
    // Called after the count was checked, because it logs "dead" itself and would raise it to
    // five.
    EXPECT_EQ(node.checkHealth(), F);
}

TEST(MinimalTree, TestNodeGreetsAndSucceeds) {
    platform::LogCapture log;
    TestNode node;
    EXPECT_EQ(node.Evaluate(), S);
    EXPECT_TRUE(log.contains(LogLevel::info, "Привет!"));
}

// The component: its selector over the shared list holds the alternating condition, so every frame
// logs "dead" once and the selector alternates between failing and succeeding.
TEST(EnemyBehaviorTreeComponent, EvaluatesItsAlternatingConditionEveryFrame) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* tree = world.CreateObject("tree")->AddComponent<EnemyBehaviorTree>();
    platform::LogCapture log;
    // The condition starts at success and flips to failure in the first frame; a selector with
    // this one child repeats its answer.
    const NodeStates expected[] = {F, S, F, S};
    for (NodeStates e : expected) {
        world.Step(1.0f / 60.0f);
        // Checked after the step, since the first frame must have built the tree by then.
        ASSERT_NE(tree->level1, nullptr);
        EXPECT_EQ(tree->level1->nodeState(), e);
    }
    EXPECT_EQ(log.count(LogLevel::info, "dead"), 4);
    ASSERT_EQ(tree->nodes().size(), 1u);
    // The list holds the address of a node that is a member of the component, so the two share one
    // lifetime.
    EXPECT_EQ(tree->nodes()[0], &tree->deathState);
    EXPECT_TRUE(tree->fff.ttt.empty());
}

}  // namespace
