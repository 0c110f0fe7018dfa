#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_flow.hpp"

namespace {

class MainMenuVisits : public ::testing::TestWithParam<const char*> {};

// Every visit of the main menu, and of each level, makes the game-wide objects again and the copies
// remove themselves; none may leave anything behind, so going back and forth between the menu and another
// scene ten times keeps the number of objects at the menu flat.
TEST_P(MainMenuVisits, LeaveTheNumberOfObjectsFlat) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("MainMenu");
    std::vector<std::size_t> counts;
    for (int visit = 0; visit < 10; ++visit) {
        if (visit > 0) {
            ASSERT_FALSE(game.world.LoadSceneNow(GetParam()));
            game.RunTo(game.world.time().unscaledTime + 0.1);
            ASSERT_FALSE(game.world.LoadSceneNow("MainMenu"));
        }
        game.RunTo(game.world.time().unscaledTime + 0.1);
        counts.push_back(game.world.objectCount());
    }
    // From the second visit on, the copy's emptied parent is there until the next load, and no longer.
    EXPECT_EQ(counts[1], counts[0] + 1);
    EXPECT_EQ(std::vector<std::size_t>(counts.begin() + 1, counts.end()),
              std::vector<std::size_t>(9, counts[1]));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MainMenuVisits, ::testing::Values("Story", "0"),
                         [](const auto& info) { return std::string("Via") + info.param; });

}  // namespace
