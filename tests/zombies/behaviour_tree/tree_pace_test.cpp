/*
 * Ticks a tree of four parallel roots one frame at a time and compares which leaves ran in each
 * frame. SetUp puts the fake animator into its resting states and builds the tree; a test then
 * changes flags or animator states between calls to Frames. Frames opens a new journal entry
 * before each tick, and the labelled leaves write into that entry through Note. The expected
 * journals therefore fix both the order of the roots within a frame and the number of frames each
 * branch takes.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zombies/behaviour_tree/bt_test_support.hpp"

namespace bt_test {
namespace {

// A tree shaped like the zombie's: four roots side by side (death, hit reaction, crawling, main selector
// of eight behaviours). Every labelled leaf writes its label into the current frame's journal, so a test
// reads the pace of the tree frame by frame.
class BehaviourTreePace : public BehaviourTreeFixture {
  protected:
    void SetUp() override {
        animator.AddState(4, "HIT");
        animator.AddState(4, "NONE");
        animator.AddState(2, "NONE");
        animator.Enter(4, "NONE");
        animator.Enter(2, "NONE");
        Build();
    }

    // The flag is held by reference and read at each tick, so a test can change it after the tree
    // is built; a temporary must not be passed. With expected = false the leaf succeeds while the
    // flag is down. The comma writes the label first, so a failing test shows in the journal too.
    Ramora::Owned<Ramora::Condition> Test(std::string label, const bool& value, bool expected = true) {
        return bt.Condition([this, label, &value, expected] { return Note(label), value == expected; });
    }
    Ramora::Owned<Ramora::Action> Step(std::string label) {
        return bt.Call([this, label] { Note(label); });
    }
    // Needs an open entry: frames starts empty, and back() on an empty vector is undefined. Tick
    // the tree through Frames, not directly.
    void Note(const std::string& label) { frames.back().push_back(label); }

    void Build() {
        tree = bt.ParallelRoot();
        // The rewind leaf has to reach the parallel that contains it, so it captures this plain
        // pointer. The leaf lives inside that tree, so it can't outlive what it points to.
        Ramora::Parallel* parallel = tree.get();
        // The order of the roots is part of what the tests check: death comes first so that its
        // abort stops the other three within the same frame, and the hit reaction comes before the
        // two roots it rewinds.
        tree.OpenBranch(
            bt.Root().OpenBranch(
                bt.Sequence().OpenBranch(Test("dead?", dead), Step("OnDead"), bt.Terminate())),
            bt.Root().OpenBranch(bt.Sequence().OpenBranch(
                Test("alive?", dead, false), bt.CheckAnimatorState(animator, "HIT", 4), Step("stop"),
                bt.WaitForAnimatorState(animator, "NONE", 4), bt.Call([this, parallel] {
                    Note("rewind");
                    parallel->ResetChildren();
                }))),
            bt.Root().OpenBranch(bt.Selector(false).OpenBranch(
                bt.Sequence().OpenBranch(Test("bulletFar?", bulletNear, false), Step("GetUp")),
                bt.Sequence().OpenBranch(Test("bulletNear?", bulletNear), Step("Crawl")))),
            bt.Root().OpenBranch(bt.Selector(false).OpenBranch(
                Test("corpse?", dead),
                bt.If([this] {
                      // Notes the label, then answers with climbing, read through this at each
                      // tick.
                      return Note("climbing?"), climbing;
                  }).OpenBranch(Step("Move"), Test("floor?", floor), Step("JumpOnTheGround")),
                bt.Sequence().OpenBranch(Test("obstacle?", obstacle), Step("HasMetObstacles")),
                bt.Sequence().OpenBranch(Test("rock?", rock), Step("stopForRock"),
                                         bt.Trigger(animator, "THROW", true), bt.Wait(0.5f)),
                bt.Sequence().OpenBranch(Test("near?", near), Step("ResetTimeInPatrolling"),
                                         Step("ApproachToPlayer")),
                bt.Sequence().OpenBranch(Test("breakOff?", breakOff), Step("BreakOff"),
                                         bt.WaitForAnimatorState(animator, "NONE", 2)),
                bt.Sequence().OpenBranch(Test("farAndFree?", near, false), Test("followY?", followY),
                                         Step("CheckPlayerPosition")),
                bt.Sequence().OpenBranch(Test("far?", near, false), Step("Patrolling"), Step("Flip"),
                                         Step("interrupt")))));
    }

    // Runs `n` frames, one tick of the whole tree each, and returns the answers.
    std::vector<BTState> Frames(int n) {
        std::vector<BTState> out;
        for (int i = 0; i < n; ++i) {
            // A frame in which no labelled leaf runs still leaves an empty entry, which keeps
            // index and frame number in step and lets the death test see silence.
            frames.emplace_back();
            out.push_back(tree->Tick());
        }
        return out;
    }
    // The labels written by root 4 (the main selector) in frame `frame` (1-based).
    std::vector<std::string> Main(int frame) const {
        // Root 4 is found by leaving out the labels of roots 1 to 3, so a label added to one of
        // those roots must be listed here as well, or Main would report it as the selector's.
        static const std::vector<std::string> others = {
            "dead?", "alive?", "stop", "rewind", "bulletFar?", "GetUp", "bulletNear?", "Crawl", "OnDead"};
        std::vector<std::string> out;
        for (const auto& label : frames[static_cast<std::size_t>(frame - 1)])
            if (std::find(others.begin(), others.end(), label) == others.end()) out.push_back(label);
        return out;
    }

    FakeAnimator animator;
    Ramora::Owned<Ramora::Parallel> tree;
    std::vector<std::vector<std::string>> frames;
    bool dead = false, bulletNear = false, climbing = false, floor = false, obstacle = false, rock = false,
         near = false, breakOff = false, followY = false;
};

using Journal = std::vector<std::vector<std::string>>;

TEST_F(BehaviourTreePace, AnIdlePassCostsEightFramesOfTestsThenFourOfPatrol) {
    EXPECT_EQ(Frames(13), std::vector<BTState>(13, S)) << "an untroubled parallel always succeeds";
    // Root 2 writes alive? on odd frames only: on even ones its silent check for HIT fails and the
    // sequence starts over. Root 3 alternates between bulletFar? and GetUp. In root 4 a failed
    // test costs one frame; near is false, so farAndFree? passes in frame 7 and followY? takes
    // frame 8 before failing. The patrol branch fills frames 9 to 12, and frame 13 begins the next
    // pass.
    const Journal expected = {
        {"dead?", "alive?", "bulletFar?", "corpse?"},     {"dead?", "GetUp", "climbing?"},
        {"dead?", "alive?", "bulletFar?", "obstacle?"},   {"dead?", "GetUp", "rock?"},
        {"dead?", "alive?", "bulletFar?", "near?"},       {"dead?", "GetUp", "breakOff?"},
        {"dead?", "alive?", "bulletFar?", "farAndFree?"}, {"dead?", "GetUp", "followY?"},
        {"dead?", "alive?", "bulletFar?", "far?"},        {"dead?", "GetUp", "Patrolling"},
        {"dead?", "alive?", "bulletFar?", "Flip"},        {"dead?", "GetUp", "interrupt"},
        {"dead?", "alive?", "bulletFar?", "corpse?"},
    };
    EXPECT_EQ(frames, expected);
}

TEST_F(BehaviourTreePace, DeathRunsOnDeadOnceThenTheTreeIsSilentUntilResumed) {
    Frames(9);  // the main selector has just started the patrol branch
    dead = true;
    // Root 1 moves one step a frame: dead? passes in frame 10, OnDead runs in 11, and Terminate
    // aborts in 12.
    EXPECT_EQ(Frames(3), (std::vector<BTState>{S, S, A}));
    EXPECT_EQ(Main(10), (std::vector<std::string>{"Patrolling"})) << "a branch in progress goes on";
    EXPECT_EQ(Main(11), (std::vector<std::string>{"Flip"}));
    EXPECT_EQ(frames[11], (std::vector<std::string>{})) << "Terminate aborts before anything else runs";
    EXPECT_EQ(Frames(4), std::vector<BTState>(4, A));
    // Index 12 is frame 13, the first one after the abort; Main counts from 1, frames from 0.
    for (std::size_t f = 12; f < frames.size(); ++f)
        EXPECT_TRUE(frames[f].empty()) << "frame " << f + 1;

    int onDead = 0;
    for (const auto& frame : frames)
        onDead += static_cast<int>(std::count(frame.begin(), frame.end(), "OnDead"));
    EXPECT_EQ(onDead, 1);

    // Cleared before the next tick, or root 1 would pass dead? again and go on to a second abort.
    dead = false;  // the next life
    tree->Resume();
    Frames(1);
    EXPECT_EQ(frames.back(), (std::vector<std::string>{"dead?", "alive?", "bulletFar?", "corpse?"}))
        << "every root was rewound by the abort";
}

TEST_F(BehaviourTreePace, AHitReactionRewindsTheMainSelectorMidBranch) {
    Frames(7);  // root 2 checks the hit state on even frames
    // HIT is current in frame 8 alone. That is enough, because the check is a step already passed
    // when the layer returns to NONE, and the wait for NONE then succeeds in frame 10.
    animator.Enter(4, "HIT");
    Frames(1);
    animator.Enter(4, "NONE");
    Frames(4);
    // Root 2 takes five frames for its five steps, 7 to 11, so its next alive? falls on frame 12,
    // an even one. The comparison skips the first seven entries and starts at frame 8.
    const Journal expected = {
        {"dead?", "GetUp", "followY?"},                // 8: the hit is seen
        {"dead?", "stop", "bulletFar?", "far?"},       // 9
        {"dead?", "GetUp", "Patrolling"},              // 10: layer 4 is back in NONE
        {"dead?", "rewind", "bulletFar?", "corpse?"},  // 11: the patrol branch would have run Flip
        {"dead?", "alive?", "GetUp", "climbing?"},     // 12
    };
    EXPECT_EQ(Journal(frames.begin() + 7, frames.end()), expected)
        << "the rewind lands before roots 3 and 4 tick, so both start from their first test";
}

}  // namespace
}  // namespace bt_test
