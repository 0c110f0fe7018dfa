#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A level drawn from the kit's pieces for a seed, by the numbers of data/generator.json: a theme and a
// mission picked by the seed, then runs of floor with hazards, pits, traps, barricades and buildings of
// one-way steps up to a walkway with climbable walls, samples on the walkways, over the pits and on the
// floor, weapons, and the helicopter at the far end. The same seed makes the same level.
struct GeneratedLevel {
    nlohmann::json scene;           // what a scene file would hold, the drawing inline as "rows"
    std::vector<std::string> rows;  // the drawing, top row first
    std::string theme;              // the shared legend it is drawn with
    std::string mission;            // the mission it plays (data/missions/NAME.json)
};

// Throws DataError naming the file and the field of a fault in data/generator.json, the theme's scene or
// the mission.
GeneratedLevel GenerateLevel(const std::filesystem::path& dataDir, std::uint64_t seed);
