#include <gtest/gtest.h>

#include <vector>

#include "game_flow.hpp"

namespace {

// Every visit of the main menu makes the game-wide objects again and the copies remove themselves; none
// may leave anything behind, so going back and forth between the menu and the story ten times keeps the
// number of objects flat.
TEST(MainMenuVisits, LeaveTheNumberOfObjectsFlat) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("MainMenu");
    std::vector<std::size_t> counts;
    for (int visit = 0; visit < 10; ++visit) {
        if (visit > 0) {
            ASSERT_FALSE(game.world.LoadSceneNow("Story"));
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

}  // namespace
