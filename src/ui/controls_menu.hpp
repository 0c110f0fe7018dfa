#pragma once
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

// The rebinding screen: one row per game action with the controls in each of its slots. Choosing a
// slot waits for the next key, pad button or stick direction and puts it there (taking it from any
// other action); Escape or `timeout` seconds without a press leave the slot as it was. Every change is
// kept in the preferences at once and written to the trace as `rebind {action, slot, control}`;
// "Reset to defaults" writes `rebind_reset`.
class ControlsMenu : public platform::Component {
  public:
    std::vector<std::string> actions;    // per row: the game key it binds ("left", "space", ...)
    std::vector<std::u16string> labels;  // per row: what the player reads ("Run left", ...)
    std::vector<platform::Ref<platform::Text>> slotTexts;  // row after row, Bindings::kSlots per row
    platform::Ref<platform::Canvas> settingsCanvas;        // shown again by Back
    platform::Ref<platform::Canvas> promptCanvas;          // shown while waiting for a press
    platform::Ref<platform::Text> promptAction;            // the waiting row's label goes here
    float timeout = 6.0f;                                  // seconds of real time

    // Shows the bindings as they are now.
    void Open();
    // Waits for a press for slot `index` (row * Bindings::kSlots + slot).
    void Choose(int index);
    // Stops waiting, the slot unchanged.
    void Cancel();
    void ResetDefaults();
    // Hides this screen and shows the settings again.
    void Back();
    // The slot waited for, or -1.
    int waitingFor() const { return waiting_; }
    void Refresh();

    void OnStart() override;
    void OnFrame() override;

  private:
    bool Valid();
    void StopWaiting();

    int waiting_ = -1;
    float waited_ = 0.0f;  // seconds
    bool checked_ = false, valid_ = false;
};
