/*
 * Checks small decision trees, first built by hand and then as a component run by the world. A
 * decision picks one of two branch nodes and passes makeDecision on to it; a leaf logs its own
 * name and returns itself. The log therefore shows which leaf was reached, and the returned
 * pointer confirms it.
 */
#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "prototypes/decision_trees.hpp"

namespace {

using platform::LogLevel;
using D = DecisionTrees;

TEST(DecisionTree, TheFlagPicksTheBranchAndTheLeafAnswersItself) {
    platform::LogCapture log;
    D::EnemyIsNearDecision test;
    D::EnemyIsNearTrueDecision yes;
    D::EnemyIsNearFalseDecision no;
    test.trueNode = &yes;
    test.falseNode = &no;
    struct Case {
        bool near;
        D::DecisionTreeNode* leaf;
        const char* line;
    };
    const Case cases[] = {{false, &no, "EnemyIsNearFalseDecision"}, {true, &yes, "EnemyIsNearTrueDecision"}};
    for (const Case& c : cases) {
        // Cleared for each case, so the single line expected below belongs to this case. It also
        // shows that getBranch logs nothing, as both calls come before the count.
        log.clear();
        test.enemyIsNear = c.near;
        EXPECT_EQ(test.getBranch(), c.leaf);
        EXPECT_EQ(test.makeDecision(), c.leaf);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, c.line);
    }
}

TEST(DecisionTree, MissingBranchesAndTheBaseDecideNothing) {
    D::EnemyIsNearDecision test;
    // With neither branch set, the decision returns null instead of following a null pointer.
    EXPECT_EQ(test.makeDecision(), nullptr);
    D::Decision base;
    EXPECT_EQ(base.makeDecision(), nullptr);
    EXPECT_EQ(base.getBranch(), nullptr);
}

TEST(DecisionTree, FloatDecisionTakesTheTrueBranchWithItsDefaultMaximum) {
    D::FloatDecision test;
    D::EnemyIsNearTrueDecision yes;
    D::EnemyIsNearFalseDecision no;
    test.trueNode = &yes;
    test.falseNode = &no;
    // No value or bound is set here, so the defaults alone must count as within range.
    EXPECT_EQ(test.getBranch(), &yes);
}

TEST(DecisionTreesComponent, LogsTheFalseLeafOnceAFrame) {
    platform::World world(EVAC_SOURCE_DATA_DIR);
    auto* trees = world.CreateObject("trees")->AddComponent<DecisionTrees>();
    platform::LogCapture log;
    // Nothing sets the flag, so each of the three steps has to end at the false leaf.
    for (int i = 0; i < 3; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_EQ(log.count(LogLevel::info, "EnemyIsNearFalseDecision"), 3);
    EXPECT_EQ(log.count(LogLevel::info, "EnemyIsNearTrueDecision"), 0);
    ASSERT_NE(trees->enemyIsNear, nullptr);
    // The tree links to the leaves the component itself holds, so they must live as long as the
    // tree is evaluated.
    EXPECT_EQ(trees->enemyIsNear->trueNode, trees->trueDecision.get());
    EXPECT_EQ(trees->enemyIsNear->falseNode, trees->falseDecision.get());
}

}  // namespace
