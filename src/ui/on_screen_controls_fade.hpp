#pragma once
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Image;
}

// On the HUD canvas: its on-screen controls (every image under it on an object that takes pointers)
// fade out while the player uses a keyboard or a pad and come back at the next touch or mouse press;
// once the level's win or failure screen is up they fade out for good.
// Only the drawing fades: the controls keep taking pointer input, so scripts and the autoplay driver,
// which press them directly, work whatever was used last.
class OnScreenControlsFade : public platform::Component {
  public:
    float hiddenAlpha = 0.0f;   // 0..1 of each control's own opacity while keys or a pad are in use
    float fadeSeconds = 0.25f;  // real seconds from one end to the other

    // 1 when shown, hiddenAlpha when stepped aside, between while fading.
    float amount() const { return amount_; }

    void OnStart() override;
    void OnFrame() override;

  private:
    struct Faded {
        platform::Ref<platform::Image> image;
        float alpha;  // the image's own
    };
    void Apply();

    std::vector<Faded> controls_;
    float amount_ = 1.0f;
};
