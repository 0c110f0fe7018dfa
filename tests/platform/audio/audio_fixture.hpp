/*
 * Gives audio tests a world that has already taken one step, and moves its time only by Run, so
 * that a sound's end can be told to the frame. A test plays `half` or `second` through `source`
 * and then counts frames.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"

// A world with one source (not playing on awake) and clips of known length made in code.
class AudioTest : public ::testing::Test {
  protected:
    // At this step `half` lasts 30 frames and `second` 60.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        half = Clip("half", 0.5f);
        second = Clip("second", 1.0f);
        object = world.CreateObject("speaker");
        source = object->AddComponent<platform::AudioSource>();
        source->playOnAwake = false;
        world.Step(kFrame);
    }
    // The listener's pause is static, so a test that left it set would silence the tests after it.
    void TearDown() override { platform::AudioListener::pause = false; }

    // The assets take ownership of the clip. Only its length and path are filled in; no sound file
    // is written.
    const platform::AudioClip* Clip(const std::string& name, float seconds) {
        auto clip = std::make_unique<platform::AudioClip>();
        clip->length = seconds;
        clip->path = name + ".wav";
        return world.assets().Put(name, std::move(clip));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    const platform::AudioClip* half = nullptr;
    const platform::AudioClip* second = nullptr;
    platform::GameObject* object = nullptr;
    platform::AudioSource* source = nullptr;
};
