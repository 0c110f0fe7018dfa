/*
 * Checks the soldier's rules for health, death, facing, jumping, crawling and falling. The tests
 * call his methods directly on the fixture's soldier and read his fields, the trace or his
 * collider. Results that need no time are read straight after the call; Frame() runs where he has
 * to notice that he is in the air, land, or wait for a hazard to re-arm. The parameterised suites
 * derive from the same fixture, so each case starts with a new soldier.
 */
#include "player/my_player_controller.hpp"
#include "game/level_state.hpp"

#include "platform/animation/animator.hpp"
#include "soldier_fixture.hpp"

namespace {

using Vec2 = platform::Vec2;
using States = MyCharacterController::CharacterStates;

TEST_F(SoldierFixture, DeathIsRaisedOnceWhenHealthReachesZeroWithHisOwnHandlerFirst) {
    std::vector<std::string> order;
    // The subscriber records whether dead is already set when the event reaches it. "after Dead"
    // means that his own handler ran before this one.
    soldier->OnDead.Subscribe(scene, [&] { order.push_back(soldier->dead ? "after Dead" : "before Dead"); });
    soldier->SetHealth(10);
    // 10 - 10 is exactly 0, and that is enough to kill. The hit of 5 after it must neither raise
    // the event again nor take health to -5.
    soldier->TakeDamage(10);
    soldier->TakeDamage(5, Vec2{1, 0}, Vec2{});
    EXPECT_EQ(order, std::vector<std::string>{"after Dead"});
    EXPECT_EQ(world.trace().Count("player_dead"), 1);
    EXPECT_EQ(soldier->currentState, States::DEAD);
    EXPECT_EQ(soldier->health, 0);  // once he is dead nothing hurts him, a hit at a point neither
}

struct DamageFormCase {
    const char* name;
    // Selects the overload of TakeDamage to call.
    int form;  // 1, 2 or 3 arguments
    int healthAfterOnDeadSoldier;
};

class DamageForms : public SoldierFixture, public ::testing::WithParamInterface<DamageFormCase> {};

TEST_P(DamageForms, NoFormHurtsADeadSoldier) {
    // Setting health to 0 kills him without a hit, so the damage below is the first he receives,
    // and he is already dead.
    soldier->SetHealth(0);
    ASSERT_TRUE(soldier->dead);
    switch (GetParam().form) {
        case 1:
            soldier->TakeDamage(7);
            break;
        case 2:
            soldier->TakeDamage(7, Vec2{-1, 0});
            break;
        default:
            soldier->TakeDamage(7, Vec2{-1, 0}, Vec2{});
            break;
    }
    EXPECT_EQ(soldier->health, GetParam().healthAfterOnDeadSoldier);
}

INSTANTIATE_TEST_SUITE_P(Soldier, DamageForms,
                         ::testing::Values(DamageFormCase{"Plain", 1, 0}, DamageFormCase{"Directed", 2, 0},
                                           DamageFormCase{"AtAPoint", 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A blow in the direction he faces comes from behind and gives 2; one against it gives 1. Facing
// right, blowX 1 gives 2 and blowX -1 gives 1; facing left, the two swap.
struct DeadTypeCase {
    const char* name;
    bool facingRight;
    float blowX;
    int deadType;
};

class DeathAnimationChoice : public SoldierFixture, public ::testing::WithParamInterface<DeadTypeCase> {};

TEST_P(DeathAnimationChoice, FollowsTheBlowAndHisFacing) {
    soldier->movementSettings.facingRight = GetParam().facingRight;
    soldier->movementSettings.deadType = 7;  // a marker: a blow with x 0 leaves it alone
    soldier->TakeDamage(1, Vec2{GetParam().blowX, 0}, Vec2{});
    EXPECT_EQ(soldier->movementSettings.deadType, GetParam().deadType);
}

INSTANTIATE_TEST_SUITE_P(Soldier, DeathAnimationChoice,
                         ::testing::Values(DeadTypeCase{"FromBehindFacingRight", true, 1, 2},
                                           DeadTypeCase{"FromInFrontFacingLeft", false, 1, 1},
                                           DeadTypeCase{"FromInFrontFacingRight", true, -1, 1},
                                           DeadTypeCase{"FromBehindFacingLeft", false, -1, 2},
                                           DeadTypeCase{"NoDirection", true, 0, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoldierFixture, AFatalHitShowsTheSecondBloodAndEveryOtherTheFirst) {
    // Starting from 2, the two hits of 1 leave him at 1 and then at 0, so one is survived and the
    // other is fatal.
    soldier->SetHealth(2);
    soldier->TakeDamage(1, Vec2{-1, 0}, Vec2{3, 1});  // health 1: first kind
    soldier->TakeDamage(1, Vec2{1, 0}, Vec2{4, 1});   // health 0: second kind
    // The two kinds are told apart by their pools, the first for the hit he survives and the
    // second for the fatal one; both lists must be empty afterwards.
    EXPECT_TRUE(scene->bloodPool1->objectList.empty());
    EXPECT_TRUE(scene->bloodPool2->objectList.empty());
}

struct FlipCase {
    const char* name;
    bool facingRight;
    float x;
    bool facingAfter;
};

class Flip : public SoldierFixture, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(Flip, KeepsFacingAndScaleTogether) {
    soldier->movementSettings.facingRight = GetParam().facingRight;
    // The scale must agree with the facing before the call, because the last check compares the
    // two: a turn that starts out of step would end out of step.
    object->transform().setLocalScale({GetParam().facingRight ? 1.0f : -1.0f, 1.0f, 1.0f});
    // He turns only when the sign of x is against his facing. An x of 0 asks for no direction and
    // keeps the old one.
    soldier->SetVelocityX(GetParam().x);
    EXPECT_EQ(soldier->movementSettings.facingRight, GetParam().facingAfter);
    EXPECT_EQ(object->transform().localScale().x > 0.0f, GetParam().facingAfter);
}

INSTANTIATE_TEST_SUITE_P(Soldier, Flip,
                         ::testing::Values(FlipCase{"RightStaysRight", true, 1, true},
                                           FlipCase{"RightTurnsLeft", true, -1, false},
                                           FlipCase{"LeftTurnsRight", false, 1, true},
                                           FlipCase{"LeftStaysLeft", false, -1, false},
                                           FlipCase{"NoRequestNoTurn", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoldierFixture, AJumpRequestInTheAirIsStoredButDoesNotJump) {
    object->transform().setPosition({0.0f, 3.0f, 0.0f});
    // A frame has to pass before the request, so that he finds himself off the ground at height 3.
    Frame();
    // Read after that frame, which may already have changed the speed. No frame runs between here
    // and the comparison, so a difference could come only from the request.
    const float vy = Body().velocity().y;
    soldier->OnStateChange(States::JUMP);
    // The state changes even though no jump follows, so JUMP alone does not mean that he left the
    // ground.
    EXPECT_EQ(soldier->currentState, States::JUMP);
    EXPECT_FLOAT_EQ(Body().velocity().y, vy);
}

TEST_F(SoldierFixture, ADeadSoldierIgnoresStateRequestsAndCannotCrawl) {
    soldier->SetHealth(0);
    soldier->OnStateChange(States::JUMP);
    EXPECT_EQ(soldier->currentState, States::DEAD);
    soldier->SetIsCrawl(true);
    EXPECT_FALSE(soldier->IsCrawl());
    // The refusal must reach the collider too: flag and size change together or not at all.
    EXPECT_EQ(soldier->ownCollider->size, soldier->movementSettings.colliderSizeStandUp);
}

TEST_F(SoldierFixture, CrawlingIsRefusedInTheAirAndGrantedOnTheGround) {
    soldier->SetIsCrawl(true);
    EXPECT_TRUE(soldier->IsCrawl());
    EXPECT_EQ(soldier->ownCollider->size, soldier->movementSettings.colliderSizeCrawl);
    // He stands up first, so that the refusal in the air is seen from the standing size.
    soldier->SetIsCrawl(false);
    object->transform().setPosition({0.0f, 3.0f, 0.0f});
    Frame();
    soldier->SetIsCrawl(true);
    EXPECT_FALSE(soldier->IsCrawl());
    EXPECT_EQ(soldier->ownCollider->size, soldier->movementSettings.colliderSizeStandUp);
}

// Lands him from a take-off height `drop` above the floor: the landing compares with that height.
class FallDeath : public SoldierFixture, public ::testing::WithParamInterface<float> {};

TEST_P(FallDeath, KillsOnlyBeyondTheDeathHeight) {
    const float limit = soldier->distanceToAltitudeDeath;
    // The parameter is the distance from the limit: -0.05 falls just short of it and 0.05 goes
    // just beyond.
    const float drop = limit + GetParam();
    // The layer is his record of being in the air. Set while he already stands on the floor, it
    // makes the next frame count as a landing without a real fall.
    object->setLayer(soldier->playerInAir);  // in the air since take-off
    // The height of the fall is measured from this stored point, so moving it replaces lifting
    // him.
    LevelState::Of(world).lastGroundPosition = {0.0f, drop, 0.0f};
    // With 100 health left, only the rule about height can kill him here.
    soldier->SetHealth(100);
    Frame();  // he stands on the floor: this frame is the landing
    EXPECT_EQ(soldier->dead, GetParam() > 0.0f);
    EXPECT_EQ(object->layer(), soldier->playerOnTheGround);
    // The landing stores the new ground position, so a later fall is measured from the floor and
    // not from the old take-off.
    EXPECT_NEAR(LevelState::Of(world).lastGroundPosition.y, 0.0f, 0.05f);
}

// Exactly the death height (less the floor contact gap) is safe; a little more kills.
INSTANTIATE_TEST_SUITE_P(Soldier, FallDeath, ::testing::Values(-0.05f, 0.05f));

TEST_F(SoldierFixture, HealingHasNoCapAndDoesNotRevive) {
    soldier->SetHealth(90);
    // 90 + 30 gives 120; nothing cuts it back to 100.
    soldier->TakeHeath(30);
    EXPECT_EQ(soldier->health, 120);
    soldier->SetHealth(0);
    soldier->TakeHeath(50);
    // Health goes from 0 to 50 while dead stays true, so health above zero does not mean that he
    // is alive. Code that needs to know must ask dead.
    EXPECT_EQ(soldier->health, 50);
    EXPECT_TRUE(soldier->dead);
}

TEST_F(SoldierFixture, EveryHealthChangeIsTraced) {
    soldier->SetHealth(100);
    soldier->TakeDamage(5);
    const nlohmann::json* last = world.trace().Last("player_health");
    // Stops the test before the pointer is dereferenced if no such line was written.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ((*last)["health"], 95);
}

TEST_F(SoldierFixture, FireCostsFiveOnEveryEntry) {
    platform::GameObject* fire = world.CreateObject("fire");
    fire->setTag("Fire");
    auto* col = fire->AddComponent<platform::BoxCollider2D>();
    soldier->SetHealth(100);
    // The trigger methods are called directly, so no physical overlap is needed. Two entries take
    // 5 each, 100 to 95 to 90, and the stay after them takes nothing.
    soldier->OnTriggerEnter(*col);
    soldier->OnTriggerEnter(*col);
    soldier->OnTriggerStay(*col);
    EXPECT_EQ(soldier->health, 90);
}

TEST_F(SoldierFixture, ARockHurtsOnceThenWaitsForItsRearm) {
    platform::GameObject* rock = world.CreateObject("rock");
    rock->setTag("Rock");
    auto* col = rock->AddComponent<platform::BoxCollider2D>();
    soldier->SetHealth(100);
    soldier->OnTriggerEnter(*col);
    // The entry has taken 5 and cleared fireDamage, so a stay straight after it costs nothing.
    soldier->OnTriggerStay(*col);
    EXPECT_EQ(soldier->health, 95);
    EXPECT_FALSE(soldier->fireDamage);
    Frame(185);  // a little over the 3 s re-arm
    // The same stay hurts again once the time has passed, 95 to 90: he need not leave the rock and
    // enter it anew.
    soldier->OnTriggerStay(*col);
    EXPECT_EQ(soldier->health, 90);
}

}  // namespace
