#pragma once
// How many levels the shipped game holds, read from its data (the game manager's missionList in
// data/templates/Persistent.json), so that a test over every level follows a level added to the game.
#include <fstream>

#include <nlohmann/json.hpp>

namespace test_support {

inline int ShippedLevelCount() {
    std::ifstream in(std::string(EVAC_SOURCE_DATA_DIR) + "/templates/Persistent.json");
    const nlohmann::json persistent = nlohmann::json::parse(in, nullptr, false);
    if (!persistent.is_object()) return 0;
    for (const auto& child : persistent["object"]["children"])
        for (const auto& component : child.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "GameManager")
                return static_cast<int>(component.value("missionList", nlohmann::json::array()).size());
    return 0;
}

}  // namespace test_support
