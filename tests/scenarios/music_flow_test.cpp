#include <gtest/gtest.h>

#include "audio/menu_sound_manager.hpp"
#include "audio/music_switch.hpp"
#include "game/scene_controller.hpp"
#include "game_flow.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/text.hpp"

namespace {

using Names = std::vector<std::string>;

// "clip action" of every music event, in order.
Names Music(GameFlow& game) {
    const Names clips = game.Events("music", "clip");
    const Names actions = game.Events("music", "action");
    Names out;
    for (std::size_t i = 0; i < clips.size(); ++i)
        out.push_back(clips[i] + " " + actions[i]);
    return out;
}

// The menu theme plays through the menus without a restart (to the Story and back, to the level list
// and back), stops for the loading screen; the level music plays in the level and stops when it ends.
TEST(MusicFlow, TheMenuThemeRunsOnThroughTheMenusAndTheLevelHasItsOwn) {
    platform::SettingsStore store;
    GameFlow game(store);
    game.Start("MainMenu",
               "0.5 click NewGameButton\n1.0 click NormalButton\n"  // to the Story
               "1.5 click StoryNoButton\n"                          // back to the main menu
               "2.0 click NewGameButton\n2.5 click NormalButton\n3.0 click StoryYesButton\n"
               "3.5 click LevelsBackButton\n"  // the level list back to the main menu
               "4.0 click NewGameButton\n4.5 click NormalButton\n"
               "5.0 click StoryYesButton\n5.5 click Level1Button\n6.0 click StartMissionButton\n"
               "12.0 down escape\n12.1 up escape\n12.5 click Menu\n");
    game.RunTo(5.9);
    EXPECT_EQ(Music(game), (Names{"menu_music start"})) << "one start however often the menus change";
    game.RunTo(11.0);
    EXPECT_EQ(game.world.sceneName(), "0");
    EXPECT_EQ(Music(game), (Names{"menu_music start", "menu_music stop", "level_music start"}));
    game.RunTo(13.5);
    EXPECT_EQ(game.world.sceneName(), "MainMenu");
    EXPECT_EQ(Music(game), (Names{"menu_music start", "menu_music stop", "level_music start",
                                  "level_music stop", "menu_music start"}));
}

// The briefing reached from a won level's "Next level" has the menu theme again, and so do the help
// pages: it plays on from the main menu into them and back.
TEST(MusicFlow, EveryBriefingAndTheHelpHaveTheTheme) {
    platform::SettingsStore store;
    {
        GameFlow game(store);
        game.Start("0", "3.0 click Next\n");
        game.RunTo(2.0);
        SceneController::Of(game.world).LevelIsWon();
        game.RunTo(4.0);
        ASSERT_TRUE(game.Shown("Briefing"));
        EXPECT_EQ(Music(game), (Names{"level_music start", "level_music stop", "menu_music start"}));
    }
    GameFlow game(store);
    game.Start("MainMenu", "0.5 click HelpButton\n1.5 click HelpBackButton\n");
    game.RunTo(1.0);
    EXPECT_EQ(game.world.sceneName(), "help");
    game.RunTo(2.0);
    EXPECT_EQ(game.world.sceneName(), "MainMenu");
    EXPECT_EQ(Music(game), (Names{"menu_music start"})) << "one start, no stop, through the help and back";
}

// The switch flipped in a level stops its music and is kept as "MusicOn"; the next level starts silent,
// and switched back on it plays again.
TEST(MusicFlow, TheMusicSwitchIsKeptInTheStore) {
    platform::SettingsStore store;
    {
        GameFlow game(store);
        game.Start("0");
        game.RunTo(0.5);
        auto* music = game.world.FindObjectOfType<MusicSwitch>();
        ASSERT_NE(music, nullptr) << "the level has its music switch";
        music->Toggle();
        game.RunTo(1.0);
        EXPECT_EQ(store.GetInt("MusicOn"), 0);
        EXPECT_EQ(Music(game), (Names{"level_music start", "level_music stop"}));
    }
    GameFlow again(store);
    again.Start("0");
    again.RunTo(0.5);
    EXPECT_TRUE(Music(again).empty()) << "switched off stays off";
    again.world.FindObjectOfType<MusicSwitch>()->Toggle();
    again.RunTo(1.0);
    EXPECT_EQ(store.GetInt("MusicOn"), 1);
    EXPECT_EQ(Music(again), (Names{"level_music start"}));
}

// The settings screen's music switch, by clicks: in a level it stops and restarts the level's music, in
// the main menu it silences the theme; each change is kept as "MusicOn" and shown on the switch.
TEST(MusicFlow, TheSettingsScreensSwitchStopsTheMusicWhereverItIsOpened) {
    platform::SettingsStore store;
    {
        GameFlow game(store);
        game.Start("0", "1.0 down p\n1.1 up p\n1.5 click Settings\n2.0 click MusicSwitchButton\n");
        game.RunTo(2.5);
        EXPECT_EQ(store.GetInt("MusicOn"), 0);
        EXPECT_EQ(Music(game), (Names{"level_music start", "level_music stop"}));
        EXPECT_EQ(game.world.FindByName("MusicSwitchButton label")->GetComponent<platform::Text>()->text,
                  u"Off");
    }
    GameFlow menu(store);
    menu.Start("MainMenu", "0.5 click SettingsButton\n1.0 click MusicSwitchButton\n");
    menu.RunTo(0.8);
    EXPECT_EQ(menu.world.FindByName("MusicSwitchButton label")->GetComponent<platform::Text>()->text, u"Off");
    auto* theme = MenuSoundManager::Of(menu.world).musicSource.get();
    ASSERT_NE(theme, nullptr);
    EXPECT_TRUE(theme->mute) << "stored off, the theme starts silent";
    menu.RunTo(1.5);
    EXPECT_EQ(store.GetInt("MusicOn"), 1);
    EXPECT_FALSE(theme->mute);
    EXPECT_EQ(menu.world.FindByName("MusicSwitchButton label")->GetComponent<platform::Text>()->text, u"On");
}

}  // namespace
