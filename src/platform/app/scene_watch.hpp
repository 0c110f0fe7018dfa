#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/scenes/data_error.hpp"

namespace platform {

class World;

// The files a level is made of, for a designer editing them while the game runs (--watch): the scene's
// file, everything under data/maps (maps, tilesets, legends) and data/missions. Looked at no more often
// than every `period` seconds of real time; a save that changes a file's time or size counts.
class SceneWatch {
  public:
    SceneWatch(std::filesystem::path dataDir, std::string scene, double period = 0.25);

    // True once for each change seen since the last time it said so. `now`: seconds, any steady clock.
    bool Changed(double now);

  private:
    std::uint64_t Fingerprint() const;

    std::filesystem::path dataDir_;
    std::string scene_;
    double period_;
    double lastLook_ = -1.0e9;
    std::uint64_t seen_ = 0;
};

// Loads `scene` again, keeping the camera and the object tagged `keepTag` (the soldier) where they were, so
// that the place being edited stays in view. A refused load keeps the scene that runs and shows its one
// line on screen (the template "watch_error", its Text named "Message") until a load succeeds.
std::optional<DataError> ReloadWatchedScene(World& world, const std::string& scene,
                                            const std::string& keepTag);

}  // namespace platform
