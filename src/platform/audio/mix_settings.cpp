#include "platform/audio/mix_settings.hpp"

#include "platform/core/describe.hpp"
#include "platform/scenes/shared_file.hpp"

namespace platform {

EVAC_DESCRIBE(MixSettings) {
    c.field("masterGain", &MixSettings::masterGain).range(0.0, 1.0);
    c.field("ceiling", &MixSettings::ceiling).range(0.0, 1.0);
    c.field("voiceLimit", &MixSettings::voiceLimit).range(1.0, 64.0);
}

MixSettings MixSettings::Load(const std::filesystem::path& file) {
    MixSettings settings;
    SharedFile shared(file);
    shared.ReadInto(typeid(MixSettings), &settings);
    // A gain or ceiling of 0 would silence every voice: above 0 is what the ranges cannot say.
    if (settings.masterGain <= 0.0f) {
        shared.SetField("masterGain");
        shared.Fail("expected a number above 0 and at most 1");
    }
    if (settings.ceiling <= 0.0f) {
        shared.SetField("ceiling");
        shared.Fail("expected a number above 0 and at most 1");
    }
    return settings;
}

}  // namespace platform
