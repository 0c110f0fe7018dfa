#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "zombie_level.hpp"
#include "zombies/behaviour_tree/bt.hpp"
#include "zombies/patrol.hpp"
#include "zombies/zombie_bt.hpp"

namespace {

using Ramora::Branch;

// One zombie standing on the ground floor far from the soldier, with nothing else going on.
class ZombieTree : public ZombieLevel {
  protected:
    void SetUp() override {
        Load();
        StopSpawning();
        zombie = Release({-14.0f, 0.02f, 0.0f});
        ASSERT_NE(zombie, nullptr);
        zombie->JumpOnTheGround();
        zombie->followPlayerOnY = false;
        tree = zombie->GetComponent<ZombieBT>();
        patrol = zombie->GetComponent<Patrol>();
        Frames(30);  // settles on the floor; the tree is built in its first frame
    }
    Branch* RootBranch(int i) const {
        return dynamic_cast<Branch*>(dynamic_cast<Branch*>(tree->aiRoot->GetChild(i))->Children()[0].get());
    }

    ZombieController* zombie = nullptr;
    ZombieBT* tree = nullptr;
    Patrol* patrol = nullptr;
};

// Frames between two patrol steps of an idle pass: children 1-6 fail at once (six frames), child 7 holds
// its first test and fails its second (two), then the patrol branch's four steps.
TEST_F(ZombieTree, AnIdlePassOfTheMainSelectorTakesTwelveFrames) {
    std::vector<int> stepFrames;
    float last = patrol->timeInPatrolling;
    for (int frame = 0; frame < 60; ++frame) {
        zombie->followPlayerOnY = false;
        Frames(1);
        if (patrol->timeInPatrolling != last) stepFrames.push_back(frame);
        last = patrol->timeInPatrolling;
    }
    ASSERT_GE(stepFrames.size(), 4u);
    for (std::size_t i = 1; i < stepFrames.size(); ++i)
        EXPECT_EQ(stepFrames[i] - stepFrames[i - 1], 12);
}

// Frames from one patrol step to the next, by how far child 7 (climb to his floor) gets before it fails:
// with followPlayerOnY false it fails on its second test; with it true but already on his floor, on the
// third (HasToClimb), one frame later.
TEST_F(ZombieTree, AnIdlePassCostsAFramePerTestedNode) {
    struct Case {
        bool followPlayerOnY;
        int frames;
    };
    for (const Case c : {Case{false, 12}, Case{true, 13}}) {
        std::vector<int> stepFrames;
        float last = patrol->timeInPatrolling;
        for (int frame = 0; frame < 80; ++frame) {
            zombie->followPlayerOnY = c.followPlayerOnY;
            Frames(1);
            if (patrol->timeInPatrolling != last) stepFrames.push_back(frame);
            last = patrol->timeInPatrolling;
        }
        ASSERT_GE(stepFrames.size(), 4u);
        // The first gap may straddle the switch of the case; the rest are whole passes.
        for (std::size_t i = 2; i < stepFrames.size(); ++i)
            EXPECT_EQ(stepFrames[i] - stepFrames[i - 1], c.frames) << "followPlayerOnY " << c.followPlayerOnY;
    }
}

// With the soldier in sight the main selector spends four frames on children 1 to 4, then the chase
// branch's three steps: ApproachToPlayer runs every seventh frame and adds only its own frame's time.
TEST_F(ZombieTree, AChasePassCallsApproachEverySeventhFrame) {
    const platform::Vec3 him = soldier().transform().position();
    zombie->transform().setPosition({him.x - 5.0f, 0.02f, 0.0f});
    Frames(1);
    std::vector<int> chaseFrames;
    float last = zombie->timeInFollowPlayer;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (zombie->timeInFollowPlayer != last) {
            chaseFrames.push_back(frame);
            EXPECT_NEAR(zombie->timeInFollowPlayer - last, kFrame, 1e-5f);
        }
        last = zombie->timeInFollowPlayer;
    }
    ASSERT_GE(chaseFrames.size(), 4u);
    for (std::size_t i = 2; i < chaseFrames.size(); ++i)
        EXPECT_EQ(chaseFrames[i] - chaseFrames[i - 1], 7);
    EXPECT_GT(zombie->rigidBody->velocity().x, 0.0f) << "walks toward him between its calls";
}

// A non-fatal hit: the hit root waits for layer 4 to leave "HIT", then rewinds the whole tree in the
// same tick, so the main selector (ticked after it) starts again from its first child. (The rewind also
// puts the Parallel's own cursor back, so the hit root itself runs once more in that tick.)
TEST_F(ZombieTree, TheHitReactionRewindsTheMainSelectorInsideTheParallel) {
    Frames(7);  // somewhere inside a pass
    zombie->TakeDamage(10, {1.0f, 0.0f}, {-14.0f, 0.5f});
    Branch* hit = RootBranch(1);
    Branch* main = RootBranch(3);
    int rewinds = 0;
    int prevHit = hit->ActiveChild();
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        if (prevHit == 4 && hit->ActiveChild() != 4) {
            ++rewinds;
            EXPECT_EQ(main->ActiveChild(), 1) << "only the corpse test ran after the rewind";
            for (const auto& child : main->Children()) {
                if (auto* b = dynamic_cast<Branch*>(child.get())) {
                    EXPECT_EQ(b->ActiveChild(), 0);
                }
            }
        }
        prevHit = hit->ActiveChild();
    }
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(zombie->Health(), 90);
}

// The library's signal wait takes the state name first and the signal second, as the zombie's
// controller authors them: "SCREAM" on layer 2 sends "screamed" halfway through.
TEST_F(ZombieTree, ASignalWaitNamesTheStateThenTheSignal) {
    platform::Animator& anim = *zombie->bodyAnimator;
    Ramora::BT bt(world.time(), world.random());
    auto wait = bt.WaitForAnimatorSignal(anim, "SCREAM", "screamed", 2);
    platform::LogCapture log;
    auto swapped = bt.WaitForAnimatorSignal(anim, "screamed", "SCREAM", 2);
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "The animator does not have state: screamed"));

    EXPECT_EQ(wait->Tick(), Ramora::BTState::Continue);
    anim.SetTrigger("SCREAM");
    int released = -1;
    for (int frame = 0; frame < 60 && released < 0; ++frame) {
        Frames(1);
        if (wait->Tick() == Ramora::BTState::Success) released = frame;
    }
    // The scream lasts 0.8 s; half of it is 24 frames after the frame it was entered.
    EXPECT_GE(released, 23);
    EXPECT_LE(released, 26);
    EXPECT_EQ(swapped->Tick(), Ramora::BTState::Continue);
}

}  // namespace
