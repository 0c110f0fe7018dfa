#pragma once
#include "platform/core/component.hpp"

namespace platform {
class World;
}

// Moves the progress values between GameManager and the settings store. Every key the game keeps in the
// store is named here or in the sound manager (music switch).
class SaveLoad : public platform::Component {
  public:
    static constexpr const char* kMaxLevel = "max_level";
    static constexpr const char* kCurrentLevel = "currentLevel";
    static constexpr const char* kDifficulty = "difficultLevel";
    static constexpr const char* kLevelMarkPrefix = "level";
    static constexpr const char* kLevelPercentPrefix = "level_persent_";

    static void Save(platform::World& world);
    static void Load(platform::World& world);
    static void SaveLevel(platform::World& world);
    static void ClearForNewGame(platform::World& world);
    static void GetMaxLevel(platform::World& world);
    static void DeleteLevel(platform::World& world);
};
