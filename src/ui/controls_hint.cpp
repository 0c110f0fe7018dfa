/*
 * Builds the hint card's three texts once at start, then each frame works out how visible the card
 * should be and applies it. OnStart reads the bindings, records the original alphas and resets the
 * clock; OnFrame lowers the amount; Apply alone touches the text and images. When the amount
 * reaches 0 the object switches itself off.
 */
#include "ui/controls_hint.hpp"

#include <algorithm>
#include <sstream>

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/input/bindings.hpp"
#include "platform/input/input.hpp"
#include "platform/input/key.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

EVAC_DESCRIBE(ControlsHint) {
    c.field("labels", &ControlsHint::labels).field("actions", &ControlsHint::actions);
    c.field("touchText", &ControlsHint::touchText).field("keysTitle", &ControlsHint::keysTitle);
    c.field("padTitle", &ControlsHint::padTitle).field("label", &ControlsHint::label);
    c.field("showFor", &ControlsHint::showFor).field("fadeFor", &ControlsHint::fadeFor);
}

namespace {

std::u16string Widen(const std::string& s) {
    // Control names are ASCII (key and button names).
    return {s.begin(), s.end()};
}

// The numbers index texts_ and match TextFor; whatever is neither keyboard nor pad gets the
// pointer text.
int DeviceIndex(platform::Input::Device d) {
    switch (d) {
        case platform::Input::Device::keyboard:
            return 0;
        case platform::Input::Device::gamepad:
            return 1;
        case platform::Input::Device::pointer:
            break;
    }
    return 2;
}

}  // namespace

void ControlsHint::OnStart() {
    const platform::Bindings& bindings = platform::Input::Of(world()).bindings();
    // The shorter list sets the number of lines, so a mismatch is logged but never read out of
    // bounds.
    const std::size_t lines = std::min(labels.size(), actions.size());
    if (labels.size() != actions.size())
        platform::Log::Error("ControlsHint on '" + gameObject().path() +
                             "': " + std::to_string(labels.size()) + " labels for " +
                             std::to_string(actions.size()) + " actions");
    for (int device = 0; device < 2; ++device) {
        std::u16string out = device == 0 ? keysTitle : padTitle;
        for (std::size_t i = 0; i < lines; ++i) {
            std::u16string names;
            std::istringstream keys(actions[i]);
            // One entry may name several keys separated by spaces; "left right" gathers the
            // controls of both on one line. An unknown name is logged and the rest still count.
            for (std::string name; keys >> name;) {
                const auto key = platform::KeyFromName(name);
                if (!key) {
                    platform::Log::Error("ControlsHint on '" + gameObject().path() + "': unknown key '" +
                                         name + "' in actions[" + std::to_string(i) + "]");
                    continue;
                }
                for (const platform::PhysicalInput& in : bindings.Of(*key)) {
                    // A pad control may be a button or a stick axis, so both kinds belong to the
                    // pad's text.
                    const bool fits = device == 0 ? in.kind == platform::PhysicalInput::Kind::key
                                                  : in.kind == platform::PhysicalInput::Kind::button ||
                                                        in.kind == platform::PhysicalInput::Kind::axis;
                    if (!fits) continue;
                    if (!names.empty()) names += u" / ";
                    names += Widen(in.DisplayName());
                }
            }
            if (names.empty()) continue;  // nothing of this device drives it
            if (!out.empty()) out += u"\n";
            out += labels[i] + u": " + names;
        }
        texts_[static_cast<std::size_t>(device)] = std::move(out);
    }
    texts_[2] = touchText;

    std::vector<platform::Image*> images;
    gameObject().GetComponentsInChildren<platform::Image>(images, true);
    for (platform::Image* image : images) {
        images_.emplace_back(image);
        // Kept in step with images_, the same index in both. Apply scales these starting alphas,
        // not the current ones, or the fade would compound frame after frame.
        imageAlphas_.push_back(image->color.a);
    }
    if (platform::Text* text = label.get()) textAlpha_ = text->color.a;
    age_ = 0.0f;
    amount_ = 1.0f;
    // Matches no device, so the Apply below is sure to write the text.
    shown_ = -1;
    Apply();
}

void ControlsHint::OnFrame() {
    if (amount_ <= 0.0f) return;
    age_ += world().time().deltaTime;
    float goal = 1.0f;
    if (SceneController::Of(world()).levelOver())
        goal = 0.0f;
    else if (age_ > showFor)
        goal = fadeFor > 0.0f ? std::max(0.0f, 1.0f - (age_ - showFor) / fadeFor) : 0.0f;
    // The amount can only fall, so a card that has begun to fade does not come back.
    amount_ = std::min(amount_, goal);
    Apply();
}

void ControlsHint::Apply() {
    const int device = DeviceIndex(platform::Input::Of(world()).lastDevice());
    platform::Text* text = label.get();
    if (text && device != shown_) {
        text->text = texts_[static_cast<std::size_t>(device)];
        shown_ = device;
    }
    if (text) text->color.a = textAlpha_ * amount_;
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (platform::Image* image = images_[i].get()) image->color.a = imageAlphas_[i] * amount_;
    if (amount_ <= 0.0f) gameObject().SetActive(false);
}
