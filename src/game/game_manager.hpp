#pragma once
#include <vector>
#include "platform/core/one_per_world.hpp"

#include "game/game_states.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

class Mission;

// The one game-wide component: survives every scene load and holds the missions, the selected level,
// the highest unlocked level, the difficulty and the game state.
class GameManager : public platform::Component {
  public:
    enum class LevelsOfDifficulty : int { easy = 0, medium = 1, hard = 2 };

    // The index of the last level, one less than the missions in missionList: the level list shows a
    // button for each level up to it and --level accepts up to it. Adding a level raises it by one.
    int levelCount = 0;
    std::vector<const Mission*> missionList;
    LevelsOfDifficulty currentLevelOfDifficulty = LevelsOfDifficulty::easy;
    GameStates currentGameState = GameStates::Idle;
    GameStates previousGameState = GameStates::Idle;
    int level = 0;
    int maxLevel = 0;
    int target = 60;  // frames per second asked of the platform
    bool invisibleForEnemy = false;
    bool undying = false;
    int engLanguage = 0;
    bool adIsWorking = false;
    const platform::AudioClip* mainThemeClip = nullptr;

    // The world's one GameManager (a default, unregistered one when the scene has none).
    static GameManager& Of(platform::World& world) {
        return platform::OnePerWorld<GameManager>::In(world).Get();
    }
    static GameManager* Registered(platform::World& world) {
        return platform::OnePerWorld<GameManager>::In(world).registered();
    }

    // The mission of `level`; null (with an error line) when `level` is outside the mission list.
    const Mission* GetCurrentMission() const;
    void OnStateChange(GameStates newState);
    void LoadingNextLevel();

    void OnCreate() override;
    void OnStart() override;
};
