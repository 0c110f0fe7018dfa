#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

// A short card at the start of a level that tells a new player which controls play it: for the keyboard
// or the pad the controls bound now to each action (rebinding shows here too), for a finger or a mouse
// what the on-screen buttons do. It follows the device used last, and fades out after `showFor` seconds
// of play (or at once when the level ends). Texts are made at start, so a change of device in play only
// swaps them.
class ControlsHint : public platform::Component {
  public:
    std::vector<std::u16string> labels;   // per line: the action as the player reads it ("Run", ...)
    std::vector<std::string> actions;     // per line: the game keys it lists, by name ("left right")
    std::u16string touchText;             // for a finger or a mouse: what the on-screen buttons do
    std::u16string keysTitle;             // the first line for the keyboard ("Keyboard")
    std::u16string padTitle;              // and for a pad
    platform::Ref<platform::Text> label;  // where the card's text goes
    float showFor = 8.0f;                 // seconds of play shown in full
    float fadeFor = 1.0f;                 // seconds of fading out after that

    void OnStart() override;
    void OnFrame() override;

    // The card's text for a device: 0 keyboard, 1 pad, 2 pointer.
    const std::u16string& TextFor(int device) const { return texts_[static_cast<std::size_t>(device)]; }
    // 1 while shown in full, 0 once gone.
    float amount() const { return amount_; }

  private:
    void Apply();

    std::array<std::u16string, 3> texts_;
    std::vector<platform::Ref<platform::Image>> images_;
    std::vector<float> imageAlphas_;
    float textAlpha_ = 1.0f;
    float age_ = 0.0f;
    float amount_ = 1.0f;
    int shown_ = -1;
};
