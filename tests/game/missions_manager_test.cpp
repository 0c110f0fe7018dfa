/*
 * Checks the counting of a level's goals and of the ammunition drops it still grants. Start copies
 * the goals and allowances from the mission, then kills and samples count up to their goals while
 * drops count down to 0. The HUD texts follow each change, and the drop counter shows itself only
 * for a short time. The weapon in hand, kept in the level state, decides which allowance is used,
 * so tests set it before each call.
 */
#include "game/missions_manager.hpp"
#include "game/level_state.hpp"

#include "level_flow_fixture.hpp"
#include "platform/core/log.hpp"
#include "player/my_player_controller.hpp"

namespace {

class MissionsManagerTest : public LevelFlowFixture {
  protected:
};

TEST_F(MissionsManagerTest, TheCountersStartAtZeroOfTheirGoals) {
    platform::LogCapture log;
    Start(5, 3);
    EXPECT_EQ(kills->text, u"0/5");
    EXPECT_EQ(samples->text, u"0/3");
    EXPECT_FALSE(drops->enabled()) << "the drop counter is hidden at start";
    EXPECT_FALSE(dropPicture->enabled());
    // The allowances come from the fixture's mission, which Start gives 2 rifle drops and 1
    // shotgun drop; later tests rely on these numbers.
    EXPECT_EQ(missions->rifleAmmoDropped, 2);
    EXPECT_EQ(missions->shotgunAmmoDropped, 1);
    EXPECT_EQ(ErrorLinesWith(log, "MissionsManager"), 0);
}

// Kills count up to the goal, which reads "Complete" from then on with one goal sound and one trace.
TEST_F(MissionsManagerTest, KillsCountUpToCompleteWithOneGoalSound) {
    world.trace().Capture();
    Start(3, 1);
    struct Case {
        const char16_t* text;
        bool complete;
    };
    // The sound must be silent before each kill, so it can only have been started by the third
    // one, which reaches the goal.
    for (const Case& c : {Case{u"1/3", false}, Case{u"2/3", false}, Case{u"Complete", true}}) {
        EXPECT_FALSE(sound->isPlaying());
        missions->IncrementKilledZombies();
        EXPECT_EQ(kills->text, c.text);
        EXPECT_EQ(missions->zombieMissionCompleted, c.complete);
    }
    EXPECT_TRUE(sound->isPlaying()) << "the goal sound";
    // Four seconds let the goal sound run out; otherwise the check below could not tell a second
    // sound from the first one still playing.
    Step(240);
    missions->IncrementKilledZombies();
    EXPECT_EQ(kills->text, u"Complete");
    EXPECT_EQ(missions->killedZombies, 3) << "never above the goal";
    EXPECT_FALSE(sound->isPlaying()) << "no second goal sound";
    EXPECT_EQ(world.trace().Count("mission_goal"), 1);
    EXPECT_EQ((*world.trace().Last("mission_goal"))["goal"], "zombies");
}

TEST_F(MissionsManagerTest, SamplesCountTheSameWayAndAreTraced) {
    world.trace().Capture();
    Start(1, 2);
    missions->IncrementCollectedExamples();
    EXPECT_EQ(samples->text, u"1/2");
    // The second call reaches the goal of 2 and the third comes too late: it adds no trace, and
    // the last one still reads 2 collected.
    missions->IncrementCollectedExamples();
    missions->IncrementCollectedExamples();
    EXPECT_EQ(samples->text, u"Complete");
    EXPECT_TRUE(missions->exampleMissionCompleted);
    EXPECT_EQ(world.trace().Count("sample_collected"), 2) << "none after the goal";
    EXPECT_EQ((*world.trace().Last("sample_collected"))["collected"], 2);
    EXPECT_EQ((*world.trace().Last("sample_collected"))["goal"], 2);
    EXPECT_EQ((*world.trace().Last("mission_goal"))["goal"], "samples");
}

// A level without samples (or kills) to collect can be won: that goal is complete from the start.
TEST_F(MissionsManagerTest, AGoalOfZeroIsCompleteFromTheStart) {
    // Zero goals must be settled by the set-up itself, since no kill or sample would ever arrive
    // to complete them. They give no goal sound.
    Start(0, 0);
    EXPECT_TRUE(missions->zombieMissionCompleted);
    EXPECT_TRUE(missions->exampleMissionCompleted);
    EXPECT_EQ(kills->text, u"Complete");
    EXPECT_EQ(samples->text, u"Complete");
    EXPECT_FALSE(sound->isPlaying()) << "nothing was achieved";
}

TEST_F(MissionsManagerTest, AmmunitionDropsAreAvailableWithinTheAllowance) {
    Start(1, 1);
    struct Case {
        WeaponType weapon;
        int rifle, shotgun;
        bool available;
    };
    // Only the allowance of the weapon in hand counts: the rifle with 0 of its own is refused even
    // though 5 shotgun drops remain. The pistol is granted with both at 0.
    for (const Case& c : {Case{WeaponType::pistol, 0, 0, true}, Case{WeaponType::rifle, 1, 0, true},
                          Case{WeaponType::rifle, 0, 5, false}, Case{WeaponType::shotgun, 0, 1, true},
                          Case{WeaponType::shotgun, 3, 0, false}}) {
        LevelState::Of(world).weaponInHand = c.weapon;
        missions->rifleAmmoDropped = c.rifle;
        missions->shotgunAmmoDropped = c.shotgun;
        EXPECT_EQ(missions->IsAmmoAvailable(), c.available) << static_cast<int>(c.weapon);
    }
}

TEST_F(MissionsManagerTest, ADropCountsAgainstTheWeaponAndShowsTheCounterForTwoSeconds) {
    Start(1, 1);
    missions->rifleSprite = resources->ammoRifle;
    LevelState::Of(world).weaponInHand = WeaponType::rifle;
    missions->DecrementDropCount();
    EXPECT_EQ(missions->rifleAmmoDropped, 1);
    EXPECT_EQ(drops->text, u"1");
    EXPECT_TRUE(drops->enabled());
    EXPECT_TRUE(dropPicture->enabled());
    EXPECT_EQ(dropPicture->sprite, missions->rifleSprite);
    // The allowance goes from 2 to 1 with the first drop, to 0 with the second, and the third
    // leaves it at 0.
    missions->DecrementDropCount();
    missions->DecrementDropCount();
    EXPECT_EQ(missions->rifleAmmoDropped, 0) << "never below 0";
    EXPECT_EQ(drops->text, u"0");
    // All three drops fall in the same frame, so their hides are due together after 2 seconds: 119
    // steps reach 1.98 s and 121 reach 2.02 s.
    Step(119);
    EXPECT_TRUE(drops->enabled());
    Step(2);
    EXPECT_FALSE(drops->enabled());
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    missions->DecrementDropCount();
    EXPECT_FALSE(drops->enabled()) << "nothing for the pistol";
}

// The first hide of two drops 1.5 s apart comes 0.5 s after the second show.
TEST_F(MissionsManagerTest, AnEarlierHideIsNotCancelledByALaterDrop) {
    Start(1, 1);
    LevelState::Of(world).weaponInHand = WeaponType::shotgun;
    // Raised from 1 so that both drops have an allowance to use, going from 5 to 4 and then to 3.
    missions->shotgunAmmoDropped = 5;
    missions->DecrementDropCount();
    Step(90);
    missions->DecrementDropCount();
    // 90 and 32 steps make 2.03 s since the first drop but only 0.53 s since the second, so only
    // the first drop's hide can have run.
    Step(32);
    EXPECT_FALSE(drops->enabled());
}

TEST_F(MissionsManagerTest, ShowIcoSetsTheCounterWithoutShowingIt) {
    Start(1, 1);
    missions->shotgunSprite = resources->ammoShotgun;
    LevelState::Of(world).weaponInHand = WeaponType::shotgun;
    // ShowIco fills in the text and the picture for the weapon in hand but leaves them disabled,
    // and it uses up no drop: the shotgun still has its 1.
    missions->ShowIco();
    EXPECT_EQ(drops->text, u"1");
    EXPECT_EQ(dropPicture->sprite, missions->shotgunSprite);
    EXPECT_FALSE(drops->enabled());
}

TEST_F(MissionsManagerTest, MissingCountersAreNamedInOneErrorLine) {
    // Removed before Start, because the counters are looked up while the level starts; the log
    // capture must also be in place by then.
    world.Destroy(&kills->gameObject());
    world.Destroy(&drops->gameObject());
    platform::LogCapture log;
    Start(1, 1);
    EXPECT_EQ(ErrorLinesWith(log, "KillZombieText"), 1);
    EXPECT_EQ(ErrorLinesWith(log, "DropText"), 1);
    EXPECT_EQ(ErrorLinesWith(log, "MissionsManager"), 1) << "one line for both";
    // The kill goal is 1, so a single kill completes it, and the manager must get past the missing
    // text to record that.
    missions->IncrementKilledZombies();
    EXPECT_TRUE(missions->zombieMissionCompleted) << "counting goes on without its counter";
}

}  // namespace

