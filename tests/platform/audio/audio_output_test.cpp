/*
 * Checks that what AudioSystem sends to its back end agrees with the play state of the sources.
 * The AudioOutput tests put in a RecordingBackend, whose shared list of voices shows what was
 * started, stopped, paused or made louder. Starts and stops reach that list during the call
 * itself, while later changes of volume or pause are looked for after Run has moved the world on.
 * The last tests use the silent and the mixer back ends, with SDL's driver chosen through the
 * environment before the device is opened.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "audio_fixture.hpp"
#include "platform/audio/mix_settings.hpp"
#include "platform/audio/mixer_backend.hpp"
#include "platform/core/log.hpp"

namespace {

using platform::AudioListener;
using platform::AudioSystem;

// Writes down what the audio system asks of its output.
class RecordingBackend : public platform::AudioBackend {
  public:
    // Start fills the first three fields by position, so their order has to stay as it is.
    struct Voice {
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        bool paused = false;
        // Only Stop clears this. The entry itself stays in the list, so a test can still look at a
        // voice that has ended.
        bool sounding = true;
    };
    // The record is shared: the world, and with it this back end, outlives the test's members.
    explicit RecordingBackend(std::shared_ptr<std::vector<Voice>> voices) : voices_(std::move(voices)) {}
    // The handle is the voice's index, 0 for the first. Since entries are never removed, it stays
    // valid and also gives the order of the starts.
    int Start(const platform::AudioClip& clip, float volume, bool loop) override {
        voices_->push_back({clip.name, volume, loop});
        return static_cast<int>(voices_->size()) - 1;
    }
    void Stop(int h) override { at(h).sounding = false; }
    void SetVolume(int h, float volume) override { at(h).volume = volume; }
    void SetPaused(int h, bool paused) override { at(h).paused = paused; }

  private:
    // The checked at() throws on a handle that was never given out; a negative one turns into a
    // huge index and throws as well.
    Voice& at(int h) { return voices_->at(static_cast<std::size_t>(h)); }
    std::shared_ptr<std::vector<Voice>> voices_;
};

class AudioOutput : public AudioTest {
  protected:
    void SetUp() override {
        // The override hides the base's set-up, which would not run without this call.
        AudioTest::SetUp();
        AudioSystem::Of(world).UseBackend(std::make_unique<RecordingBackend>(record));
    }
    // Must stay declared before `out`: members are initialized in this order, and `out` binds to
    // what this points at.
    std::shared_ptr<std::vector<RecordingBackend::Voice>> record =
        std::make_shared<std::vector<RecordingBackend::Voice>>();
    // Index this anew after each start instead of keeping a reference to a Voice, as a growing
    // vector moves its elements.
    std::vector<RecordingBackend::Voice>& out = *record;
};

TEST_F(AudioOutput, SoundsStartAndStopWithTheirPlayState) {
    source->volume = 0.8f;
    source->PlayOneShot(half, 0.5f);
    source->clip = second;
    source->loop = true;
    source->Play();
    // No Run has happened yet, so both starts must have reached the back end from within the
    // calls.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].clip, "half");
    EXPECT_FLOAT_EQ(out[0].volume, 0.4f) << "source volume times the one-shot's scale";
    EXPECT_FALSE(out[0].loop);
    EXPECT_EQ(out[1].clip, "second");
    EXPECT_TRUE(out[1].loop);

    // The world runs at 60 steps a second, so this is the half second that the one-shot lasts. The
    // looping voice must outlive it.
    Run(30);
    EXPECT_FALSE(out[0].sounding) << "ended with its play state";
    EXPECT_TRUE(out[1].sounding);
    source->Stop();
    EXPECT_FALSE(out[1].sounding);
}

TEST_F(AudioOutput, ThePlayersMusicAndEffectsVolumesScaleTheirSources) {
    source->clip = second;
    source->loop = true;
    source->volume = 0.8f;
    source->music = true;
    // Music gain first, effects gain second: 0.8 times 0.5 gives the 0.4 below, and 0.8 times 0.25
    // the 0.2 once the source counts as an effect.
    AudioSystem::Of(world).SetGains(0.5f, 0.25f);
    source->Play();
    EXPECT_FLOAT_EQ(out[0].volume, 0.4f) << "started at the music volume";
    source->music = false;
    Run(1);
    EXPECT_FLOAT_EQ(out[0].volume, 0.2f) << "an effect follows the effects volume";
    // The source is an effect by now, so the -1 applies to it and is held at 0.
    AudioSystem::Of(world).SetGains(2.0f, -1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(out[0].volume, 0.0f) << "gains are kept within 0..1";
}

TEST_F(AudioOutput, MuteVolumeAndPausesReachTheOutputAtPresent) {
    source->clip = second;
    source->loop = true;
    source->Play();
    source->mute = true;
    Run(1);
    EXPECT_FLOAT_EQ(out[0].volume, 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "a muted source still plays";
    source->mute = false;
    source->volume = 0.3f;
    Run(1);
    EXPECT_FLOAT_EQ(out[0].volume, 0.3f);

    // This flag is static and holds for all sources. It is cleared before the source's own Pause,
    // so that each kind of pause has to work alone.
    AudioListener::pause = true;
    Run(1);
    EXPECT_TRUE(out[0].paused);
    AudioListener::pause = false;
    source->Pause();
    Run(1);
    EXPECT_TRUE(out[0].paused);
    source->UnPause();
    Run(1);
    EXPECT_FALSE(out[0].paused);
}

TEST_F(AudioOutput, SoundStartedUnderTheListenerPauseWaitsSilently) {
    AudioListener::pause = true;
    source->PlayOneShot(half);
    // The voice is handed over at once, but already paused, so nothing is heard before the pause
    // ends.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].paused);
}

// A source that ducks (a rotor) goes down to its share at once while any other voice sounds, music
// or effect, and comes back up over its release once they are silent; muted voices and those at no
// volume do not count.
TEST_F(AudioOutput, ADuckingSourceGoesDownUnderTheOthersAndComesBackUp) {
    source->clip = second;
    source->loop = true;
    source->volume = 0.8f;
    source->duck = 0.25f;
    source->duckRelease = 0.5f;
    source->Play();
    Run(2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].volume, 0.8f) << "alone, it plays at its own volume";

    auto* other = world.CreateObject("shots")->AddComponent<platform::AudioSource>();
    other->playOnAwake = false;
    other->PlayOneShot(half);
    Run(1);
    EXPECT_FLOAT_EQ(out[0].volume, 0.2f) << "down at once under a one-shot";
    // With the step above this makes 29 of the shot's 30, so it still sounds and the volume must
    // still be 0.8 times 0.25.
    Run(28);  // the rest of the half second of the shot
    EXPECT_FLOAT_EQ(out[0].volume, 0.2f);
    // Half way between 0.2 and 0.8 is 0.5. The bounds below are wide, so a step more or less at
    // the end of the shot does not matter.
    Run(17);  // silent for about a quarter of a second: about half way back
    EXPECT_GT(out[0].volume, 0.4f);
    EXPECT_LT(out[0].volume, 0.65f);
    // Another half second, which together with the steps before is more than the whole release.
    Run(30);
    EXPECT_FLOAT_EQ(out[0].volume, 0.8f) << "back up after its release";

    struct Case {
        const char* name;
        bool mute;
        float volume;
        bool music;
        float musicGain;
        float expected;
    };
    // Only the first case is heard, so only it ducks the source to 0.2. The last one has full
    // volume of its own but a music gain of 0, so the gain must count when deciding whether a
    // voice is silent.
    for (const Case c :
         {Case{"Music", false, 1.0f, true, 1.0f, 0.2f}, Case{"Muted", true, 1.0f, false, 1.0f, 0.8f},
          Case{"AtNoVolume", false, 0.0f, false, 1.0f, 0.8f},
          Case{"MusicTurnedDown", false, 1.0f, true, 0.0f, 0.8f}}) {
        other->mute = c.mute;
        other->volume = c.volume;
        other->music = c.music;
        // The effects gain stays at 1, so the ducking source, an effect, can change only through
        // its duck.
        AudioSystem::Of(world).SetGains(c.musicGain, 1.0f);
        other->clip = second;
        other->loop = true;
        other->Play();
        Run(2);
        EXPECT_FLOAT_EQ(out[0].volume, c.expected) << c.name;
        other->Stop();
        AudioSystem::Of(world).SetGains(1.0f, 1.0f);
        // 40 steps are two thirds of a second, longer than the release of 0.5, so the next case
        // starts from the full 0.8 again.
        Run(40);
    }
}

TEST_F(AudioOutput, SilentBackEndDropsTheOutputButKeepsThePlayState) {
    source->PlayOneShot(half);
    // Changing the back end must stop the old one's voices first. The record can still be read
    // afterwards because the fixture shares it.
    AudioSystem::Of(world).UseSilent();
    EXPECT_FALSE(out[0].sounding);
    EXPECT_TRUE(source->isPlaying());
    Run(30);
    EXPECT_FALSE(source->isPlaying());
}

// SDL reads the driver name when its audio starts; the old value is put back afterwards.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        // An empty previous_ makes the destructor unset the variable.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        }
    }

  private:
    std::string previous_;
};

TEST_F(AudioTest, SilentBackEndNeedsNoDevice) {
    AudioDriver none("no-such-driver");
    AudioSystem& audio = AudioSystem::Of(world);
    EXPECT_TRUE(audio.silent());
    source->PlayOneShot(half);
    Run(10);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing asked SDL for sound";

    // Made just before the attempt, so that it holds only the line about the device.
    platform::LogCapture log;
    EXPECT_FALSE(audio.UseMixer()) << "the device cannot open";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::error);
    EXPECT_TRUE(log.lines()[0].text.starts_with("no sound: ")) << log.lines()[0].text;
    EXPECT_TRUE(audio.silent());
    EXPECT_TRUE(source->isPlaying());
    // With the 10 steps before the failed attempt this makes 30, the length of the clip: its time
    // ran on and did not start again.
    Run(20);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixerPlaysShippedClipsUpToItsVoiceLimit) {
    // SDL's dummy driver opens without sound hardware, so the real mixer path runs on any machine.
    AudioDriver dummy("dummy");
    AudioSystem& audio = AudioSystem::Of(world);
    ASSERT_TRUE(audio.UseMixer()) << SDL_GetError();
    auto* mixer = dynamic_cast<platform::MixerBackend*>(audio.backend());
    ASSERT_NE(mixer, nullptr);
    const int limit = mixer->channelCount();
    ASSERT_EQ(limit, platform::MixSettings::Load(world.dataDir() / "audio.json").voiceLimit);

    const auto* shot = world.assets().Get<platform::AudioClip>("shot_pistol");
    // The <= is meant: it starts one shot more than there are channels, which forces one to be
    // replaced.
    for (int i = 0; i <= limit; ++i)
        source->PlayOneShot(shot);
    // The newest replaced the oldest on the device; the play state keeps every voice.
    EXPECT_EQ(mixer->channelCount(), limit);
    // At most, not exactly, the limit: the device plays on its own time, apart from the world's
    // steps.
    EXPECT_LE(mixer->soundingCount(), limit);
    EXPECT_EQ(audio.voiceCount(), limit + 1);
    EXPECT_LT(mixer->mix().duck(), 1.0f) << "a dozen shots at once are turned down together";

    // The cast drops the fraction and the 1 makes up for it: a clip of 0.51 seconds is 30.6 steps,
    // so 31 are run.
    Run(static_cast<int>(shot->length * 60.0f) + 1);
    EXPECT_FALSE(source->isPlaying());
    // `mixer` points into the back end that is replaced here, so it must not be used after this
    // call.
    audio.UseSilent();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the device is closed with its back end";
}

}  // namespace
