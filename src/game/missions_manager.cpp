/*
 * Keeps the score of a level's two goals and its two limited airdrop allowances, and writes them
 * to interface elements found by tag. OnStart picks the mission and must run before the rest,
 * since it fills the references, the allowances and the flags of goals that need nothing. Later
 * kills and samples go through CountTowards, which closes each goal once; the airdrop methods
 * choose their allowance by the weapon in hand, read from the world's LevelState. An interface
 * element that was not found only loses its display: counting goes on.
 */
#include "game/missions_manager.hpp"
#include "game/level_state.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include "game/sound_manager.hpp"

#include "game/game_manager.hpp"
#include "game/mission.hpp"
#include "game/resources_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/text.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(MissionsManager) {
    // Before the level controller, whose set-up reads currentMission.
    using M = MissionsManager;
    c.order(M::kExecutionOrder);
    c.field("zombieMissionImage", &M::zombieMissionImage);
    c.field("ownMission", &M::ownMission);
    c.field("shotgunSprite", &M::shotgunSprite).field("rifleSprite", &M::rifleSprite);
    c.field("killedZombies", &M::killedZombies);
    c.field("collectedExamples", &M::collectedExamples);
    c.op("SetMissionText", &M::SetMissionText);
    c.op("IncrementKilledZombies", &M::IncrementKilledZombies);
    c.op("IncrementCollectedExamples", &M::IncrementCollectedExamples);
    c.op("DecrementDropCount", &M::DecrementDropCount);
    c.op("ShowIco", &M::ShowIco);
    c.op("ShowDropScreenOn", &M::ShowDropScreenOn);
    // DecrementDropCount passes this same string to Invoke, so the two have to be changed
    // together.
    c.op("ShowDropScreenOff", &M::ShowDropScreenOff);
}

namespace {

// "count/goal", rebuilt in the text's own buffer.
void ShowCount(platform::Text* counter, int count, int goal) {
    if (!counter) return;
    counter->text.clear();
    counter->text.reserve(16);  // once: room for "Complete" and any count, so a kill takes no storage
    platform::AppendDecimal(counter->text, count);
    counter->text += u"/";
    platform::AppendDecimal(counter->text, goal);
}

// Adds the tag to `missing` both when no object carries it and when the object found has no T.
// Several calls build one list, such as "DropText, SampleText".
template <class T>
T* TaggedComponent(const platform::World& world, const char* tag, std::string& missing) {
    if (platform::GameObject* o = world.FindWithTag(tag))
        if (T* t = o->GetComponent<T>()) return t;
    if (!missing.empty()) missing += ", ";
    missing += tag;
    return nullptr;
}

}  // namespace

void MissionsManager::OnStart() {
    std::string missing;
    dropCountScreenText = TaggedComponent<platform::Text>(world(), "DropText", missing);
    dropCountScreenImage = TaggedComponent<platform::Image>(world(), "DropCountScreenImage", missing);
    GameManager& gm = GameManager::Of(world());
    currLevel = gm.level;
    currentMission = ownMission ? ownMission : gm.GetCurrentMission();
    // Without a mission both allowances stay at 0, so IsAmmoAvailable refuses rifle and shotgun
    // drops.
    if (currentMission) {
        rifleAmmoDropped = currentMission->rifleAmmoCount;
        shotgunAmmoDropped = currentMission->shotgunAmmoCount;
        // Nothing to do for a goal of 0: the level can be won without it.
        zombieMissionCompleted = currentMission->killZombiesMission <= 0;
        exampleMissionCompleted = currentMission->collectExamplesMission <= 0;
    }
    // Comes after the two lookups above, since it hides what they found.
    ShowDropScreenOff();
    killZombieCountScreen = TaggedComponent<platform::Text>(world(), "KillZombieText", missing);
    collectExamplesCountScreen = TaggedComponent<platform::Text>(world(), "SampleText", missing);
    if (!missing.empty())
        platform::Log::Error("MissionsManager on '" + gameObject().path() +
                             "' found no interface element tagged " + missing);
}

void MissionsManager::SetMissionText() {
    const int kills = currentMission ? currentMission->killZombiesMission : 0;
    const int samples = currentMission ? currentMission->collectExamplesMission : 0;
    ShowCount(killZombieCountScreen.get(), 0, kills);
    ShowCount(collectExamplesCountScreen.get(), 0, samples);
    // Written over the "0/goal" just put there. The flags come from OnStart, so this method has to
    // be called after it.
    if (zombieMissionCompleted)
        if (platform::Text* t = killZombieCountScreen.get()) t->text = u"Complete";
    if (exampleMissionCompleted)
        if (platform::Text* t = collectExamplesCountScreen.get()) t->text = u"Complete";
}

