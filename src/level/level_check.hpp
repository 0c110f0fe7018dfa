#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What `evac --check-level NAME` finds in a level: each fault one line naming the file and the map's row
// and column (or the object and field) where it lies, and the soldier's fastest route to each sample,
// weapon and the helicopter.
struct LevelCheck {
    std::vector<std::string> faults;
    std::vector<std::string> routes;
    bool passed() const { return faults.empty(); }
};

// Loads level scene `scene` from `dataDir` as the game starts it, with the game manager's mission of
// `level` (by default the scene's own number), without running a frame, and checks that it can be won:
// one soldier, who can reach every sample, weapon and the helicopter (which has its win zone) with his
// real moves; a mission with every field written and no more samples asked than placed; a map whose
// short rows end in the padding mark; a level the game manager's mission list and levelCount hold.
LevelCheck CheckLevel(const std::filesystem::path& dataDir, const std::string& scene,
                      std::optional<int> level = std::nullopt);
