#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Text;
}

// The music switch of a scene, for a button or a key. At start it reads the stored switch into
// SoundManager.MusicOn; in a level (startsLevelMusic) that also starts the level music when the switch
// is on, and the level music stops with the scene. Toggle() flips the switch, stores it and applies it.
// The menu music follows the switch by muting, so that it keeps its place in the menus' flow.
class MusicSwitch : public platform::Component {
  public:
    bool startsLevelMusic = false;        // a level's switch: plays the level music (designer)
    platform::Ref<platform::Text> label;  // optional: shows onText or offText
    std::u16string onText;
    std::u16string offText;
    // The settings screen's switch (designer): shows and flips the stored switch, and leaves the
    // switch in memory to the level's, which it hands the change to in a level.
    bool showsStored = false;

    void Toggle();
    void SetOn(bool on);

    void OnStart() override;
    void OnDeactivate() override;

  private:
    void Apply(bool on);
    bool started_ = false;
};