// With a goal of 3, the third call takes the count from 2 to 3, shows "3/3", replaces that by
// "Complete", plays the sound and returns true; a fourth returns false and changes nothing.
bool MissionsManager::CountTowards(int& count, int goal, bool& completed, platform::Text* counter) {
    if (completed) return false;
    // std::clamp needs an upper bound that is not below the lower one, hence the max for a
    // negative goal.
    count = std::clamp(count + 1, 0, std::max(goal, 0));
    ShowCount(counter, count, goal);
    if (count < goal) return false;
    completed = true;
    if (counter) counter->text = u"Complete";
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).missionComplete);
    return true;
}

void MissionsManager::IncrementKilledZombies() {
    const int goal = currentMission ? currentMission->killZombiesMission : 0;
    // CountTowards is true only for the kill that reaches the goal, so the event is emitted for
    // that one alone.
    if (CountTowards(killedZombies, goal, zombieMissionCompleted, killZombieCountScreen.get()))
        if (world().trace().enabled()) world().trace().Emit("mission_goal", {{"goal", "zombies"}});
}

void MissionsManager::IncrementCollectedExamples() {
    // Read before CountTowards can set the flag, so the sample that completes the goal is still
    // traced, while later ones are not.
    const bool wasComplete = exampleMissionCompleted;
    const int goal = currentMission ? currentMission->collectExamplesMission : 0;
    const bool completed =
        CountTowards(collectedExamples, goal, exampleMissionCompleted, collectExamplesCountScreen.get());
    platform::Trace& trace = world().trace();
    if (!trace.enabled() || wasComplete) return;
    trace.Emit("sample_collected", {{"collected", collectedExamples}, {"goal", goal}});
    if (completed) trace.Emit("mission_goal", {{"goal", "samples"}});
}

bool MissionsManager::IsAmmoAvailable() const {
    switch (LevelState::Of(world()).weaponInHand) {
        case WeaponType::shotgun:
            return shotgunAmmoDropped > 0;
        case WeaponType::rifle:
            return rifleAmmoDropped > 0;
        case WeaponType::pistol:
            break;
    }
    return true;
}

void MissionsManager::DecrementDropCount() {
    const WeaponType weapon = LevelState::Of(world()).weaponInHand;
    if (weapon == WeaponType::pistol) return;
    const bool rifle = weapon == WeaponType::rifle;
    // A reference, so the clamp below writes the member itself. With 3 granted and 1 left it
    // becomes 0, and a further call gives clamp(-1, 0, 3) = 0.
    int& left = rifle ? rifleAmmoDropped : shotgunAmmoDropped;
    const int granted =
        currentMission ? (rifle ? currentMission->rifleAmmoCount : currentMission->shotgunAmmoCount) : 0;
    left = std::clamp(left - 1, 0, std::max(granted, 0));
    ShowDrops(left, rifle ? rifleSprite : shotgunSprite);
    ShowDropScreenOn();
    Invoke("ShowDropScreenOff", 2.0f);
}

void MissionsManager::ShowIco() {
    switch (LevelState::Of(world()).weaponInHand) {
        case WeaponType::shotgun:
            ShowDrops(shotgunAmmoDropped, shotgunSprite);
            break;
        case WeaponType::rifle:
            ShowDrops(rifleAmmoDropped, rifleSprite);
            break;
        case WeaponType::pistol:
            break;
    }
}

// Sets the contents only; visibility is left to ShowDropScreenOn and ShowDropScreenOff, so ShowIco
// can refresh a counter that is hidden.
void MissionsManager::ShowDrops(int count, const platform::Sprite* picture) {
    if (platform::Text* t = dropCountScreenText.get()) {
        t->text.clear();
        platform::AppendDecimal(t->text, count);
    }
    if (platform::Image* image = dropCountScreenImage.get()) image->sprite = picture;
}

void MissionsManager::ShowDropScreenOn() {
    if (platform::Image* image = dropCountScreenImage.get()) image->setEnabled(true);
    if (platform::Text* t = dropCountScreenText.get()) t->setEnabled(true);
}

void MissionsManager::ShowDropScreenOff() {
    if (platform::Image* image = dropCountScreenImage.get()) image->setEnabled(false);
    if (platform::Text* t = dropCountScreenText.get()) t->setEnabled(false);
}
