/*
 * Sets up a level, keeps its heads-up display current and plays out its end. OnCreate registers
 * the controller, and OnStart runs onStartLevel, which finds the tagged interface pieces and the
 * components on this object, prepares health, difficulty, mission and ammunition, and finishes
 * with the first UpdateUI. The player's death event leads through Failed to a delayed routine that
 * raises failureShown, while LevelIsWon raises winShown at once and saves progress. The score is
 * plain shared state, changed by SetScore, AddScore and a short routine that counts the last
 * points up.
 */
#include "game/scene_controller.hpp"

#include <cstdio>
#include <string>

#include "combat/bullet_pool.hpp"
#include "combat/pool_object.hpp"
#include "game/difficulty_controller.hpp"
#include "game/game_manager.hpp"
#include "game/missions_manager.hpp"
#include "game/save_load.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/my_player_controller.hpp"
#include "player/weapon_system.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"

// The quoted names are what by-name calls rely on: StartRoutine("LevelIsFailed") and
// StartRoutine("addScoreOneByOne") below use the strings given here, so a routine's name has to
// change in both places.
EVAC_DESCRIBE(SceneController) {
    c.order(SceneController::kExecutionOrder);
    using S = SceneController;
    c.field("_enemyPartsPool", &S::_enemyPartsPool).field("_FirePilePartsPool", &S::_FirePilePartsPool);
    c.field("_playerFlamePool", &S::_playerFlamePool)
        .field("_playerShellShootgunPool", &S::_playerShellShootgunPool);
    c.field("_playerShellPistolPool", &S::_playerShellPistolPool).field("_garbagePool", &S::_garbagePool);
    c.field("_blockPartsPool", &S::_blockPartsPool).field("_enemySpawnController", &S::_enemySpawnController);
    c.field("_bloodPool1", &S::_bloodPool1).field("_bloodPool2", &S::_bloodPool2);
    c.field("_explodePool1", &S::_explodePool1).field("_explodePool2", &S::_explodePool2);
    c.field("_weaponSystem", &S::_weaponSystem).field("_missionManager", &S::_missionManager);
    c.field("_enemyPool", &S::_enemyPool);
    c.field("score", &SceneController::score);
    c.field("timeBeforeLevelFaild", &SceneController::timeBeforeLevelFaild);
    c.field("totalItemsInScene", &SceneController::totalItemsInScene);
    c.op("UpdateUI", &SceneController::UpdateUI);
    c.op("LevelIsWon", &SceneController::LevelIsWon);
    c.op("Failed", &SceneController::Failed);
    c.op("AddScore", &SceneController::AddScore);
    c.routine("LevelIsFailed", &SceneController::LevelIsFailed);
    c.routine("addScoreOneByOne", &SceneController::addScoreOneByOne);
}

namespace {
// Appends without clearing, so the caller can build a line from several parts. Sixteen chars hold
// the longest 32-bit value, "-2147483648", with its terminator. Digits and the minus sign are
// ASCII, so widening each char gives valid UTF-16.
void AppendDecimal(std::u16string& out, int value) {
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", value);
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<char16_t>(digits[i]));
}
}  // namespace

void SceneController::OnCreate() {
    instance.Register(this);
}

void SceneController::OnStart() {
    onStartLevel();
}

void SceneController::SetScore(int value) {
    score = value;
    UpdateUI();
}

