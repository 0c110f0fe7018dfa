/*
 * Feeds the soldier in two ways. Direction, fire and crawl are held values that OnFrame sends
 * again every frame, while Idle, Jump, Attack and Hit go to his OnStateChange at the moment of the
 * call. Until OnStart has found the soldier, those direct calls do nothing.
 */
#include "player/my_player_ui_controller.hpp"

#include "platform/core/describe.hpp"
#include "player/my_player_controller.hpp"

EVAC_DESCRIBE(MyPlayerUIController) {
    using U = MyPlayerUIController;
    c.order(U::kExecutionOrder);
    c.op("MoveForward", &U::MoveForward).op("MoveBack", &U::MoveBack).op("NoMove", &U::NoMove);
    c.op("Idle", &U::Idle).op("Jump", &U::Jump).op("Attack", &U::Attack).op("Attack_2", &U::Attack_2);
    c.op("Hit", &U::Hit);
}

namespace {
using States = MyCharacterController::CharacterStates;
}

void MyPlayerUIController::MoveForward() {
    X = 1.0f;
}

void MyPlayerUIController::MoveBack() {
    X = -1.0f;
}

void MyPlayerUIController::NoMove() {
    X = 0.0f;
}

void MyPlayerUIController::Idle() {
    X = 0.0f;
    if (player) player->OnStateChange(States::IDLE);
}

void MyPlayerUIController::Jump() {
    if (player) player->OnStateChange(States::JUMP);
}

void MyPlayerUIController::Attack() {
    if (player) player->OnStateChange(States::ATTACK);
}

void MyPlayerUIController::Attack_2() {
    Attack();
}

void MyPlayerUIController::Hit() {
    if (player) player->OnStateChange(States::HIT);
}

void MyPlayerUIController::OnStart() {
    X = 0.0f;
    player = GetComponent<MyPlayerController>();
}

void MyPlayerUIController::OnFrame() {
    MyPlayerController* soldier = player.get();
    if (!soldier) return;
    if (soldier->currentState == States::DEAD) {
        // Nothing repeats these calls once the component is off, so firing and motion must be
        // cleared first. SetIsFiring(false) also drops the attack animation layer to weight 0.
        soldier->SetIsFiring(false);
        soldier->SetVelocityX(0.0f);
        setEnabled(false);
        return;
    }
    soldier->SetVelocityX(X);
    // Sending the held flag each frame lets fire resume after a reload without a new press.
    soldier->SetIsFiring(fireIsPressed);
    soldier->SetIsCrawl(crawlIsPressed);
}
