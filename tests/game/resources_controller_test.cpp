/*
 * Checks the tables and random picks that ResourcesController serves to the rest of the game, and
 * which controller stays when a scene brings a second one. Most tests fill the public fields of
 * the fixture's controller and call a getter, which reads those fields at the moment of the call.
 * The shot sound also depends on the weapon held in LevelState. Where a list or array is too
 * short, the tests count the lines logged, so the capture has to be in place before the call. The
 * last test builds its own world, because it needs a scene file of its own.
 */
#include "game/resources_controller.hpp"
#include "game/level_state.hpp"

#include "game_fixture.hpp"
#include "platform/core/log.hpp"
#include "player/my_player_controller.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using ResourcesTest = GameFixture;

// Characters and explosives give a fixed 100, and the other types listed follow grenadeDamage. 37
// is used because it cannot be mistaken for the fixed figure.
TEST_F(ResourcesTest, DamageByTypeTable) {
    resources->grenadeDamage = 37;
    const std::pair<EntityType, int> table[] = {
        {EntityType::player, 37}, {EntityType::character, 100}, {EntityType::explosives, 100},
        {EntityType::mine, 37},   {EntityType::kamikaze, 37},   {EntityType::grenade, 37},
        {EntityType::barrel, 37}, {EntityType::bomb, 37},
    };
    for (auto [type, damage] : table)
        EXPECT_EQ(resources->GetDamageByType(type), damage) << static_cast<int>(type);
    resources->grenadeDamage = 90;
    EXPECT_EQ(resources->GetDamageByType(EntityType::character), 100) << "whatever the difficulty";
}

// The rise goes in two steps, at levels 3 and 6, and stops there: level 9 still adds 20, where 10
// for every three levels would add 30.
TEST_F(ResourcesTest, IncreaseDifficultRaisesTheThirdElement) {
    const std::pair<int, int> table[] = {{2, 0}, {3, 10}, {5, 10}, {6, 20}, {9, 20}};
    for (auto [level, added] : table) {
        // The array is filled anew for each level because the call adds to what is already there.
        resources->randomActionArray = {1, 2, 100};
        resources->IncreaseDifficulty(level);
        EXPECT_EQ(resources->randomActionArray[2], 100 + added) << "level " << level;
    }
    resources->randomActionArray = {1, 2, 100};
    resources->IncreaseDifficulty(6);
    resources->IncreaseDifficulty(6);
    EXPECT_EQ(resources->randomActionArray[2], 140) << "calls accumulate";
}

TEST_F(ResourcesTest, IncreaseDifficultOnAShortArrayIsReportedNotACrash) {
    platform::LogCapture log;
    // With one element there is no third to raise: the array must stay as it was, with one line
    // logged.
    resources->randomActionArray = {1};
    resources->IncreaseDifficulty(6);
    EXPECT_EQ(resources->randomActionArray, std::vector<int>{1});
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ResourcesTest, EnemyCommentFollowsTheChanceTable) {
    // Both texts are non-empty, so an empty result can only mean that the enemy kept silent.
    resources->enemyComments = {u"a", u"b"};
    resources->commentPossibility = {0, 0, 0};
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(resources->GetEnemyComment().empty());
    resources->commentPossibility = {1, 4};
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(resources->GetEnemyComment().empty());
    // Each entry is equally likely to be drawn and a non-zero one means he speaks, so one in three
    // gives a third. Over 3000 draws the share strays by about 0.009 as a rule, so the 0.05 margin
    // leaves chance failures very unlikely.
    resources->commentPossibility = {0, 0, 1};
    int said = 0;
    for (int i = 0; i < 3000; ++i)
        said += resources->GetEnemyComment().empty() ? 0 : 1;
    EXPECT_NEAR(said / 3000.0, 1.0 / 3.0, 0.05);
}

TEST_F(ResourcesTest, RandomPicksComeFromTheirListAndEmptyListsAreReported) {
    resources->playerComments = {u"one", u"two"};
    for (int i = 0; i < 20; ++i) {
        auto s = resources->GetPlayerComment();
        EXPECT_TRUE(s == u"one" || s == u"two");
    }
    // The capture starts after the picks above, so the two lines are one for each empty list.
    platform::LogCapture log;
    EXPECT_EQ(resources->GetEnemyDeathSound(), nullptr);
    EXPECT_TRUE(resources->GetMissionIsFinishedCommentsText().empty());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ResourcesTest, ShotSoundFollowsTheWeaponInHand) {
    platform::AudioClip pistol, rifle, shotgun;
    resources->shotPistol = &pistol;
    resources->shotRifle = &rifle;
    resources->shotShotgun = &shotgun;
    // The last row is a value outside the three weapons, which falls back to the pistol's sound.
    const std::pair<WeaponType, const platform::AudioClip*> table[] = {{WeaponType::pistol, &pistol},
                                                                       {WeaponType::rifle, &rifle},
                                                                       {WeaponType::shotgun, &shotgun},
                                                                       {static_cast<WeaponType>(9), &pistol}};
    for (auto [weapon, clip] : table) {
        LevelState::Of(world).weaponInHand = weapon;
        EXPECT_EQ(resources->GetShotSound(), clip);
    }
}

TEST(ResourcesSurvive, ALaterSceneWithItsOwnRegistryKeepsTheFirst) {
    // The directory is declared before the world that reads from it, so it is destroyed after it.
    TempDataDir data;
    data.Write("scenes/level.json", R"({"objects":[{"name":"r2","components":[
        {"type":"ResourcesController","playerDamagePistol":999}]}]})");
    platform::World world(data.path());
    auto* first = world.CreateObject("r")->AddComponent<ResourcesController>();
    // 25 differs from the 999 in the scene file, so the check below shows whose value survived.
    first->playerDamagePistol = 25;
    ASSERT_FALSE(world.LoadSceneNow("level"));
    world.Step(1.0f / 60);
    EXPECT_EQ(&ResourcesController::Of(world), first);
    EXPECT_EQ(ResourcesController::Of(world).playerDamagePistol, 25);
    EXPECT_EQ(world.FindByName("r2"), nullptr);
}

}  // namespace
