/*
 * Lets the player rebind the game's actions: it shows the controls of each action, waits for a new
 * one and saves it. Choose starts the listening and notes the slot in waiting_, OnFrame polls for
 * the control heard, and StopWaiting ends the wait for every way out. A negative waiting_ means
 * idle; otherwise it is an index into slotTexts, where action row and slot are packed as row *
 * kSlots + slot.
 */
#include "ui/controls_menu.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/describe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/text.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/settings/preferences.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(ControlsMenu) {
    c.field("actions", &ControlsMenu::actions);
    c.field("labels", &ControlsMenu::labels);
    c.field("slotTexts", &ControlsMenu::slotTexts);
    c.field("settingsCanvas", &ControlsMenu::settingsCanvas);
    c.field("promptCanvas", &ControlsMenu::promptCanvas);
    c.field("promptAction", &ControlsMenu::promptAction);
    c.field("timeout", &ControlsMenu::timeout);
    c.op("Open", &ControlsMenu::Open);
    c.op("Choose", &ControlsMenu::Choose);
    c.op("Cancel", &ControlsMenu::Cancel);
    c.op("ResetDefaults", &ControlsMenu::ResetDefaults);
    c.op("Back", &ControlsMenu::Back);
}

namespace {
constexpr int kSlots = platform::Bindings::kSlots;

void ShowCanvas(const platform::Ref<platform::Canvas>& canvas, bool show) {
    if (platform::Canvas* c = canvas.get()) c->Show(show);
}
}  // namespace

// Checks the three lists against each other once and remembers the answer, so errors are logged a
// single time and later changes to the lists go unnoticed. Refresh and Choose rely on a true
// answer: past it, key names are dereferenced and labels and slotTexts indexed without another
// check.
bool ControlsMenu::Valid() {
    if (checked_) return valid_;
    checked_ = true;
    const std::string who = "ControlsMenu on '" + gameObject().path() + "': ";
    // No check returns early, so one pass reports every mismatch.
    valid_ = true;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (!platform::KeyFromName(actions[i])) {
            platform::Log::Error(who + "actions[" + std::to_string(i) + "] '" + actions[i] +
                                 "' is not a key of the game");
            valid_ = false;
        }
    if (labels.size() != actions.size()) {
        platform::Log::Error(who + "labels has " + std::to_string(labels.size()) + " entries for " +
                             std::to_string(actions.size()) + " actions");
        valid_ = false;
    }
    if (slotTexts.size() != actions.size() * kSlots) {
        platform::Log::Error(who + "slotTexts has " + std::to_string(slotTexts.size()) + " entries, " +
                             std::to_string(actions.size() * kSlots) + " expected (" +
                             std::to_string(kSlots) + " per action)");
        valid_ = false;
    }
    return valid_;
}

// Checking at the start brings the errors into the log even if the menu is never opened.
void ControlsMenu::OnStart() {
    Valid();
}

void ControlsMenu::Open() {
    StopWaiting();
    Refresh();
}

void ControlsMenu::Refresh() {
    if (!Valid()) return;
    const platform::Bindings& bindings = platform::Input::Of(world()).bindings();
    for (std::size_t row = 0; row < actions.size(); ++row) {
        const auto& slots = bindings.Of(*platform::KeyFromName(actions[row]));
        // If kSlots is 2, row 1 and slot 1 write slotTexts[3]. A null text entry is passed over.
        for (int s = 0; s < kSlots; ++s)
            if (platform::Text* text = slotTexts[row * kSlots + static_cast<std::size_t>(s)].get())
                text->text = platform::Utf8ToUtf16(slots[static_cast<std::size_t>(s)].DisplayName());
    }
}

// Invalid lists or an index out of range log an error and leave a running wait as it was. Choosing
// again during a wait moves it to the new slot and restarts the timeout.
void ControlsMenu::Choose(int index) {
    if (!Valid() || index < 0 || index >= static_cast<int>(slotTexts.size())) {
        platform::Log::Error("ControlsMenu on '" + gameObject().path() + "': no slot " +
                             std::to_string(index));
        return;
    }
    menus::Click(world());
    waiting_ = index;
    waited_ = 0.0f;
    platform::Input::Of(world()).Listen(true);
    if (platform::Text* text = promptAction.get())
        text->text = labels[static_cast<std::size_t>(index / kSlots)];
    ShowCanvas(promptCanvas, true);
}

// Does nothing when no wait is running, so callers need not ask first.
void ControlsMenu::StopWaiting() {
    if (waiting_ < 0) return;
    // Copied because the focus step below needs the old index after waiting_ is reset.
    const int index = waiting_;
    waiting_ = -1;
    platform::Input::Of(world()).Listen(false);
    ShowCanvas(promptCanvas, false);
    // Back to the slot that was chosen, for the keyboard and the pad.
    if (platform::Text* text = slotTexts[static_cast<std::size_t>(index)].get())
        if (platform::Transform* parent = text->gameObject().transform().parent())
            platform::UiSystem::Of(world()).Focus(&parent->gameObject());
}

void ControlsMenu::Cancel() {
    StopWaiting();
}

void ControlsMenu::ResetDefaults() {
    menus::Click(world());
    StopWaiting();
    platform::Input& input = platform::Input::Of(world());
    // Replaced before saving and before Refresh, since both work from the input's current
    // bindings.
    input.bindings() = platform::Bindings::Defaults();
    platform::Preferences::Of(world()).SaveBindings(input);
    world().trace().Emit("rebind_reset");
    Refresh();
}

void ControlsMenu::Back() {
    menus::Click(world());
    // Ended before the canvas is hidden, or the listening and the prompt would outlast the menu.
    StopWaiting();
    if (auto* canvas = GetComponent<platform::Canvas>()) canvas->Show(false);
    ShowCanvas(settingsCanvas, true);
}

// One step of the wait. A heard control ends it, binding the slot unless it is Escape, which
// leaves the binding unchanged; with nothing heard, the timeout runs on.
void ControlsMenu::OnFrame() {
    if (waiting_ < 0) return;
    platform::Input& input = platform::Input::Of(world());
    if (const auto heard = input.TakeHeard()) {
        if (!heard->IsEscape()) {
            // Undoes the packing: if kSlots is 2, a waiting_ of 5 is row 2, slot 1.
            const std::size_t row = static_cast<std::size_t>(waiting_ / kSlots);
            const int slot = waiting_ % kSlots;
            // The dereference relies on Choose having passed Valid() before it set waiting_.
            const platform::Key key = *platform::KeyFromName(actions[row]);
            input.bindings().Bind(key, slot, *heard);
            platform::Preferences::Of(world()).SaveBindings(input);
            world().trace().Emit(
                "rebind", {{"action", actions[row]}, {"slot", slot}, {"control", heard->DisplayName()}});
            Refresh();
        }
        StopWaiting();
        return;
    }
    // Unscaled time lets the timeout run even while the time scale is 0.
    waited_ += world().time().unscaledDeltaTime;
    // If the input has stopped listening, nothing more can be heard, so the prompt closes without
    // waiting for the timeout.
    if (waited_ >= timeout || !input.listening()) StopWaiting();
}
