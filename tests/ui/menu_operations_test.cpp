/*
 * Tests the menus outside the levels: the main menu and its questions, the difficulty text, the
 * help pages, the level list with its briefing, and the loading screen. Most tests fill the store,
 * start a scene, run some frames so its components start, then call a menu operation and read back
 * the canvases, texts, store and game manager. The order matters: saved values must be in the
 * store before the scene starts, while a level set on the game manager must come after, because
 * its start loads the progress and resets the level.
 */
#include <gtest/gtest.h>

#include "game/game_manager.hpp"
#include "menu_world.hpp"
#include "platform/core/log.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/shipped_levels.hpp"
#include "ui/game_level.hpp"
#include "ui/help_pages.hpp"
#include "ui/level_of_difficulty_menu.hpp"
#include "ui/levels_controller.hpp"
#include "ui/loading_controller.hpp"
#include "ui/main_menu.hpp"

namespace {

std::string Utf8(const platform::GameObject* o) {
    return o ? o->GetComponent<platform::Text>()->utf8() : "<none>";
}
// A missing object counts as not shown, so a false result does not prove that the object exists.
bool Shown(platform::GameObject* o) {
    return o && o->GetComponent<platform::Canvas>()->shown();
}

// The number is cast to the enum without a check, which lets the table hold values outside it.
struct DifficultyText {
    int difficulty;
    const char* text;
};
class DifficultyTextTest : public MenuWorld, public ::testing::WithParamInterface<DifficultyText> {};

TEST_P(DifficultyTextTest, NamesTheCurrentDifficultyOrLeavesTheText) {
    Start("MainMenu");
    auto* menu = Find<LevelOfDifficultyMenu>();
    ASSERT_NE(menu, nullptr);
    // A marker text: where it is still there afterwards, SetText() wrote nothing.
    menu->label->text = u"before";
    GameManager::Of(world).currentLevelOfDifficulty =
        static_cast<GameManager::LevelsOfDifficulty>(GetParam().difficulty);
    menu->SetText();
    EXPECT_EQ(menu->label->utf8(), GetParam().text);
}

// 0 to 2 are the real difficulties; 3 and -1 lie just past either end and must leave the marker in
// place.
INSTANTIATE_TEST_SUITE_P(Menus, DifficultyTextTest,
                         ::testing::Values(DifficultyText{0, "Current level of difficulty: Normal"},
                                           DifficultyText{1, "Current level of difficulty: Hard"},
                                           DifficultyText{2, "Current level of difficulty: Legend"},
                                           DifficultyText{3, "before"}, DifficultyText{-1, "before"}));

// The store is empty, so there is no progress to lose and the question is skipped.
TEST_F(MenuWorld, NewGameWithoutProgressGoesStraightToTheDifficulty) {
    Start("MainMenu");
    Run(0.1);
    Find<MainMenu>()->StartNewGame();
    EXPECT_TRUE(Shown(Object("Difficulty")));
    EXPECT_FALSE(Shown(Object("NewGameQuestion")));
    EXPECT_EQ(Utf8(Object("Current")), "Current level of difficulty: Normal");
}

TEST_F(MenuWorld, NewGameOverProgressAsksThenWipesEverythingButTheDifficultyInMemory) {
    store.SetInt("max_level", 2);
    store.SetInt("difficultLevel", 2);
    store.SetInt("MusicOn", 1);
    store.SetInt("level1", 1);
    Start("MainMenu");
    Run(0.1);
    auto* menu = Find<MainMenu>();
    EXPECT_TRUE(menu->continueButton->interactable);
    menu->StartNewGame();
    EXPECT_TRUE(Shown(Object("NewGameQuestion")));
    EXPECT_FALSE(Shown(Object("Difficulty")));

    menu->NewGameYes();
    // The saved difficulty is wiped as well, yet the game manager still holds it in memory. That
    // is why the text below says Legend (2) and not Normal (0).
    EXPECT_TRUE(store.values().empty());  // the music switch too
    EXPECT_EQ(GameManager::Of(world).maxLevel, 0);
    EXPECT_EQ(GameManager::Of(world).level, 0);
    EXPECT_EQ(GameManager::Of(world).currentLevelOfDifficulty, GameManager::LevelsOfDifficulty::hard);
    EXPECT_TRUE(Shown(Object("Difficulty")));
    EXPECT_EQ(Utf8(Object("Current")), "Current level of difficulty: Legend");
    EXPECT_FALSE(menu->continueButton->interactable);
}

TEST_F(MenuWorld, QuestionsOpenAndCloseAndQuitSavesFirst) {
    Start("MainMenu");
    Run(0.1);
    auto* menu = Find<MainMenu>();
    menu->Exit();
    EXPECT_TRUE(Shown(Object("QuitQuestion")));
    menu->QuitGameNo();
    EXPECT_FALSE(Shown(Object("QuitQuestion")));
    EXPECT_FALSE(world.quitRequested());
    // Differs from the starting difficulty and is set in memory only, so the 1 found in the store
    // must come from the save. The fallback of -1 would show that nothing was written.
    GameManager::Of(world).currentLevelOfDifficulty = GameManager::LevelsOfDifficulty::medium;
    menu->QuitGameYes();
    EXPECT_TRUE(world.quitRequested());
    EXPECT_EQ(store.GetInt("difficultLevel", -1), 1);
}

TEST_F(MenuWorld, HelpAndContinueLoadTheirScenes) {
    Start("MainMenu");
    Find<MainMenu>()->Help();
    // A load takes effect in a later frame, so the next scene's menu can be looked up only after
    // this.
    Run(0.05);
    EXPECT_EQ(world.sceneName(), "help");
    Find<BaseMenu>()->ExitMainMenu();
    Run(0.05);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    Find<MainMenu>()->Continue();
    Run(0.05);
    EXPECT_EQ(world.sceneName(), "Levels");
}

// The help is pages, one shown at a time, each with a heading, a picture and words; Next and Previous
// turn them and wrap round, by clicks or by keys alone (the focus starts on Next).
TEST_F(MenuWorld, HelpTurnsItsPagesOneAtATime) {
    // Two full presses of Return, at 0.2 s and 0.4 s. The checks on page 0 are made at 0.1 s,
    // before the first, and those on page 2 at 0.6 s, after both.
    Start("help", "0.2 down enter\n0.25 up enter\n0.4 down enter\n0.45 up enter\n");
    Run(0.1);
    auto* pages = Find<HelpPages>();
    ASSERT_NE(pages, nullptr);
    const int count = static_cast<int>(pages->pages.size());
    ASSERT_GE(count, 5) << "what to do, the counters, the briefing and three devices";
    const auto shownPages = [&] {
        int shown = 0;
        for (const auto& page : pages->pages)
            shown += page->activeInHierarchy();
        return shown;
    };
    for (const auto& page : pages->pages) {
        std::vector<std::string> parts;
        for (const platform::GameObject* child : page->transform().children())
            parts.push_back(child->name());
        EXPECT_EQ(parts, (std::vector<std::string>{"Heading", "Picture", "Words"})) << page->name();
    }
    EXPECT_EQ(shownPages(), 1);
    EXPECT_EQ(pages->page(), 0);
    Run(0.5);
    EXPECT_EQ(pages->page(), 2) << "Return twice on Next";
    EXPECT_EQ(shownPages(), 1);
    // From page 2 the three calls lead to 1, to 0 and round to the last page, which is 5 if there
    // are six.
    pages->Previous();
    pages->Previous();
    pages->Previous();
    EXPECT_EQ(pages->page(), count - 1) << "back past the first page to the last";
    pages->Next();
    EXPECT_EQ(pages->page(), 0);
    EXPECT_TRUE(pages->pages[0]->activeInHierarchy());
}

// A locked level says what opens it, and nothing else happens: no briefing, no level chosen.
TEST_F(MenuWorld, ALockedLevelSaysWhatOpensIt) {
    // Opens levels 1 and 2, so level 4 is locked, and the last one too as long as the game has
    // more than two.
    store.SetInt("max_level", 1);
    Start("MainMenu");
    Run(0.05);
    world.LoadScene("Levels");
    Run(0.1);
    // Level 4 and the last level are copies of level 1's button made when the list opens: each says its own.
    const int last = test_support::ShippedLevelCount();
    // With twelve shipped levels the second note reads "Level 12 opens when you win level 11".
    const struct {
        int number;
        std::string note;
    } cases[] = {
        {4, "Level 4 opens when you win level 3"},
        {last, "Level " + std::to_string(last) + " opens when you win level " + std::to_string(last - 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        platform::GameObject* button = Object("Level" + std::to_string(c.number) + "Button");
        ASSERT_NE(button, nullptr);
        // The click goes through the interface, not straight to GameLevel, because a locked button
        // must still take clicks to be able to show its note.
        ASSERT_TRUE(platform::UiSystem::Of(world).Click(*button));
        Run(0.05);
        const GameLevel* locked = button->GetComponent<GameLevel>();
        ASSERT_NE(locked->lockedLabel.get(), nullptr);
        EXPECT_EQ(locked->lockedLabel->utf8(), c.note);
        EXPECT_FALSE(Object("Briefing")->GetComponent<platform::Canvas>()->shown());
        EXPECT_EQ(GameManager::Of(world).level, 0);
    }
}

TEST_F(MenuWorld, AMainMenuOutsideTheMainMenuSceneLeavesContinueAlone) {
    store.SetInt("max_level", 1);
    Start("Story");
    platform::GameObject* holder = world.CreateObject("stray menu");
    auto* button = world.CreateObject("stray continue")->AddComponent<platform::Button>();
    // Saved progress would make the main menu's own Continue button usable, so a button that stays
    // off shows that this one was left alone.
    button->interactable = false;
    auto* menu = holder->AddComponent<MainMenu>();
    menu->continueButton = button;
    // Any value but 0 would do: its return to 0 is the sign that the progress was loaded.
    GameManager::Of(world).level = 3;
    Run(0.05);
    EXPECT_EQ(GameManager::Of(world).level, 0);  // progress was loaded
    EXPECT_FALSE(button->interactable);
}

struct LoadingCase {
    int level;
    std::string scene;
};
class LoadingTest : public MenuWorld, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingTest, WaitsItsDelayThenAsksForTheLevelOrTheFinish) {
    platform::LogCapture log;
    Start("Loading");
    Run(0.05);  // the game manager's start loads the progress (and resets the level)
    GameManager::Of(world).level = GetParam().level;
    // Brings the time to 1.9 s, still on the loading screen. The next 0.2 s end at 2.1 s, so the
    // delay has to run out between the two.
    Run(1.85);
    EXPECT_EQ(world.sceneName(), "Loading");
    Run(0.2);
    const auto scenes = Events("scene_loaded", "scene");
    // A level with no scene in the data leaves another scene as the last one loaded. The error of
    // the refused load must then name the right file.
    if (scenes.back() != GetParam().scene) {
        ASSERT_TRUE(world.lastLoadError().has_value());
        EXPECT_NE(std::string(world.lastLoadError()->what()).find(std::string("scenes/") + GetParam().scene),
                  std::string::npos);
    }
}

// The shipped game's first and last levels, and past the last one the end (the count read from its data).
INSTANTIATE_TEST_SUITE_P(Menus, LoadingTest,
                         ::testing::Values(LoadingCase{0, "0"},
                                           LoadingCase{test_support::ShippedLevelCount() - 1,
                                                       std::to_string(test_support::ShippedLevelCount() - 1)},
                                           LoadingCase{test_support::ShippedLevelCount(), "Finish"}));

class LevelsTest : public MenuWorld {
  protected:
    // `n` counts from 1, as the button names do, while the game manager's level counts from 0:
    // button 2 selects level 1.
    GameLevel* Level(int n) {
        return Object("Level" + std::to_string(n) + "Button")->GetComponent<GameLevel>();
    }
    // Returns the sprite pointer itself, so a test can check that the very same picture came back.
    const platform::Sprite* PictureOf(const char* group) {
        return Object(std::string(group) + " picture")->GetComponent<platform::Image>()->sprite;
    }
};

TEST_F(LevelsTest, OpensTheLevelsUpToTheHighestUnlockedOne) {
    // The stored value is the index of the highest open level, counted from 0: 2 opens buttons 1
    // to 3, and button 4 is the first locked one.
    store.SetInt("max_level", 2);
    Start("Levels");
    Run(0.05);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Level(n)->levelIsOpen, n <= 3) << n;
        EXPECT_EQ(Utf8(Object("Level" + std::to_string(n) + "Button label")), "Level " + std::to_string(n));
        EXPECT_EQ(Level(n)->GetComponent<platform::Image>()->sprite->name,
                  n <= 3 ? "level_open" : "level_locked");
    }
}

