/*
 * Builds the shooting enemy's tree from small lambdas over MyEnemyController. LoadBehavior puts
 * two branches under aiRoot: one for dying, and a selector that tries flinching, attacking,
 * reloading, hunting and patrolling in that order, so an earlier one takes precedence. The lambdas
 * share lastHealth_ and alerted_, which carry the memory of a hit from one tick to the next.
 */
#include "prototypes/shooter_bt.hpp"
#include "game/level_state.hpp"

#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "player/my_player_controller.hpp"
#include "prototypes/my_enemy_controller.hpp"
#include "zombies/behaviour_tree/bt.hpp"

EVAC_DESCRIBE(ShooterBT) {
    c.base<EnemyBehavior>();
    c.field("reloadTime", &ShooterBT::reloadTime);
}

void ShooterBT::OnStart() {
    // Set before the base start, because LoadBehavior builds nothing without it.
    enemy = GetComponent<MyEnemyController>();
    EnemyBehavior::OnStart();
}

void ShooterBT::LoadBehavior() {
    MyEnemyController* e = enemy.get();
    if (!e) {
        platform::Log::Error("ShooterBT on '" + gameObject().path() + "' needs a MyEnemyController; no tree");
        return;
    }
    // A tree already built is kept, as a second load would add the same branches again.
    if (!aiRoot->Children().empty()) return;
    lastHealth_ = e->Health();

    // Tests.
    auto soldierAlive = [this] {
        const MyPlayerController* p = SceneController::Of(world()).playerController.get();
        return p && !p->dead;
    };
    // The lambdas hold the plain pointer, so the enemy must live as long as the tree; both sit on
    // the same object.
    auto dying = [e] { return e->IsDead(); };
    auto flinching = [e] {
        const platform::Animator* anim = e->bodyAnimator.get();
        return anim && anim->GetCurrentAnimatorStateInfo(0).shortNameHash == e->animationSettings.hitId;
    };
    // With the soldier dead, PlayerDistanceControl is not called and cannot stop the firing; the
    // later branches do that.
    auto seesSoldier = [e, soldierAlive] { return soldierAlive() && e->PlayerDistanceControl(); };
    auto loaded = [e] { return e->ThereAreAmmo(); };
    auto empty = [e] { return e->weaponInHand.bulletsInCartridge <= 0; };
    auto hitUnseen = [this, e, soldierAlive] {
        // A drop from 100 to 70 raises the alert, which then holds although lastHealth_ is 70 too.
        // It ends when faceSoldier runs or the soldier dies.
        if (e->Health() < lastHealth_) alerted_ = true;
        lastHealth_ = e->Health();
        if (!soldierAlive()) alerted_ = false;
        return alerted_;
    };

    // Deeds.
    auto die = [e] {
        // OnDead leaves the isFiring flag alone, so it is cleared here first.
        e->SetIsFiring(false);
        e->OnDead();
        e->currentState = MyCharacterController::CharacterStates::DEAD;
    };
    auto holdStill = [e] {
        e->SetIsFiring(false);
        e->OnIdle();
    };
    auto faceSoldier = [this, e] {
        alerted_ = false;
        e->FlipToThePlayer();
    };
    auto fire = [e] { e->OnAttack(); };
    auto startReload = [e] {
        e->SetIsFiring(false);
        e->OnIdle();
        // If a blow breaks off the wait, the cartridge is still empty, so the reload can begin
        // again.
        e->weaponInHand.isReloading = true;
    };
    auto finishReload = [e] {
        e->weaponInHand.Reload();
        e->weaponInHand.isReloading = false;
    };
    auto headForSoldier = [this, e] {
        e->SetIsFiring(false);
        // A soldier at x 3 and an enemy at x 5 give -1; equal positions give 1.
        const bool left = LevelState::Of(world()).soldierPosition.x < e->transform().position().x;
        e->movementSettings.velocity = {left ? -1.0f : 1.0f, 0.0f};
        // A patrol point touched earlier would otherwise reverse him at the next patrol.
        e->changeDirection = false;
        e->Flip();
    };
    auto stopFiring = [e] { e->Patrol(); };
    auto turnAtPatrolPoint = [e] {
        if (e->changeDirection) e->ChangeCurrentDirection();
        e->Flip();
    };
    auto walk = [e] { e->OnMovement(); };

    Ramora::BT bt(world().time(), world().random());
    // Health stays at or below 0 after death, so dying stays true; Terminate follows the call to
    // keep OnDead from being repeated.
    auto death =
        bt.Root().OpenBranch(bt.Sequence().OpenBranch(bt.Condition(dying), bt.Call(die), bt.Terminate()));
    auto flinch = bt.Sequence().OpenBranch(bt.Condition(flinching), bt.Call(holdStill));
    // With an empty cartridge this fails only at the third step, so he has already turned to the
    // soldier when the selector moves on to the reload.
    auto attack = bt.Sequence().OpenBranch(bt.Condition(seesSoldier), bt.Call(faceSoldier),
                                           bt.Condition(loaded), bt.Call(fire));
    auto reload = bt.Sequence().OpenBranch(bt.Condition(empty), bt.Call(startReload), bt.Wait(reloadTime),
                                           bt.Call(finishReload));
    auto hunt = bt.Sequence().OpenBranch(bt.Condition(hitUnseen), bt.Call(headForSoldier), bt.Call(walk));
    // Has no condition, so it is the fallback and must stay last in the selector.
    auto patrol = bt.Sequence().OpenBranch(bt.Call(stopFiring), bt.Call(turnAtPatrolPoint), bt.Call(walk));
    auto act = bt.Root().OpenBranch(bt.Selector(false).OpenBranch(
        std::move(flinch), std::move(attack), std::move(reload), std::move(hunt), std::move(patrol)));
    aiRoot->OpenBranch(std::move(death), std::move(act));
}
