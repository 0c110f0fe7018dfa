/*
 * Sets up a level and brings it to a single end, won or lost. At the start it finds the soldier,
 * pools, canvases and managers, keeps references to them and logs what is missing in one line.
 * While the level runs it has the ammo controller check the soldier each frame and redraws the
 * counters on request. A win is handled at once; the soldier's death starts a routine that shows
 * the lose screen after a delay. The flags won_ and failing_ are shared by both ends, so whichever
 * comes first shuts out the other.
 */
#include "game/scene_controller.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include "ads/advert_controller.hpp"
#include "camera/camera_effect.hpp"
#include "game/sound_manager.hpp"
#include "ui/lose_canvas_menu.hpp"
#include "ui/win_canvas_menu.hpp"

#include "combat/bullet_pool.hpp"
#include "combat/pool_object.hpp"
#include "game/daily_level.hpp"
#include "game/difficulty_controller.hpp"
#include "game/game_manager.hpp"
#include "game/missions_manager.hpp"
#include "game/resources_controller.hpp"
#include "game/save_load.hpp"
#include "pickups/ammo_controller.hpp"
#include "pickups/loot_pool.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/text.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "player/weapon_system.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"

// The strings are the names by which fields, operations and routines are looked up.
// "LevelIsFailed" and "addScoreOneByOne" must match the names passed to StartRoutine below.
EVAC_DESCRIBE(SceneController) {
    c.order(SceneController::kExecutionOrder);
    using S = SceneController;
    c.field("enemyPartsPool", &S::enemyPartsPool).field("firePilePartsPool", &S::firePilePartsPool);
    c.field("playerFlamePool", &S::playerFlamePool)
        .field("playerShellShotgunPool", &S::playerShellShotgunPool);
    c.field("playerShellPistolPool", &S::playerShellPistolPool).field("garbagePool", &S::garbagePool);
    c.field("blockPartsPool", &S::blockPartsPool).field("enemySpawnController", &S::enemySpawnController);
    c.field("bloodPool1", &S::bloodPool1).field("bloodPool2", &S::bloodPool2);
    c.field("explodePool1", &S::explodePool1).field("explodePool2", &S::explodePool2);
    c.field("weaponSystem", &S::weaponSystem).field("missionManager", &S::missionManager);
    c.field("enemyPool", &S::enemyPool);
    c.field("score", &SceneController::score);
    c.field("timeBeforeLevelFailed", &SceneController::timeBeforeLevelFailed);
    c.field("totalItemsInScene", &SceneController::totalItemsInScene);
    c.op("UpdateUI", &SceneController::UpdateUI);
    c.op("LevelIsWon", &SceneController::LevelIsWon);
    c.op("Failed", &SceneController::Failed);
    c.op("AddScore", &SceneController::AddScore);
    c.routine("LevelIsFailed", &SceneController::LevelIsFailed);
    c.routine("addScoreOneByOne", &SceneController::addScoreOneByOne);
    c.op("onStartLevel", &SceneController::onStartLevel);
}

void SceneController::OnCreate() {
    platform::OnePerWorld<SceneController>::In(world()).Register(this);
}

void SceneController::OnStart() {
    onStartLevel();
}

void SceneController::SetScore(int value) {
    score = value;
    UpdateUI();
}

namespace {

// A set-up look-up that found nothing joins the one error line that names them all.
void NoteMissing(std::string& missing, std::string_view what) {
    if (!missing.empty()) missing += ", ";
    missing += what;
}

// An absent object and an object without the wanted component are noted in the same way, and both
// give null. The set-up carries on, so users of the result must test it.
template <class T>
T* OnTagged(const platform::World& world, const char* tag, std::string& missing) {
    if (platform::GameObject* o = world.FindWithTag(tag))
        if (T* t = o->GetComponent<T>()) return t;
    NoteMissing(missing, std::string("object tagged ") + tag);
    return nullptr;
}

// The canvas on the object that carries the end screen's menu.
template <class Menu>
platform::Canvas* EndScreenCanvas(const platform::World& world, std::string_view menu, std::string& missing) {
    // The word `template` is required here because the type of m depends on Menu; without it the
    // compiler would read the `<` as a comparison.
    if (Menu* m = world.FindObjectOfType<Menu>(true))
        if (auto* canvas = m->template GetComponent<platform::Canvas>()) return canvas;
    NoteMissing(missing, std::string(menu) + " with a Canvas");
    return nullptr;
}

// The interstitial comes after the third, sixth and ninth level.
bool InterstitialAfter(int level) {
    // Levels are numbered from 0, so 2 stands for the third level.
    return level == 2 || level == 5 || level == 8;
}

// Without a canvas there is no screen and no trace event either, but the caller goes on with the
// rest of the ending.
void ShowScreen(platform::World& world, platform::Canvas* canvas, const char* name) {
    if (!canvas) return;
    canvas->Show(true);
    if (world.trace().enabled()) world.trace().Emit("screen", {{"name", name}});
}

}  // namespace

