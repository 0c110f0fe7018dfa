#pragma once
#include "platform/core/component.hpp"

// Moves the progress values between GameManager and the settings store. Every key the game keeps in the
// store is named here or in the sound manager (music switch).
class SaveLoad : public platform::Component {
  public:
    static constexpr const char* kMaxLevel = "max_level";
    static constexpr const char* kCurrentLevel = "currentLevel";
    static constexpr const char* kDifficulty = "difficultLevel";
    static constexpr const char* kLevelMarkPrefix = "level";
    static constexpr const char* kLevelPercentPrefix = "level_persent_";

    static void Save();
    static void Load();
    static void SaveLevel();
    static void ClearForNewGame();
    static void GetMaxLevel();
    static void DeleteLevel();
};
