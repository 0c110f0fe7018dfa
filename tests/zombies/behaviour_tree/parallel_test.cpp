/*
 * Tests the node that ticks several roots side by side, and above all what stops it and how it
 * starts again. Build makes four roots whose progress can be read from outside: ticks counts
 * condition evaluations, Cursors shows the step each sequence stands on, and Flags shows which
 * roots are terminated. An abort takes two ticks to reach, one for the Condition and one for
 * Terminate. The last tests put nodes that are not roots under the parallel.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

// Four roots side by side, like the zombie's tree. Each root holds a Sequence of a counting Condition and
// a second step; the root at `aborter` ends its sequence with Terminate instead, once `abort` is set.
class BehaviourTreeParallel : public BehaviourTreeFixture {
  protected:
    // Aborter is an index from 0 to 3; -1 matches no root and builds a tree that never aborts. The
    // comma in the conditions counts the evaluation first and then returns the right-hand value.
    void Build(int aborter) {
        tree = bt.ParallelRoot();
        for (int i = 0; i < 4; ++i) {
            auto root = bt.Root();
            // The raw pointer is taken before std::move hands the node over; from then on the tree
            // owns it, and roots and sequences only observe.
            roots.push_back(root.get());
            auto sequence = bt.Sequence();
            sequences.push_back(sequence.get());
            if (i == aborter)
                sequence.OpenBranch(bt.Condition([this, i] { return ++ticks[i], abort; }), bt.Terminate());
            else
                sequence.OpenBranch(bt.Condition([this, i] { return ++ticks[i], true; }), bt.Call([] {}));
            tree.OpenBranch(std::move(root).OpenBranch(std::move(sequence)));
        }
    }
    std::vector<int> Cursors() const {
        std::vector<int> out;
        for (const auto* s : sequences)
            out.push_back(s->ActiveChild());
        return out;
    }
    std::vector<bool> Flags() const {
        std::vector<bool> out;
        for (const auto* r : roots)
            out.push_back(r->isTerminated);
        return out;
    }

    Ramora::Owned<Ramora::Parallel> tree;
    std::vector<Ramora::Root*> roots;
    std::vector<Ramora::Sequence*> sequences;
    // Parentheses give four zeros; braces with 4 and 0 would give a vector of two elements.
    std::vector<int> ticks = std::vector<int>(4, 0);  // evaluations of each root's Condition
    bool abort = false;
};

// Each sequence advances one step per tick: Condition on tick 1, Call on tick 2, Condition again
// on tick 3. Three ticks therefore make two evaluations.
TEST_F(BehaviourTreeParallel, TicksEveryChildOncePerTickAndSucceeds) {
    Build(-1);
    EXPECT_EQ(TickN(*tree, 3), (std::vector<BTState>{S, S, S}));
    EXPECT_EQ(ticks, (std::vector<int>{2, 2, 2, 2})) << "tick 2 ran each sequence's second step";
    EXPECT_EQ(tree->ActiveChild(), 0);
}

TEST_F(BehaviourTreeParallel, FirstRootAbortingStopsTheTreeUntilResume) {
    Build(0);
    // Must be set before the first tick, because the aborter's Condition has to succeed for its
    // sequence to move on to Terminate.
    abort = true;
    tree->Tick();  // every sequence now stands on its second child
    ASSERT_EQ(Cursors(), (std::vector<int>{1, 1, 1, 1}));

    EXPECT_EQ(tree->Tick(), A);
    EXPECT_TRUE(tree->isTerminated);
    // An abort flags only the root it came from, unlike a call to Terminate on the parallel, which
    // flags all four.
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Cursors(), (std::vector<int>{0, 0, 0, 0}))
        << "the aborting sequence rewinds itself, the others are rewound";
    EXPECT_EQ(tree->ActiveChild(), 0);

    const std::vector<int> before = ticks;
    EXPECT_EQ(TickN(*tree, 5), (std::vector<BTState>(5, A)));
    EXPECT_EQ(ticks, before) << "a terminated parallel ticks nothing";

    abort = false;
    tree->Resume();
    EXPECT_FALSE(tree->isTerminated);
    EXPECT_EQ(Flags(), (std::vector<bool>(4, false)));
    // With abort false the first root's Condition fails, yet the parallel still returns S. All
    // sequences were rewound, so each evaluates its Condition once more, from 1 to 2.
    EXPECT_EQ(tree->Tick(), S);
    EXPECT_EQ(ticks, (std::vector<int>{2, 2, 2, 2}));
}

// ActiveChild and the vectors count roots from 0, while the messages count from 1, so root 3 is
// index 2.
TEST_F(BehaviourTreeParallel, ResumeRestartsAtTheAbortingChild) {
    Build(2);
    abort = true;
    tree->Tick();
    tree->Tick();  // root 3 reaches Terminate; roots 1 and 2 ran before it, root 4 did not
    ASSERT_EQ(tree->ActiveChild(), 2);
    ASSERT_EQ(ticks, (std::vector<int>{1, 1, 1, 1}));
    // The zeros have different causes: the first two sequences finished their Call and wrapped
    // round, the third aborted, and the fourth was rewound from its second step without being
    // ticked.
    EXPECT_EQ(Cursors(), (std::vector<int>{0, 0, 0, 0}));

    abort = false;
    tree->Resume();
    EXPECT_EQ(tree->Tick(), S);
    EXPECT_EQ(ticks, (std::vector<int>{1, 1, 2, 2}))
        << "the first tick after a resume runs roots 3 and 4 only";
    EXPECT_EQ(tree->Tick(), S);
    // Roots 1 and 2 start over at their Condition. Root 3's Condition failed on the previous tick,
    // so it is evaluated again and reaches 3. Root 4 passed its Condition and now runs its Call,
    // so its count stays at 2.
    EXPECT_EQ(ticks, (std::vector<int>{2, 2, 3, 2})) << "then all four again, each at its own step";
}

TEST_F(BehaviourTreeParallel, TerminateFlagsEveryRootAndResumeClearsThem) {
    Build(-1);
    tree->Terminate();
    EXPECT_TRUE(tree->isTerminated);
    EXPECT_EQ(Flags(), (std::vector<bool>(4, true)));
    EXPECT_EQ(tree->Tick(), A);
    EXPECT_EQ(ticks, (std::vector<int>(4, 0)));

    tree->Resume();
    EXPECT_EQ(Flags(), (std::vector<bool>(4, false)));
    EXPECT_EQ(tree->Tick(), S);
}

TEST_F(BehaviourTreeParallel, ResetChildrenSparesTheActiveRoot) {
    Build(-1);
    tree->Tick();
    // The argument names the root to leave alone; with no argument all are rewound.
    tree->ResetChildren(roots[1]);
    EXPECT_EQ(Cursors(), (std::vector<int>{0, 1, 0, 0}));
    tree->ResetChildren();
    EXPECT_EQ(Cursors(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(BehaviourTreeParallel, AChildThatIsNotARootIsLoggedAndSkipped) {
    auto root = bt.Root();
    Ramora::Root* first = root.get();
    auto sequence = bt.Sequence();
    Ramora::Sequence* second = sequence.get();
    auto parallel = bt.ParallelRoot().OpenBranch(
        std::move(root), std::move(sequence).OpenBranch(bt.Call([] {}), bt.Call([] {})));
    platform::LogCapture log;

    EXPECT_EQ(parallel->Tick(), S) << "the tick accepts any node";
    parallel->Terminate();
    EXPECT_TRUE(first->isTerminated);
    EXPECT_TRUE(parallel->isTerminated);
    parallel->Resume();
    EXPECT_FALSE(first->isTerminated);
    parallel->ResetChildren(first);
    // The one tick ran the first Call, which put the sequence on child 1. None of the three calls
    // above may move it from there.
    EXPECT_EQ(second->ActiveChild(), 1) << "skipped, not rewound";
    EXPECT_EQ(log.count(platform::LogLevel::error, "Parallel.Terminate: child 1 is not a Root; skipped"), 1);
    EXPECT_EQ(log.count(platform::LogLevel::error, "Parallel.Resume: child 1 is not a Root; skipped"), 1);
    EXPECT_EQ(log.count(platform::LogLevel::error, "Parallel.ResetChildren: child 1 is not a Root; skipped"),
              1);
}

TEST_F(BehaviourTreeParallel, ALeafAbortingDirectlyStillStopsTheTree) {
    auto root = bt.Root();
    Ramora::Root* first = root.get();
    auto parallel = bt.ParallelRoot().OpenBranch(std::move(root).OpenBranch(bt.Call([] {}), bt.Wait(5.0f)),
                                                 bt.Terminate());
    platform::LogCapture log;
    EXPECT_EQ(parallel->Tick(), A);
    EXPECT_EQ(parallel->ActiveChild(), 1) << "left on the aborting child";
    EXPECT_TRUE(parallel->isTerminated);
    EXPECT_EQ(first->ActiveChild(), 0) << "the root waiting on its second child is rewound";
    // No call to ResetChildren is made here, so the message shows that the abort itself goes
    // through it.
    EXPECT_EQ(log.count(platform::LogLevel::error, "Parallel.ResetChildren: child 1 is not a Root; skipped"),
              1);
}

}  // namespace
}  // namespace bt_test
