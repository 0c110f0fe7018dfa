// The level list lays out a button for each level the game manager holds, however many: the shipped
// twelve as two rows of six, and a thirteenth added without generating anything again.
#include "ui/level_list_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/game_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenarios/game_flow.hpp"
#include "support/shipped_levels.hpp"
#include "ui/game_level.hpp"
#include "ui/level_list_focus.hpp"

namespace {

struct Placed {
    float x, y, half;  // centre and half size, reference pixels
};

std::vector<Placed> LevelList(int levels) {
    platform::SettingsStore store;
    store.SetInt("max_level", 2);
    GameFlow game(store);
    game.Start("MainMenu", "0.3 click ContinueButton\n");
    GameManager::Of(game.world).levelCount = levels - 1;
    game.RunTo(1.0);
    EXPECT_EQ(game.world.sceneName(), "Levels");
    const auto* focus = game.world.FindObjectOfType<LevelListFocus>(true);
    EXPECT_NE(focus, nullptr);
    if (focus) {
        EXPECT_EQ(focus->levels.size(), static_cast<std::size_t>(levels));
    }
    std::vector<Placed> placed;
    for (int i = 1; i <= levels + 1; ++i) {
        platform::GameObject* button = game.world.FindByName("Level" + std::to_string(i) + "Button");
        if (i > levels) {
            EXPECT_EQ(button, nullptr) << "a button past the last level";
            break;
        }
        EXPECT_NE(button, nullptr) << i;
        if (!button) continue;
        const GameLevel* level = button->GetComponent<GameLevel>();
        EXPECT_EQ(level->indexOfLevel, i - 1);
        EXPECT_EQ(level->levelIsOpen, i - 1 <= 2) << i;
        const auto* rect = button->GetComponent<platform::RectTransform>();
        placed.push_back(
            {rect->anchoredPosition.x, rect->anchoredPosition.y, 94.0f * button->transform().localScale().x});
    }
    return placed;
}

// On the screen (1280 by 720, the heading's 170 pixels and the back button's 110 kept free), and apart.
void ExpectLaidOut(const std::vector<Placed>& placed) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        EXPECT_LE(std::fabs(a.x) + a.half, 640.0f) << i;
        EXPECT_LE(a.y + a.half, 360.0f - 160.0f) << i;
        EXPECT_GE(a.y - a.half, -360.0f + 100.0f) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(std::fabs(a.x - placed[j].x) >= a.half * 2.0f - 1.0f ||
                        std::fabs(a.y - placed[j].y) >= a.half * 2.0f - 1.0f)
                << "buttons " << j + 1 << " and " << i + 1 << " overlap";
    }
}

TEST(LevelListLayout, ShowsEveryLevelTheGameManagerHolds) {
    for (const int levels : {test_support::ShippedLevelCount(), 4, 13, 20}) {
        SCOPED_TRACE(levels);
        ExpectLaidOut(LevelList(levels));
    }
}

}  // namespace
