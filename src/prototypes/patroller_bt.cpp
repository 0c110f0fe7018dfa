#include "prototypes/patroller_bt.hpp"

#include "camera/player_position.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "player/my_player_controller.hpp"
#include "prototypes/my_enemy_controller.hpp"
#include "zombies/behaviour_tree/bt.hpp"

EVAC_DESCRIBE(PatrollerBT) {
    c.base<EnemyBehavior>();
}

EVAC_DESCRIBE(ShooterBT) {
    c.base<EnemyBehavior>();
    c.field("reloadTime", &ShooterBT::reloadTime);
}

void PatrollerBT::LoadBehavior() {
    if (!aiRoot->Children().empty()) return;
    Ramora::BT bt(world().time(), world().random());
    aiRoot->OpenBranch(bt.Selector(false));
}

void ShooterBT::LoadBehavior() {
    MyEnemyController* e = enemy.get();
    if (!e) {
        platform::Log::Error("ShooterBT on '" + gameObject().path() + "' needs a MyEnemyController; no tree");
        return;
    }
    if (!aiRoot->Children().empty()) return;

    using States = MyCharacterController::CharacterStates;
    Ramora::BT bt(world().time(), world().random());
    auto soldierAlive = [] {
        const MyPlayerController* p = SceneController::Instance()._playerController.get();
        return p && !p->dead;
    };

    auto death =
        bt.Root().OpenBranch(bt.Sequence().OpenBranch(bt.Condition([e] { return e->IsDead(); }), bt.Call([e] {
            e->SetIsFiring(false);
            e->OnDead();
            e->currentState = States::DEAD;
        }),
                                                      bt.Terminate()));

    lastHealth_ = e->Health();
    auto flinch = bt.Sequence().OpenBranch(bt.Condition([e] {
        const platform::Animator* anim = e->_animator.get();
        return anim && anim->GetCurrentAnimatorStateInfo(0).shortNameHash == e->_animationSettings.hitId;
    }),
                                           bt.Call([e] {
                                               e->SetIsFiring(false);
                                               e->OnIdle();
                                           }));
    auto attack = bt.Sequence().OpenBranch(
        bt.Condition([e, soldierAlive] { return soldierAlive() && e->PlayerDistaneControll(); }),
        bt.Call([this, e] {
            alerted_ = false;
            e->FlipToThePlayer();
        }),
        bt.Condition([e] { return e->ThereAreAmmo(); }), bt.Call([e] { e->OnAttack(); }));

    auto reload = bt.Sequence().OpenBranch(bt.Condition([e] { return e->_weapon.bulletsInCartridge <= 0; }),
                                           bt.Call([e] {
                                               e->SetIsFiring(false);
                                               e->OnIdle();
                                               e->_weapon.isReloading = true;
                                           }),
                                           bt.Wait(reloadTime), bt.Call([e] {
                                               e->_weapon.Reload();
                                               e->_weapon.isReloading = false;
                                           }));

    auto hunt = bt.Sequence().OpenBranch(bt.Condition([this, e, soldierAlive] {
        if (e->Health() < lastHealth_) alerted_ = true;
        lastHealth_ = e->Health();
        if (!soldierAlive()) alerted_ = false;
        return alerted_;
    }),
                                         bt.Call([e] {
                                             e->SetIsFiring(false);
                                             const bool left =
                                                 PlayerPosition::position.x < e->transform().position().x;
                                             e->_movementSettings.velocity = {left ? -1.0f : 1.0f, 0.0f};
                                             e->changeDirection = false;
                                             e->Flip();
                                         }),
                                         bt.Call([e] { e->OnMovement(); }));

    auto patrol = bt.Sequence().OpenBranch(bt.Call([e] { e->Patrol(); }), bt.Call([e] {
        if (e->changeDirection) e->ChangeCurruntDirection();
        e->Flip();
    }),
                                           bt.Call([e] { e->OnMovement(); }));

    auto act = bt.Root().OpenBranch(bt.Selector(false).OpenBranch(
        std::move(flinch), std::move(attack), std::move(reload), std::move(hunt), std::move(patrol)));

    aiRoot->OpenBranch(std::move(death), std::move(act));
}
