/*
 * Assembles the zombie's behaviour tree out of small lambdas that call the controller, the wall
 * climber and the patrol. The tree settles only the order and priority of actions; the state it
 * tests, such as health, hasMetObstacle, rockIsNear and followPlayerOnY, lives in those
 * components. The lambdas hold raw pointers to them, so the components must outlive the tree. One
 * tree serves every life of a pooled copy and is resumed or rewound, not rebuilt.
 */
#include "zombies/zombie_bt.hpp"

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "zombies/behaviour_tree/bt.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"
#include "zombies/patrol.hpp"
#include "zombies/zombie_controller.hpp"

EVAC_DESCRIBE(ZombieBT) {
    c.base<EnemyBehavior>();
    c.field("owner", &ZombieBT::owner);
    c.field("moveOnTheWalls", &ZombieBT::moveOnTheWalls);
    c.field("patroller", &ZombieBT::patroller);
}

ZombieBT::ZombieBT() = default;
ZombieBT::~ZombieBT() = default;

// The death branch ends in Terminate, so ZombieController::OnActivate calls this to set the tree
// going again for the next outing.
void ZombieBT::newRoot() {
    aiRoot->Resume();
}

void ZombieBT::OnCreate() {
    // A copy missing its parts says so once, from the start hook.
    const ZombieController* z = owner.get();
    if (z && z->bodyAnimator && moveOnTheWalls && patroller) LoadBehavior();
}