namespace {

// Firing the rifle or the shotgun with nothing loaded shows how many drops the level still grants for
// it, for 1 second; the pistol's drops are unlimited and show nothing.
TEST_F(MissionsManagerTest, FiringAnEmptyRifleOrShotgunShowsItsDropCounterForOneSecond) {
    Start(1, 1);
    missions->rifleSprite = resources->ammoRifle;
    platform::GameObject* o = world.CreateObject("soldier");
    o->SetActive(false);  // only his weapon numbers matter here
    auto* soldier = o->AddComponent<MyPlayerController>();
    // The rounds come from the soldier's own weaponInHand, but the kind of weapon comes from the
    // level state, so each case needs both set.
    soldier->weaponInHand.bulletsInCartridge = 0;
    LevelState::Of(world).weaponInHand = WeaponType::pistol;
    soldier->SetIsFiring(true);
    EXPECT_FALSE(drops->enabled());
    LevelState::Of(world).weaponInHand = WeaponType::rifle;
    soldier->SetIsFiring(true);
    EXPECT_TRUE(drops->enabled());
    EXPECT_TRUE(dropPicture->enabled());
    EXPECT_EQ(drops->text, u"2");
    EXPECT_EQ(dropPicture->sprite, missions->rifleSprite);
    soldier->SetIsFiring(true);  // held: asked again every frame
    // The counter hides after 1 second here, not the 2 seconds of a drop: 59 steps reach 0.98 s
    // and 61 reach 1.02 s.
    Step(59);
    EXPECT_TRUE(drops->enabled());
    Step(2);
    EXPECT_FALSE(drops->enabled());
}

}  // namespace
