// The shipped missions against the weapons they arm the soldier with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// A reserve above the weapon's limit is not his to keep: the first pickup clamps it down to the limit, so
// taking ammunition would cost him rounds.
TEST(ShippedMissions, StartNoWeaponsReserveAboveItsLimit) {
    const std::filesystem::path data = EVAC_SOURCE_DATA_DIR;
    const struct {
        const char* field;
        const char* type;
    } weapons[] = {{"InitPistolBulletInReserve", "pistol"},
                   {"InitShotgunBulletInReserve", "shotgun"},
                   {"InitRifleBulletInReserve", "rifle"}};
    int missions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "missions")) {
        if (entry.path().extension() != ".json") continue;
        ++missions;
        const nlohmann::json mission = Read(entry.path());
        for (const auto& w : weapons) {
            const int limit =
                Read(data / "player_types" / (std::string(w.type) + ".json")).at("maxBulletsInReserve");
            EXPECT_LE(mission.value(w.field, 0), limit) << entry.path().filename() << " " << w.field;
        }
    }
    EXPECT_GE(missions, 12);
}

}  // namespace