void SceneController::OnFrame() {
    AmmoController* drops = ammoController.get();
    MyPlayerController* player = playerController.get();
    // Either may be missing from a level, as the set-up reports them without stopping. Both are
    // needed for the checks.
    if (!drops || !player) return;
    drops->CheckAmmoState(player);
    drops->CheckHealthState(player);
}

// Null until the set-up has found the soldier, and in a level that has none.
const Soldier* SceneController::soldier() const {
    return playerController.get();
}

void SceneController::onStartLevel() {
    platform::World& w = world();
    // Puts the clock back to normal speed, whatever scale was set before the level started.
    w.time().timeScale = 1.0f;
    if (w.trace().enabled()) {
        const GameManager& gm = GameManager::Of(world());
        w.trace().Emit("level_started",
                       {{"level", gm.level}, {"difficulty", static_cast<int>(gm.currentLevelOfDifficulty)}});
    }
    // Collects the names of the required things not found. The set-up runs to its end regardless,
    // so a single log line shows them all.
    std::string missing;
    ammoText = OnTagged<platform::Text>(w, "AmmoText", missing);
    playerController = w.FindObjectOfType<MyPlayerController>();
    if (MyPlayerController* player = playerController.get()) {
        // Health is filled before the subscription, so nothing raised by filling it can reach
        // Failed through this handler. From then on his death is what leads there.
        player->SetHealth(100);
        player->OnDead.Subscribe(this, [this] { Failed(); });
    } else {
        NoteMissing(missing, "MyPlayerController");
    }
    winCanvas = EndScreenCanvas<WinCanvasMenu>(w, "WinCanvasMenu", missing);
    loseCanvas = EndScreenCanvas<LoseCanvasMenu>(w, "LoseCanvasMenu", missing);
    ammoController = GetComponent<AmmoController>();
    if (!ammoController) NoteMissing(missing, "AmmoController on the level controller");
    // Screen effects are optional: a level without them only loses its shakes and flashes.
    cameraEffect = nullptr;
    if (platform::GameObject* cam = w.FindWithTag("MainCamera"))
        cameraEffect = cam->GetComponent<CameraEffect>();
    // Cleared first, so that a failed look-up leaves null and not an earlier reference. A missing
    // health bar is not counted as an error; UpdateUI then skips it.
    healthUI = nullptr;
    if (platform::GameObject* o = w.FindWithTag("Health")) healthUI = o->GetComponent<platform::Image>();
    playerBulletPool = GetComponent<BulletPool>();
    if (!playerBulletPool) NoteMissing(missing, "BulletPool on the level controller");
    canvasUI = OnTagged<platform::Canvas>(w, "CanvasUI", missing);
    lootPool = w.FindObjectOfType<LootPool>();
    if (!lootPool) NoteMissing(missing, "LootPool");
    difficultyController = GetComponent<DifficultyController>();
    if (!difficultyController) {
        // A level without a difficulty controller is allowed: it gets a note in the log and stays
        // out of the error line.
        platform::Log::Info("difficulty  = null");
    } else {
        difficultyController->ApplyDifficultySettings();
    }
    AmmoController::CanSpawnItem(world(), CollectibleType::ammo);
    AmmoController::CanSpawnItem(world(), CollectibleType::heath);
    missionManager = GetComponent<MissionsManager>();
    if (MissionsManager* missions = missionManager.get()) {
        missions->SetMissionText();
    } else {
        NoteMissing(missing, "MissionsManager on the level controller");
    }
    // Unlike most references here, this one is not looked up but comes from the described field
    // "weaponSystem". Its ammo image is found by tag and stored before being passed to
    // SetImageAmmoUI.
    if (WeaponSystem* weapons = weaponSystem.get()) {
        weapons->InitBullets();
        weapons->ammoUI = OnTagged<platform::Image>(w, "AmmoImage", missing);
        WeaponSystem::SetImageAmmoUI(weapons->ammoUI.get());
    } else {
        NoteMissing(missing, "_weaponSystem");
    }
    // Comes after the look-ups because it draws through the references they set; any earlier, it
    // would skip the parts not yet found.
    UpdateUI();
    if (!missing.empty())
        platform::Log::Error("The level set-up of '" + w.sceneName() + "' found no " + missing);
}

