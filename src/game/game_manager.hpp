#pragma once
#include <vector>

#include "game/game_states.hpp"
#include "game/singleton.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"

class Mission;

// The one game-wide component: survives every scene load and holds the missions, the selected level,
// the highest unlocked level, the difficulty and the game state.
class GameManager : public platform::Component {
  public:
    enum class LevelsOfDifficulty : int { easy = 0, medium = 1, hard = 2 };

    int LevelCount = 0;  // index of the last playable level
    std::vector<const Mission*> _missionList;
    LevelsOfDifficulty currentLevelOfDDifficult = LevelsOfDifficulty::easy;
    GameSates currentGameState = GameSates::Idle;
    GameSates previousGameState = GameSates::Idle;
    int level = 0;
    int max_level = 0;
    int target = 60;  // frames per second asked of the platform
    bool InvisibleForEnemy = false;
    bool Undying = false;
    int engLanguage = 0;
    bool AdIsWorking = false;
    const platform::AudioClip* mainThemeClip = nullptr;

    static GameManager& Instance() { return instance.Get(); }
    static inline SingletonSlot<GameManager> instance;

    // The mission of `level`; null (with an error line) when `level` is outside the mission list.
    const Mission* GetCurrentMission() const;
    void OnStateChange(GameSates newState);
    void LoadingNextLevel();

    void OnCreate() override;
    void OnStart() override;
};
