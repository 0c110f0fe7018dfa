#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"

// An audio output that writes down every voice the audio system sounds: which clip, at what volume,
// looping or not, and whether it still sounds. The record is shared, since the world (and with it the
// back end) may outlive the test's members.
struct AudioRecord {
    struct Voice {
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        bool sounding = true;
    };
    std::vector<Voice> voices;

    int Starts(const std::string& clip) const {
        int n = 0;
        for (const Voice& v : voices)
            if (v.clip == clip) ++n;
        return n;
    }
    int Sounding(const std::string& clip) const {
        int n = 0;
        for (const Voice& v : voices)
            if (v.clip == clip && v.sounding) ++n;
        return n;
    }
};

class RecordingAudio : public platform::AudioBackend {
  public:
    explicit RecordingAudio(std::shared_ptr<AudioRecord> record) : record_(std::move(record)) {}
    int Start(const platform::AudioClip& clip, float volume, bool loop) override {
        record_->voices.push_back({clip.name, volume, loop, true});
        return static_cast<int>(record_->voices.size()) - 1;
    }
    void Stop(int h) override { record_->voices.at(static_cast<std::size_t>(h)).sounding = false; }
    void SetVolume(int h, float volume) override {
        record_->voices.at(static_cast<std::size_t>(h)).volume = volume;
    }
    void SetPaused(int, bool) override {}

    // Puts a recorder on the world's audio and hands back its record.
    static std::shared_ptr<AudioRecord> On(platform::World& world) {
        auto record = std::make_shared<AudioRecord>();
        platform::AudioSystem::Of(world).UseBackend(std::make_unique<RecordingAudio>(record));
        return record;
    }

  private:
    std::shared_ptr<AudioRecord> record_;
};
