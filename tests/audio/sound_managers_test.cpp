/*
 * Checks the level's and the menu's sound managers, the music switch and a character's own sound
 * manager against an in-memory settings store. Two records are read: the recorder tells which
 * clips were started or are sounding, and the world's trace tells when music started or stopped.
 * The tests step a frame after changing music and before reading the trace. The character tests
 * extend the same fixture with two more sources, one for the voice and one for the effects.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/character_sound_manager.hpp"
#include "audio/menu_sound_manager.hpp"
#include "audio/music_switch.hpp"
#include "game/resources_controller.hpp"
#include "game/sound_manager.hpp"
#include "platform/app/standard_systems.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/template.hpp"
#include "platform/core/world.hpp"
#include "platform/scenes/template_library.hpp"
#include "platform/store/settings_store.hpp"
#include "support/audio_recorder.hpp"
#include "support/frames.hpp"

namespace {

using Music = std::pair<std::string, std::string>;  // clip, action

// The persistent objects from the shipped template, a store in memory, the trace and a recorder of what
// is sounded.
class SoundManagers : public ::testing::Test {
  protected:
    // The store, the trace and the recorder are in place before the persistent objects are made,
    // so nothing those objects read, log or play while being set up is missed. The closing frame
    // lets them start before a test body runs.
    SoundManagers() {
        world.setStore(&store);
        platform::InstallStandardSystems(world);
        world.trace().Capture();
        heard = RecordingAudio::On(world);
        world.Instantiate(platform::Template{world.templates().Get("Persistent"), "Persistent"}, {});
        Frame();
    }
    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    SoundManager& sound() { return SoundManager::Of(world); }
    MenuSoundManager& menu() { return MenuSoundManager::Of(world); }
    platform::AudioSource& levelMusic() { return *sound().musicSource; }
    platform::AudioSource& menuMusic() { return *menu().musicSource; }
    // Returns the music events added since the last call. The mark moves past all captured lines,
    // also those of other events, so every event is reported once and each expectation lists only
    // what happened since the one before.
    std::vector<Music> MusicEvents() {
        std::vector<Music> out;
        const auto& lines = world.trace().captured();
        for (std::size_t i = seen_; i < lines.size(); ++i)
            if (lines[i]["event"] == "music") out.emplace_back(lines[i]["clip"], lines[i]["action"]);
        seen_ = lines.size();
        return out;
    }
    // Clips are compared by pointer in the tests, which relies on the same name giving the same
    // asset each time.
    const platform::AudioClip* Clip(const char* name) {
        return world.assets().Get<platform::AudioClip>(name);
    }

    // Declared before the world, which is given its address: members are destroyed in reverse
    // order, so the store outlives the world.
    platform::SettingsStore store;
    platform::World world{EVAC_SOURCE_DATA_DIR, 5};
    std::shared_ptr<AudioRecord> heard;

  private:
    std::size_t seen_ = 0;
};

TEST_F(SoundManagers, TheShippedPersistentObjectsCarryBothSingletonsWithTheirSources) {
    ASSERT_NE(SoundManager::Registered(world), nullptr);
    ASSERT_NE(MenuSoundManager::Registered(world), nullptr);
    for (const auto* source : {sound().efxSource.get(), sound().musicSource.get(), sound().effectSource.get(),
                               menu().efxSource.get(), menu().musicSource.get()})
        EXPECT_NE(source, nullptr);
    EXPECT_EQ(levelMusic().clip, Clip("level_music"));
    EXPECT_EQ(menu().themeSound, Clip("menu_music"));
    EXPECT_EQ(menu().menuSound, Clip("menu_click"));
    EXPECT_FALSE(sound().MusicOn()) << "off in memory until loaded";
    EXPECT_FALSE(levelMusic().isPlaying());
    EXPECT_FALSE(menuMusic().isPlaying());
}

TEST_F(SoundManagers, LoadSettingsReadsTheStoredSwitchAndStartsOrStopsTheLevelMusic) {
    // A missing value counts as on, and of the stored numbers only 1 does: 2 and -1 turn the music
    // off just as 0 does.
    const struct {
        std::optional<int> stored;
        bool on;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Clearing the store keeps the previous case's value from leaking into this one. The music
        // is started by hand so that an off case has something to stop: with 0 stored, isPlaying
        // must go from true to false.
        store.DeleteAll();
        levelMusic().Play();
        if (c.stored) store.SetInt("MusicOn", *c.stored);
        sound().LoadSettings();
        EXPECT_EQ(sound().MusicOn(), c.on);
        EXPECT_EQ(levelMusic().isPlaying(), c.on);
    }
}

TEST_F(SoundManagers, SaveSettingsStoresTheSwitchAsOneOrZero) {
    sound().MusicOn(false);
    sound().SaveSettings();
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(store.GetInt("MusicOn", -1), 0);
    sound().MusicOn(true);
    sound().SaveSettings();
    EXPECT_EQ(store.GetInt("MusicOn", -1), 1);
    EXPECT_FALSE(levelMusic().isPlaying()) << "saving does not touch the music";
}

TEST_F(SoundManagers, OneShotsOverlapOnTheEffectSourceAndASingleReplacesItsClip) {
    sound().PlayOneShot(Clip("player_hurt"));
    sound().PlayOneShot(Clip("zombie_attack_1"));
    EXPECT_EQ(heard->Sounding("player_hurt"), 1);
    EXPECT_EQ(heard->Sounding("zombie_attack_1"), 1);
    // A single takes over the source's clip, so the second one ends the first, while one-shots
    // sound beside it and are not cut off.
    sound().PlaySingle(Clip("win"));
    sound().PlaySingle(Clip("lose"));
    EXPECT_EQ(heard->Sounding("win"), 0) << "the single replaced";
    EXPECT_EQ(heard->Sounding("lose"), 1);
    EXPECT_EQ(heard->Sounding("player_hurt"), 1) << "one-shots go on";
    sound().PlayOneShot(nullptr);  // a missing clip plays nothing
}

TEST_F(SoundManagers, AGrenadeBouncingWhileItsLastImpactSoundsMakesNoNewSound) {
    // The clip is set by hand because the grenade sound is looked up in the ResourcesController
    // and is not passed in.
    ResourcesController::Of(world).grenadeImpact = Clip("grenade_impact");
    sound().PlayGrenadeImpact();
    sound().PlayGrenadeImpact();
    ASSERT_EQ(heard->Starts("grenade_impact"), 1);
    // The volume may differ from one impact to the next, so only its range of 0.3 to 0.7 is
    // checked.
    const float volume = heard->voices.back().volume;
    EXPECT_GE(volume, 0.3f);
    EXPECT_LE(volume, 0.7f);
    // Turns the clip's length into frames at 60 a second. The cast drops a fraction of a frame,
    // and the two extra frames make up for it: a clip of 0.51 s gives 30.6, cut to 30, so 32
    // frames are stepped.
    Frame(static_cast<int>(Clip("grenade_impact")->length * 60.0f) + 2);
    sound().PlayGrenadeImpact();
    EXPECT_EQ(heard->Starts("grenade_impact"), 2);
}

TEST_F(SoundManagers, TheMenuClickAndTheThemeGoThroughTheMenuManager) {
    menu().PlayClick();
    EXPECT_EQ(heard->Sounding("menu_click"), 1);
    // With the clip cleared, PlayTheme has to put the theme on the source itself for the check
    // below to pass.
    menuMusic().clip = nullptr;
    menu().PlayTheme();
    Frame();
    EXPECT_EQ(menuMusic().clip, Clip("menu_music"));
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"menu_music", "start"}}));
    menu().StopMusic();
    Frame();
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"menu_music", "stop"}}));
}

TEST_F(SoundManagers, AClipReplacingAnotherOnAMusicSourceIsTracedAsAStopThenAStart) {
    levelMusic().Play();
    Frame();
    // The clip is swapped and played within one frame, without a stop in between. The trace must
    // still close the old clip before it opens the new one. Pausing is reported as a stop too.
    levelMusic().clip = Clip("menu_music");
    levelMusic().Play();
    Frame();
    levelMusic().Pause();
    Frame();
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"level_music", "start"},
                                                 {"level_music", "stop"},
                                                 {"menu_music", "start"},
                                                 {"menu_music", "stop"}}));
}

TEST_F(SoundManagers, ASecondCopyInALaterSceneRemovesItselfAndTheMusicGoesOn) {
    // The addresses are kept to show that the first managers survive the scene load and not merely
    // some manager of the same type.
    SoundManager* first = &sound();
    MenuSoundManager* firstMenu = &menu();
    menu().PlayTheme();
    Frame();
    const auto error = world.LoadSceneNow("MainMenu");  // brings its own copy of the persistent objects
    ASSERT_FALSE(error) << error->what();
    // Gives the copy brought by the new scene time to remove itself before the managers are
    // counted.
    Frame(2);
    EXPECT_EQ(&sound(), first);
    EXPECT_EQ(&menu(), firstMenu);
    std::vector<SoundManager*> all;
    world.FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_TRUE(menuMusic().isPlaying());
    MusicEvents();
    // The recorder has counted since the fixture was built, so 1 is the start made by PlayTheme
    // above.
    EXPECT_EQ(heard->Starts("menu_music"), 1) << "never restarted by the load";
}

TEST_F(SoundManagers, ALevelsMusicSwitchPlaysTheLevelMusicAndTogglingIsStoredAndHeard) {
    platform::GameObject* level = world.CreateObject("Sound");
    auto* toggle = level->AddComponent<MusicSwitch>();
    // Set before the first frame, so that the switch already has it when it starts.
    toggle->startsLevelMusic = true;
    Frame(2);
    EXPECT_TRUE(sound().MusicOn()) << "nothing stored: on";
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"level_music", "start"}}));

    // The first toggle turns the music from on to off and stores 0; the second one below reverses
    // both. Each also carries over to the menu music, as a mute.
    toggle->Toggle();
    Frame();
    EXPECT_EQ(store.GetInt("MusicOn", -1), 0);
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"level_music", "stop"}}));
    EXPECT_TRUE(menuMusic().mute) << "the menu music follows the switch";

    toggle->Toggle();
    Frame();
    EXPECT_EQ(store.GetInt("MusicOn", -1), 1);
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"level_music", "start"}}));
    EXPECT_FALSE(menuMusic().mute);

    world.Destroy(level);  // the level ends (its hooks run at the end of the frame)
    Frame(2);
    EXPECT_EQ(MusicEvents(), (std::vector<Music>{{"level_music", "stop"}}));
}

TEST_F(SoundManagers, AMenuSwitchReadsTheStoreWithoutStartingTheLevelMusic) {
    // Stored before the switch exists, so its first read finds 0. The menu theme then plays but is
    // muted: the switch silences it without stopping it, whereas the level music is not started at
    // all.
    store.SetInt("MusicOn", 0);
    world.CreateObject("Switch")->AddComponent<MusicSwitch>();
    menu().PlayTheme();
    Frame(2);
    EXPECT_FALSE(sound().MusicOn());
    EXPECT_FALSE(levelMusic().isPlaying());
    EXPECT_TRUE(menuMusic().isPlaying());
    EXPECT_TRUE(menuMusic().mute);
}

// A character's own sources: its voice and its effects.
class CharacterSounds : public SoundManagers {
  protected:
    // Both sources have playOnAwake off, so that they are silent until a test plays something.
    // Only the effect source is assigned by hand; the voice is left for the manager to find on its
    // own object, which the first test checks.
    CharacterSounds() {
        platform::GameObject* o = world.CreateObject("character");
        voice = o->AddComponent<platform::AudioSource>();
        voice->playOnAwake = false;
        platform::GameObject* feet = world.CreateObject("feet", &o->transform());
        steps = feet->AddComponent<platform::AudioSource>();
        steps->playOnAwake = false;
        character = o->AddComponent<CharacterSoundManager>();
        character->characterEffectSource = steps;
    }
    platform::AudioSource* voice = nullptr;
    platform::AudioSource* steps = nullptr;
    CharacterSoundManager* character = nullptr;
};

TEST_F(CharacterSounds, TheVoiceIsTheSourceOnItsOwnObject) {
    EXPECT_EQ(character->characterSource.get(), voice);
    // Without a volume a single is played over what already sounds, so both clips are heard at
    // once. With a volume it replaces the clip, as the loop test shows.
    character->PlaySingle(Clip("jump"));
    character->PlaySingle(Clip("reload"));
    EXPECT_EQ(heard->Sounding("jump") + heard->Sounding("reload"), 2) << "once each, overlapping";
    EXPECT_TRUE(character->IsPlaying());
    EXPECT_FALSE(character->IsEffectPlaying());
    character->PlayEffect(Clip("step"));
    EXPECT_TRUE(steps->isPlaying());
    character->Stop();
    EXPECT_FALSE(character->IsPlaying());
    EXPECT_TRUE(character->IsEffectPlaying()) << "stopping the voice leaves the effects alone";
}

TEST_F(CharacterSounds, PlayLoopWaitsUntilTheVoiceIsSilent) {
    character->PlaySingle(Clip("jump"));
    // The request is dropped, not queued: once the jump has ended, the loop has to be asked for
    // again before it starts.
    character->PlayLoop(Clip("helicopter"), 0.4f);
    EXPECT_EQ(heard->Starts("helicopter"), 0) << "a one-shot still sounds";
    Frame(static_cast<int>(Clip("jump")->length * 60.0f) + 2);
    character->PlayLoop(Clip("helicopter"), 0.4f);
    ASSERT_EQ(heard->Starts("helicopter"), 1);
    EXPECT_TRUE(voice->loop);
    EXPECT_EQ(voice->volume, 0.4f);
    // The single must undo all that the loop left on the source, its loop flag, its clip and its
    // volume of 0.4, or the reload sound would repeat.
    character->PlaySingle(Clip("reload"), 0.7f);
    EXPECT_FALSE(voice->loop);
    EXPECT_EQ(voice->clip, Clip("reload"));
    EXPECT_EQ(voice->volume, 0.7f);
    EXPECT_EQ(heard->Sounding("helicopter"), 0) << "the single with a volume replaced the loop";
}

}  // namespace
