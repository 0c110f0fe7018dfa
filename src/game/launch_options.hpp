#pragma once
#include <optional>

#include "platform/core/component.hpp"

namespace platform {
class World;
}

// Applies --level and --difficulty from the command line: its start hook runs right after the game
// manager's (which loads saved progress) and before any level set-up.
class LaunchOptions : public platform::Component {
  public:
    std::optional<int> level;
    std::optional<int> difficulty;
    // `--scene N` of a level scene without --level plays that level's mission (when the game has it).
    std::optional<int> sceneLevel;

    void OnStart() override;

    // A new holder of the options, kept through scene loads, for the set-up before the first scene.
    static LaunchOptions& KeptIn(platform::World& world);
};
