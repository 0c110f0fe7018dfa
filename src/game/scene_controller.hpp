#pragma once
#include "platform/core/component.hpp"
#include "platform/core/one_per_world.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace platform {
class Canvas;
class Image;
class Text;
}  // namespace platform
class AmmoController;
class LootPool;
class BulletPool;
class CameraEffect;
class DifficultyController;
class EnemyPool;
class EnemySpawnController;
class MissionsManager;
class MyPlayerController;
class PoolObject;
class Soldier;
class WeaponSystem;

// The per-level singleton: registry of the level's pools, managers and soldier, the level set-up, the
// heads-up display and the level's end. Runs after the mission manager and before the enemy pool, the
// spawner and the camera.
class SceneController : public platform::Component {
  public:
    enum class levelState : int { levelWon = 0, levelFailed = 1, levelIsPlaying = 2 };

    platform::Ref<AmmoController> ammoController;              // found at start: on this object
    platform::Ref<DifficultyController> difficultyController;  // found at start
    platform::Ref<PoolObject> enemyPartsPool;
    platform::Ref<PoolObject> firePilePartsPool;
    platform::Ref<PoolObject> playerFlamePool;
    platform::Ref<PoolObject> playerShellShotgunPool;
    platform::Ref<PoolObject> playerShellPistolPool;
    platform::Ref<PoolObject> garbagePool;
    platform::Ref<PoolObject> blockPartsPool;
    platform::Ref<EnemySpawnController> enemySpawnController;
    platform::Ref<PoolObject> bloodPool1;
    platform::Ref<PoolObject> bloodPool2;
    platform::Ref<PoolObject> explodePool1;
    platform::Ref<PoolObject> explodePool2;
    platform::Ref<WeaponSystem> weaponSystem;
    platform::Ref<MissionsManager> missionManager;  // authored, and set again at start
    platform::Ref<BulletPool> playerBulletPool;     // found at start
    platform::Ref<EnemyPool> enemyPool;
    platform::Ref<MyPlayerController> playerController;  // found at start
    // The soldier found at start, as the pieces beneath the actors know him; null without one.
    const Soldier* soldier() const;
    int score = 0;
    platform::Ref<platform::Image> healthUI;     // found at start: the image tagged "Health" (optional)
    platform::Ref<platform::Canvas> canvasUI;    // found at start: the canvas tagged "CanvasUI"
    platform::Ref<platform::Canvas> winCanvas;   // found at start: the canvas beside WinCanvasMenu
    platform::Ref<platform::Canvas> loseCanvas;  // found at start: the canvas beside LoseCanvasMenu
    // The screen effects of the main camera (CameraEffect, reached by class name); absent without one.
    platform::Ref<CameraEffect> cameraEffect;
    platform::Ref<LootPool> lootPool;  // found at start by type
    levelState currentLevelState = levelState::levelIsPlaying;
    float timeBeforeLevelFailed = 0.0f;      // seconds
    platform::Ref<platform::Text> ammoText;  // found at start: the text tagged "AmmoText"
    int totalItemsInScene = 0;

    // The world's one SceneController (a default, unregistered one when the scene has none).
    static SceneController& Of(platform::World& world) {
        return platform::OnePerWorld<SceneController>::In(world).Get();
    }
    static SceneController* Registered(platform::World& world) {
        return platform::OnePerWorld<SceneController>::In(world).registered();
    }

    static constexpr int kExecutionOrder = -10;

    int Score() const { return score; }
    void SetScore(int value);

    void onStartLevel();
    // Health bar fill = soldier's health × 0.01; ammunition counter "loaded/ reserve" of the weapon in hand.
    void UpdateUI();
    void LevelIsWon();
    // A level outside the game manager's list (a generated one, the level of the day): it plays a mission
    // of its own, unlocks no level, and its screens lead back to the main menu.
    bool PlaysItsOwnMission() const;
    void Failed();
    platform::Routine LevelIsFailed();
    void AddScore(int value);
    platform::Routine addScoreOneByOne(int count);
    void OnStateChange(levelState newState);

    // How many times UpdateUI ran (the display is redrawn on every call).
    int uiUpdates = 0;
    // The end screens this level has shown (what an onlooker sees; the autoplay stops on them).
    bool winShown = false;
    bool failureShown = false;
    // Won, or the soldier died: from then on the level takes no more controls, sends no more zombies and
    // nothing hurts the soldier.
    bool levelOver() const { return won_ || failing_; }
    // The win or the failure screen is up: the level's pause menu is not offered over it.
    bool endScreenShown() const { return winShown || failureShown; }

    void OnCreate() override;
    void OnStart() override;
    // The two airdrop checks.
    void OnFrame() override;

  private:
    void StopSpawning();
    // A level ends once: after a win no failure screen follows, after the soldier's death no win.
    bool won_ = false;
    bool failing_ = false;
};