void ZombieBT::LoadBehavior() {
    ZombieController* z = owner.get();
    MoveOnTheWalls* walls = moveOnTheWalls.get();
    Patrol* patrol = patroller.get();
    platform::Animator* anim = z ? z->bodyAnimator.get() : nullptr;
    if (!z || !walls || !patrol || !anim) {
        platform::Log::Error("ZombieBT on '" + gameObject().path() +
                             "' needs _zombie, _moveOnTheWalls, _patrol and the body's animator; no tree");
        return;
    }
    if (!aiRoot->Children().empty()) return;  // built once per copy

    using SpawnPosType = EnemySpawnController::SpawnPosType;
    Ramora::BT bt(world().time(), world().random());
    platform::Random& random = world().random();
    Ramora::Parallel* root = aiRoot.get();
    auto stop = [z] {
        if (auto* body = z->rigidBody.get()) body->setVelocity({});
    };
    auto velocity = [z] {
        auto* body = z->rigidBody.get();
        return body ? body->velocity() : platform::Vec2{};
    };

    // OnDead comes before Terminate because no step after Terminate would be reached.
    auto dead = bt.Root().OpenBranch(bt.Sequence().OpenBranch(bt.Condition([z] { return z->IsZombieDead(); }),
                                                              bt.Call([z] { z->OnDead(); }), bt.Terminate()));
    // Taken before the branch is moved into aiRoot below; the move hands over ownership and
    // empties the local, but the node stays where it is.
    deadRoot_ = dead.get();

    // The health test leaves corpses to the death branch. Once the hit animation is over,
    // ResetChildren rewinds all four branches, so an action the hit interrupted starts again from
    // its first test.
    auto hit = bt.Root().OpenBranch(bt.Sequence().OpenBranch(
        bt.Condition([z] { return z->Health() > 0; }), bt.CheckAnimatorState(*anim, "HIT", 4), bt.Call(stop),
        bt.WaitForAnimatorState(*anim, "NONE", 4), bt.Call([root] { root->ResetChildren(); })));

    // The two sequences test opposite values of bulletIsNear, so a zombie stands up when the
    // danger is over and may drop while it lasts. A draw of 3 or more crawls; a lower one fails
    // the sequence, and a later attempt draws again.
    auto crawl = bt.Root().OpenBranch(bt.Selector(false).OpenBranch(
        bt.Sequence().OpenBranch(bt.Condition([z] { return !z->bulletIsNear(); }),
                                 bt.Call([z] { z->GetUp(); })),
        bt.Sequence().OpenBranch(bt.Condition([z] { return z->bulletIsNear(); }),
                                 bt.Condition([z] { return !z->movementSettings.isCrawling; }),
                                 bt.Condition([&random] { return random.Range(0, 5) > 2; }),
                                 bt.WaitForAnimatorState(*anim, "NONE", 2), bt.Call([z] { z->Crawl(); }))));

    // The If holds a Sequence, not its steps directly: an If is a Block, which steps past a failed test,
    // so without the Sequence a climber would let go on the first cycle whatever CheckIfTimeToWalk said.
    auto climbing = bt.If([z] { return z->IsZombieIsClimbing(); });
    // Despite its name, CheckIfNeedToStop must return true for Move to run. The steps from
    // JumpOnTheGround on wait for CheckIfTimeToWalk; until it returns true the sequence fails
    // there and the climb goes on in a later cycle.
    climbing.OpenBranch(bt.Sequence().OpenBranch(
        bt.Condition([walls] { return walls->CheckIfNeedToStop(); }),
        bt.Call([patrol] { patrol->ResetTimeInPatrolling(); }), bt.Call([walls] { walls->Move(); }),
        bt.Condition([walls] { return walls->CheckIfTimeToWalk(); }), bt.Call([z] { z->JumpOnTheGround(); }),
        bt.Call([z] { z->Scream(true); }), bt.Call([patrol] { patrol->SetPosition(); }),
        bt.WaitForAnimatorState(*anim, "NONE", 2)));

    // The order of the children is their priority. The bare health test succeeds for a dead zombie
    // and so ends the selector before any action can move the corpse.
    auto main = bt.Root().OpenBranch(bt.Selector(false).OpenBranch(
        bt.Condition([z] { return z->Health() <= 0; }), std::move(climbing),
        bt.Sequence().OpenBranch(bt.Condition([z] { return z->hasMetObstacle; }), bt.Call([z, walls] {
            // SetIsClimbing(true) leaves hasMetObstacle raised, but the climbing branch ranks
            // higher and takes over from here.
            walls->HasMetObstacles();
            z->SetIsClimbing(true);
        })),
        bt.Sequence().OpenBranch(bt.Condition([z] { return z->rockIsNear; }), bt.Call(stop),
                                 bt.Trigger(*anim, "THROW", true), bt.Wait(0.5f)),
        bt.Sequence().OpenBranch(bt.Condition([z] { return z->IsPlayerIsNear(); }),
                                 bt.Call([patrol] { patrol->ResetTimeInPatrolling(); }),
                                 bt.Call([z] { z->ApproachToPlayer(); })),
        bt.Sequence().OpenBranch(bt.Condition([z, velocity] {
            // Reached only after the chase above has failed. The speed test limits it to a zombie
            // walking on level ground, neither falling nor standing still.
            const platform::Vec2 v = velocity();
            return z->timeInFollowPlayer > z->timeToBreakFollowPlayer && !z->hasMetObstacle && v.y == 0.0f &&
                   v.x != 0.0f;
        }),
                                 bt.Call([z, &random] {
                                     // The timer started below takes half a second to zero
                                     // timeInFollowPlayer, and the condition can hold all that
                                     // time. The flag keeps a repeat pass from screaming again or
                                     // starting a second timer.
                                     if (z->isBreakFollow) return;
                                     if (random.Range(1, 3) == 1) z->Scream(false);
                                     z->isBreakFollow = true;
                                     z->CallInvokeResetIsBreakFollowPlayer();
                                     z->SetIsFiring(false);
                                 }),
                                 bt.WaitForAnimatorState(*anim, "NONE", 2)),
        bt.Sequence().OpenBranch(bt.Condition([z] { return !z->IsPlayerIsNear() && !z->hasMetObstacle; }),
                                 bt.Condition([z] { return z->followPlayerOnY; }),
                                 bt.Condition([walls] { return walls->HasToClimb(); }),
                                 bt.Call([walls] { walls->CheckPlayerPosition(); }), bt.Call([z, walls] {
                                     if (walls->spawnPosType == SpawnPosType::up)
                                         walls->SetTransformTargetIfPlayerBellow();
                                     // Hands the zombie to the climbing branch from the next
                                     // cycle. SetFollowPlayerOnY then draws afresh whether it will
                                     // want to change floors again afterwards.
                                     z->SetIsClimbing(true);
                                 }),
                                 bt.Call([z] { z->SetFollowPlayerOnY(); }),
                                 bt.Call([patrol] { patrol->ResetTimeInPatrolling(); })),
        bt.Sequence().OpenBranch(bt.Condition([z] { return !z->IsPlayerIsNear(); }),
                                 bt.Call([patrol] { patrol->Patrolling(); }), bt.Call([z] { z->Flip(); }),
                                 bt.Call([z, patrol, &random] {
                                     // When a patrol has lasted long enough, the wish to climb is
                                     // drawn again: 0 means stay on this floor, anything else
                                     // allows the climb sequence above.
                                     if (!patrol->IfTimeToInterrupt()) return;
                                     z->followPlayerOnY = random.Range(0, 3) != 0;
                                     patrol->ResetTimeInPatrolling();
                                 }))));

    aiRoot->OpenBranch(std::move(dead), std::move(hit), std::move(crawl), std::move(main));
}