TEST_F(LevelsTest, ALockedLevelDoesNothing) {
    Start("Levels");
    Run(0.05);
    EXPECT_TRUE(Level(1)->levelIsOpen);
    EXPECT_FALSE(Level(2)->levelIsOpen);
    // Called directly, without a click, so it is GameLevel that has to refuse and not the button.
    Level(2)->StartLevel();
    EXPECT_EQ(GameManager::Of(world).level, 0);
    EXPECT_TRUE(Shown(Object("LevelList")));
    EXPECT_FALSE(Shown(Object("Briefing")));
}

TEST_F(LevelsTest, TheBriefingShowsGoalsAndDropsAndGreysOnlyWeaponsTheLevelLacks) {
    // Opens the first four buttons, since StartLevel() does nothing on a locked level and this
    // test needs levels 2 and 3.
    store.SetInt("max_level", 3);
    Start("Levels");
    Run(0.05);
    // Taken before a briefing can grey it, for the comparison at the end.
    const platform::Sprite* rifle = PictureOf("Rifle drops");

    Level(2)->StartLevel();  // rifle none, shotgun 2 drops of 10
    EXPECT_EQ(GameManager::Of(world).level, 1);
    EXPECT_TRUE(Shown(Object("Briefing")));
    EXPECT_FALSE(Shown(Object("LevelList")));
    EXPECT_EQ(Utf8(Object("Rifle drops count")), "X");
    EXPECT_EQ(PictureOf("Rifle drops")->name, "brief_rifle_gray");
    EXPECT_EQ(Utf8(Object("Shotgun drops count")), "2 x 10");
    EXPECT_EQ(PictureOf("Shotgun drops")->name, "brief_shotgun");

    // The same briefing is used again for level 3, so the grey picture and the "X" left by level 2
    // have to be replaced.
    Find<LevelsController>()->CloseCanvas();
    EXPECT_TRUE(Shown(Object("LevelList")));
    Level(3)->StartLevel();  // both weapons: the rifle's own picture is back
    EXPECT_EQ(Utf8(Object("Rifle drops count")), "2 x 30");
    EXPECT_EQ(PictureOf("Rifle drops"), rifle);
    EXPECT_NE(Utf8(Object("Kill count")), "");
}