// Health is on a scale of 0 to 100 and the bar on 0 to 1, so 75 fills 0.75 of it. The bar and the
// counter are updated independently, each skipped if its widget or the soldier is missing, while
// uiUpdates counts the call either way.
void SceneController::UpdateUI() {
    ++uiUpdates;
    const MyPlayerController* player = playerController.get();
    if (platform::Image* bar = healthUI.get(); bar && player)
        bar->fillAmount = static_cast<float>(player->Health()) * 0.01f;
    if (platform::Text* counter = ammoText.get(); counter && player) {
        // Rebuilt in place: the counter changes on every shot, and its buffer is reused.
        std::u16string& t = counter->text;
        t.clear();
        // With 7 rounds in the cartridge and 30 in reserve the text reads "7/ 30".
        platform::AppendDecimal(t, player->weaponInHand.bulletsInCartridge);
        t += u"/ ";
        platform::AppendDecimal(t, player->weaponInHand.bulletsInReserve);
    }
}

void SceneController::StopSpawning() {
    // Disabled, the spawner's pending spawn is cancelled and no new one is asked for.
    if (EnemySpawnController* spawner = enemySpawnController.get()) spawner->setEnabled(false);
}

void SceneController::LevelIsWon() {
    // A second call does nothing, and neither does a win after the soldier's death: failing_ is
    // set as soon as he dies, before the lose screen appears.
    if (won_ || failing_) return;
    won_ = true;
    winShown = true;
    StopSpawning();
    platform::World& w = world();
    AdvertController::ShowBanner(world());
    // The menu is prepared before its canvas is shown, so that it does not appear in its old
    // state.
    if (const platform::Canvas* canvas = winCanvas.get())
        if (WinCanvasMenu* menu = canvas->GetComponent<WinCanvasMenu>()) menu->Prepare(PlaysItsOwnMission());
    ShowScreen(w, winCanvas.get(), "WinCanvas");
    // Winning level 4 raises maxLevel from 4 to 5; replaying level 2 with maxLevel at 7 leaves it
    // at 7, the larger of 7 and 3.
    GameManager& gm = GameManager::Of(world());
    // Replaying an earlier level never takes away the levels already unlocked; a level outside the list
    // (a generated one, the level of the day) unlocks none.
    if (!PlaysItsOwnMission()) gm.maxLevel = std::max(gm.maxLevel, gm.level + 1);
    if (DailyLevel* daily = GetComponent<DailyLevel>()) daily->Won();
    if (InterstitialAfter(gm.level)) AdvertController::ShowInterstitial(world());
    if (w.trace().enabled()) w.trace().Emit("level_won", {{"level", gm.level}, {"max_level", gm.maxLevel}});
    // Saved last, after maxLevel has been raised and the daily level told of the win.
    SaveLoad::Save(world());
}

// False also when the level has no missions manager. LevelIsWon uses this both to prepare the menu
// and to decide whether a level is unlocked.
bool SceneController::PlaysItsOwnMission() const {
    const MissionsManager* missions = missionManager.get();
    return missions && missions->ownMission;
}

// Closes the level to a win at once and stops the spawner, while the visible part waits in the
// routine. Further calls are ignored, so the routine is started once.
void SceneController::Failed() {
    if (won_ || failing_) return;
    failing_ = true;
    StopSpawning();
    StartRoutine("LevelIsFailed");
}

platform::Routine SceneController::LevelIsFailed() {
    // Everything below waits for this delay, so between the death and the lose screen failing_ is
    // true while failureShown is still false.
    co_await platform::WaitSeconds{timeBeforeLevelFailed};
    failureShown = true;
    platform::World& w = world();
    if (w.trace().enabled()) w.trace().Emit("level_failed", {{"level", GameManager::Of(world()).level}});
    ShowScreen(w, loseCanvas.get(), "LooseCanvas");
    SoundManager::Of(world()).PlayOneShot(ResourcesController::Of(world()).loseSound);
    AdvertController::ShowBanner(world());
}

void SceneController::AddScore(int value) {
    // All but 3 points are added at once, and the routine adds those 3 singly. With a score of 100
    // and a value of 10 it goes to 107, then 108, 109 and 110. The 3 taken off here and the 3
    // passed to the routine must stay equal, or the total comes out wrong.
    score = score + value - 3;
    UpdateUI();
    StartRoutine("addScoreOneByOne", 3);
}

platform::Routine SceneController::addScoreOneByOne(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait comes before each point, so the first is added after 0.01 seconds and not in
        // the call itself.
        co_await platform::WaitSeconds{0.01f};
        score += 1;
        UpdateUI();
    }
}

// Only records the new state; no other action follows from the change here.
void SceneController::OnStateChange(levelState newState) {
    if (newState != currentLevelState) currentLevelState = newState;
}
