/*
 * Checks how SaveLoad carries progress between the GameManager's fields and the settings store.
 * Each test sets one side, makes the call and looks at the other. Saving keeps the higher of two
 * top levels but simply overwrites difficulty and current level, while loading always puts the
 * current level back to 0. The clearing functions are checked against the store's whole contents,
 * so a key wrongly kept or wrongly removed fails the test.
 */
#include "game/save_load.hpp"

#include "game_fixture.hpp"

namespace {

using SaveLoadTest = GameFixture;

TEST_F(SaveLoadTest, FirstStartWithAnEmptyStore) {
    // A level other than 0 shows that Load resets the field and does not just leave it alone.
    gm->level = 4;
    SaveLoad::Load(world);
    EXPECT_EQ(gm->maxLevel, 0);
    EXPECT_EQ(gm->level, 0);
    EXPECT_EQ(gm->currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::easy);
}

struct SaveCase {
    int stored;  // -1: key absent
    int maxLevel;
    int expected;
};

class SaveMaxLevel : public GameFixture, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveMaxLevel, TheStoredHighestLevelNeverGoesDown) {
    const auto p = GetParam();
    // A negative figure leaves the key out, which is not the same as storing 0.
    if (p.stored >= 0) store.SetInt("max_level", p.stored);
    gm->maxLevel = p.maxLevel;
    SaveLoad::Save(world);
    EXPECT_EQ(store.GetInt("max_level"), p.expected);
}

// The result is the larger of the two: 5 stored against 2 gives 5, against 6 gives 6.
INSTANTIATE_TEST_SUITE_P(Table, SaveMaxLevel,
                         ::testing::Values(SaveCase{5, 2, 5}, SaveCase{5, 6, 6}, SaveCase{-1, 3, 3},
                                           SaveCase{4, 4, 4}));

TEST_F(SaveLoadTest, SaveAlwaysOverwritesDifficultyAndCurrentLevel) {
    store.SetInt("difficultLevel", 2);
    store.SetInt("currentLevel", 9);
    gm->currentLevelOfDifficulty = GameManager::LevelsOfDifficulty::easy;
    gm->level = 1;
    SaveLoad::Save(world);
    EXPECT_EQ(store.GetInt("difficultLevel"), 0);
    EXPECT_EQ(store.GetInt("currentLevel"), 1);
}

TEST_F(SaveLoadTest, LoadResetsTheLevelAndTakesAStoredDifficultyUnchecked) {
    // The stored 3 is not read back: the level ends at 0, neither 3 nor the 2 it held before.
    store.SetInt("currentLevel", 3);
    store.SetInt("max_level", 7);
    store.SetInt("difficultLevel", 5);
    gm->level = 2;
    SaveLoad::Load(world);
    EXPECT_EQ(gm->level, 0);
    EXPECT_EQ(gm->maxLevel, 7);
    EXPECT_EQ(static_cast<int>(gm->currentLevelOfDifficulty), 5);
}

TEST_F(SaveLoadTest, SaveLevelWritesTheMarkWithoutSeparatorOrPadding) {
    gm->level = 12;
    SaveLoad::SaveLevel(world);
    EXPECT_EQ(store.GetInt("level12"), 1);
    EXPECT_EQ(store.values().size(), 1u);
}

TEST_F(SaveLoadTest, ClearForNewGameKeepsDifficultyMusicAndMarks) {
    // The twelve keys from 0 to 11 must all go, while level3, which shares their first letters,
    // stays.
    for (int i = 0; i <= 11; ++i)
        store.SetInt("level_persent_" + std::to_string(i), i);
    store.SetInt("max_level", 4);
    store.SetInt("currentLevel", 2);
    store.SetInt("difficultLevel", 2);
    store.SetInt("MusicOn", 0);
    store.SetInt("level3", 1);
    gm->maxLevel = 4;
    gm->level = 2;
    SaveLoad::ClearForNewGame(world);
    EXPECT_EQ(gm->maxLevel, 0);
    EXPECT_EQ(gm->level, 0);
    // The map needs the same std::less<> comparator as the store's own, or the two could not be
    // compared.
    const std::map<std::string, int, std::less<>> left{{"MusicOn", 0}, {"difficultLevel", 2}, {"level3", 1}};
    EXPECT_EQ(store.values(), left);
}

TEST_F(SaveLoadTest, GetMaxLevelReadsZeroWhenAbsent) {
    gm->maxLevel = 6;
    SaveLoad::GetMaxLevel(world);
    EXPECT_EQ(gm->maxLevel, 0);
    // The field follows the store both ways: down from 6 to 0 with no key, then up to 3.
    store.SetInt("max_level", 3);
    SaveLoad::GetMaxLevel(world);
    EXPECT_EQ(gm->maxLevel, 3);
}

TEST_F(SaveLoadTest, DeleteLevelRemovesTheMarksOfLevelsOneToTenOnly) {
    // Marks are laid on both sides of the range, so a loop that starts or ends one level off
    // shows.
    for (int i = 0; i <= 12; ++i)
        store.SetInt("level" + std::to_string(i), 1);
    SaveLoad::DeleteLevel(world);
    const std::map<std::string, int, std::less<>> left{{"level0", 1}, {"level11", 1}, {"level12", 1}};
    EXPECT_EQ(store.values(), left);
}

}  // namespace