void SceneController::onStartLevel() {
    // Whatever time scale was in force before, the level begins at normal speed.
    world().time().timeScale = 1.0f;
    if (world().trace().enabled()) {
        const GameManager& gm = GameManager::Instance();
        world().trace().Emit(
            "level_started",
            {{"level", gm.level}, {"difficulty", static_cast<int>(gm.currentLevelOfDDifficult)}});
    }
    // Cleared before the search, so a scene without the tagged object leaves null, which UpdateUI
    // skips, and not a reference from an earlier search. healthUI and AmmoUI below follow the same
    // pattern.
    ammoText = nullptr;
    if (platform::GameObject* o = world().FindWithTag("AmmoText"))
        ammoText = o->GetComponent<platform::Text>();
    _playerController = world().FindObjectOfType<MyPlayerController>();
    if (MyPlayerController* player = _playerController.get()) {
        // Full health has to be set before the closing UpdateUI, which then draws the bar at 100 ×
        // 0.01 = 1.0.
        player->SetHealth(100);
        player->OnDead.Subscribe(this, [this] { Failed(); });
    }
    healthUI = nullptr;
    if (platform::GameObject* o = world().FindWithTag("Health"))
        healthUI = o->GetComponent<platform::Image>();
    playerBulletPool = GetComponent<BulletPool>();
    _difficulty = GetComponent<DifficultyController>();
    // A missing difficulty component is only logged; the level goes on without its settings being
    // applied.
    if (!_difficulty) {
        platform::Log::Info("difficulty  = null");
    } else {
        _difficulty->ApplyDifficultySettings();
    }
    _missionManager = GetComponent<MissionsManager>();
    if (_missionManager) _missionManager->SetMissionText();
    // The weapon system is not searched for here: it comes from the described field, and without
    // one this whole block is skipped. InitBullets runs before the closing UpdateUI, which prints
    // the cartridge and reserve counts.
    if (WeaponSystem* weapons = _weaponSystem.get()) {
        weapons->InitBullets();
        weapons->AmmoUI = nullptr;
        if (platform::GameObject* o = world().FindWithTag("AmmoImage"))
            weapons->AmmoUI = o->GetComponent<platform::Image>();
        WeaponSystem::SetImageAmmoUI(weapons->AmmoUI.get());
    }
    UpdateUI();
}

// Safe to call before the player or the interface pieces are found: each part is skipped when its
// piece or the player is null, though the call is still counted. With 7 rounds loaded and 21 in
// reserve the counter reads "7/ 21".
void SceneController::UpdateUI() {
    ++uiUpdates;
    const MyPlayerController* player = _playerController.get();
    if (platform::Image* bar = healthUI.get(); bar && player)
        bar->fillAmount = static_cast<float>(player->Health()) * 0.01f;
    if (platform::Text* counter = ammoText.get(); counter && player) {
        // Rebuilt in place: the counter changes on every shot, and its buffer is reused.
        std::u16string& t = counter->text;
        t.clear();
        AppendDecimal(t, player->_weapon.bulletsInCartridge);
        t += u"/ ";
        AppendDecimal(t, player->_weapon.bulletsInBuffel);
    }
}

void SceneController::LevelIsWon() {
    winShown = true;
    GameManager& gm = GameManager::Instance();
    // Set before the trace and the save, so both come after the unlock: winning level 4 makes
    // max_level 5.
    gm.max_level = gm.level + 1;
    if (world().trace().enabled())
        world().trace().Emit("level_won", {{"level", gm.level}, {"max_level", gm.max_level}});
    SaveLoad::Save();
}

void SceneController::Failed() {
    StartRoutine("LevelIsFailed");
}

// Runs as a coroutine, so Failed returns at once and the failure is flagged only after
// timeBeforeLevelFaild seconds. Autoplay watches failureShown to know that its run is over.
platform::Routine SceneController::LevelIsFailed() {
    co_await platform::WaitSeconds{timeBeforeLevelFaild};
    failureShown = true;
    if (world().trace().enabled())
        world().trace().Emit("level_failed", {{"level", GameManager::Instance().level}});
}

// Holds back three points and lets the routine hand them out one at a time, so the total is exact
// only once it has finished. From 10, AddScore(5) gives 12 at once, then 13, 14 and 15. The 3
// subtracted and the 3 passed to the routine must stay equal.
void SceneController::AddScore(int value) {
    score = score + value - 3;
    UpdateUI();
    StartRoutine("addScoreOneByOne", 3);
}

platform::Routine SceneController::addScoreOneByOne(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait comes before the point, so the first of the three lands about 0.01 seconds
        // after AddScore, not in the same call.
        co_await platform::WaitSeconds{0.01f};
        score += 1;
        UpdateUI();
    }
}

void SceneController::OnStateChange(levelState newState) {
    if (newState != currentLevelState) currentLevelState = newState;
}
