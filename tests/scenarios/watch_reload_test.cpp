// --watch: a saved change of a level's files reloads it with the camera and the soldier where they were;
// a refused save keeps the level that runs and shows the fault's line on screen until a good save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "level_start.hpp"
#include "platform/app/scene_watch.hpp"
#include "platform/core/text.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/text.hpp"
#include "support/data_overlay.hpp"
#include "support/temp_data_dir.hpp"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Rewritten, not changed in place: the shipped data is linked into the folder.
void WriteJson(const fs::path& file, const nlohmann::json& doc) {
    fs::remove(file);
    std::ofstream(file) << doc.dump(1);
}

nlohmann::json& Things(nlohmann::json& map) {
    for (auto& layer : map["layers"])
        if (layer["type"] == "objectgroup") return layer["objects"];
    throw std::runtime_error("no object layer");
}

std::string MessageShown(platform::World& world) {
    platform::GameObject* overlay = world.FindByName("watch_error");
    if (!overlay) return {};
    for (platform::GameObject* band : overlay->transform().children())
        for (platform::GameObject* message : band->transform().children())
            if (auto* t = message->GetComponent<platform::Text>()) return platform::Utf16ToUtf8(t->text);
    return "(no text)";
}

TEST(WatchReload, KeepsTheViewShowsARefusedSaveAndRecoversOnTheNextGoodOne) {
    TempDataDir dir;
    OverlayShippedData(dir, {});
    const fs::path mapFile = dir.path() / "maps" / "3.tmj";
    const nlohmann::json good = ReadJson(mapFile);

    platform::World world(dir.path(), 1);
    platform::SettingsStore store;
    ASSERT_FALSE(test_support::StartLevel(world, store, 3, 0));
    platform::SceneWatch watch(dir.path(), "3", 0.25);
    for (int i = 0; i < 30; ++i)
        world.Step(1.0f / 60.0f);
    EXPECT_FALSE(watch.Changed(1.0));

    // The designer has walked on: the view is far from the start.
    platform::GameObject* soldier = world.FindWithTag("Player");
    platform::Camera* camera = world.FindObjectOfType<platform::Camera>();
    ASSERT_TRUE(soldier && camera);
    soldier->transform().setPosition({40.0f, 1.0f, 0.0f});
    camera->transform().setPosition({41.5f, 2.5f, -10.0f});

    // A good save: a barrel more. Seen once, looked at no more often than the period.
    nlohmann::json edited = good;
    Things(edited).push_back({{"id", 990},
                              {"name", "New barrel"},
                              {"type", "barrel"},
                              {"x", 808},
                              {"y", 304},
                              {"width", 0},
                              {"height", 0},
                              {"point", true},
                              {"rotation", 0},
                              {"visible", true}});
    WriteJson(mapFile, edited);
    EXPECT_FALSE(watch.Changed(1.1));  // too soon after the last look
    EXPECT_TRUE(watch.Changed(1.3));
    EXPECT_FALSE(watch.Changed(1.6));
    ASSERT_FALSE(platform::ReloadWatchedScene(world, "3", "Player"));
    EXPECT_NE(world.FindByName("New barrel"), nullptr);
    soldier = world.FindWithTag("Player");
    camera = world.FindObjectOfType<platform::Camera>();
    EXPECT_FLOAT_EQ(soldier->transform().position().x, 40.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 41.5f);
    EXPECT_EQ(MessageShown(world), "");

    // A broken save: the level that runs stays, the fault's line is on screen.
    nlohmann::json broken = edited;
    Things(broken).back()["type"] = "barel";
    WriteJson(mapFile, broken);
    EXPECT_TRUE(watch.Changed(2.0));
    const auto error = platform::ReloadWatchedScene(world, "3", "Player");
    ASSERT_TRUE(error);
    EXPECT_NE(world.FindByName("New barrel"), nullptr);
    EXPECT_EQ(MessageShown(world), error->what());
    EXPECT_NE(MessageShown(world).find("data/maps/3.tmj: layer 'Things', object 'New barrel' (id 990)"),
              std::string::npos)
        << MessageShown(world);
    for (int i = 0; i < 10; ++i)
        world.Step(1.0f / 60.0f);

    // The next good save recovers: the message goes, the view stays.
    WriteJson(mapFile, good);
    EXPECT_TRUE(watch.Changed(3.0));
    ASSERT_FALSE(platform::ReloadWatchedScene(world, "3", "Player"));
    EXPECT_EQ(world.FindByName("New barrel"), nullptr);
    EXPECT_EQ(MessageShown(world), "");
    EXPECT_FLOAT_EQ(world.FindObjectOfType<platform::Camera>()->transform().position().x, 41.5f);
}

}  // namespace