TEST_F(LevelsTest, EnteredWithALevelSelectedItOpensThatBriefing) {
    Start("MainMenu");
    Run(0.05);
    // Set after the game manager has started and before the list loads, so the list finds a level
    // already chosen. Index 2 is button 3, hence the same "2 x 30" as in the test above.
    GameManager::Of(world).level = 2;
    world.LoadScene("Levels");
    Run(0.05);
    EXPECT_TRUE(Shown(Object("Briefing")));
    EXPECT_EQ(Utf8(Object("Rifle drops count")), "2 x 30");
}

TEST_F(LevelsTest, ALevelOutsideTheMissionListHasNoBriefingAndNothingBreaks) {
    platform::LogCapture log;
    Start("MainMenu");
    Run(0.05);
    GameManager::Of(world).level = 40;
    world.LoadScene("Levels");
    Run(0.05);
    // The missing mission is left null and reported, and the scene goes on running.
    EXPECT_EQ(Find<LevelsController>()->currentMission, nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::error, "no mission for level 40"));
}

TEST_F(LevelsTest, StartMissionLoadsTheLoadingScreen) {
    Start("Levels");
    Find<LevelsController>()->StartMission();
    Run(0.05);
    EXPECT_EQ(world.sceneName(), "Loading");
}

}  // namespace

namespace {

// Lookups by type that the scene cannot satisfy are skipped with one error line each.
TEST_F(MenuWorld, ALevelButtonWithoutALevelListOnlyReportsIt) {
    // Captures from before the scene starts, so the error is caught whether it is logged when the
    // component starts or when StartLevel() is called.
    platform::LogCapture log;
    Start("Story");
    Run(0.05);
    // The Story scene has no level list, so the button's lookup finds nothing. The object's name
    // matters, as the expected error line quotes it.
    auto* level = world.CreateObject("stray level")->AddComponent<GameLevel>();
    Run(0.05);
    level->StartLevel();
    EXPECT_EQ(GameManager::Of(world).level, 0);
    EXPECT_TRUE(log.contains(platform::LogLevel::error,
                             "GameLevel on 'stray level': no LevelsController in the scene"));
    EXPECT_EQ(world.sceneName(), "Story");
}

}  // namespace
