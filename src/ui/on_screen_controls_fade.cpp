/*
 * Scales the opacity of the HUD's touch controls by one shared amount. At start the controls are
 * collected with their own alpha; each frame then picks a goal from the last input device and the
 * end screen, moves the amount toward it and writes it to the images.
 */
#include "ui/on_screen_controls_fade.hpp"

#include <algorithm>

#include "game/scene_controller.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_target.hpp"

EVAC_DESCRIBE(OnScreenControlsFade) {
    c.field("hiddenAlpha", &OnScreenControlsFade::hiddenAlpha);
    c.field("fadeSeconds", &OnScreenControlsFade::fadeSeconds);
}

void OnScreenControlsFade::OnStart() {
    std::vector<platform::Image*> images;
    gameObject().GetComponentsInChildren<platform::Image>(images, true);
    // A repeated start would otherwise list each control twice, the second time with an already
    // faded alpha as its own.
    controls_.clear();
    for (platform::Image* image : images) {
        bool control = false;
        for (const auto& c : image->gameObject().components())
            control = control || (c->alive() && dynamic_cast<platform::PointerTarget*>(c.get()));
        // One entry per image, however many pointer targets its object carries.
        if (control) controls_.push_back({platform::Ref<platform::Image>(image), image->color.a});
    }
    const bool hidden = platform::Input::Of(world()).lastDevice() != platform::Input::Device::pointer;
    // The first state is set outright, so a level begun on a keyboard doesn't open with a fade.
    amount_ = hidden ? hiddenAlpha : 1.0f;
    Apply();
}

void OnScreenControlsFade::OnFrame() {
    const bool hidden = platform::Input::Of(world()).lastDevice() != platform::Input::Device::pointer;
    // Over an end screen nothing is left to control or pause: the controls go whatever was used last.
    const bool over = SceneController::Of(world()).endScreenShown();
    const float goal = over ? 0.0f : hidden ? hiddenAlpha : 1.0f;
    // Exact comparison is enough here, because the min and max below land on the goal itself.
    if (amount_ == goal) return;
    // The whole way in fadeSeconds.
    const float way = over ? 1.0f : 1.0f - hiddenAlpha;
    // Unscaled time keeps the fade moving while the game is paused. With hiddenAlpha 0.2 and
    // fadeSeconds 0.25, a 0.025 s frame moves 0.025 * 0.8 / 0.25 = 0.08, so the way of 0.8 takes
    // ten frames. A fadeSeconds of 0 or less jumps there in one.
    const float step = fadeSeconds > 0.0f ? world().time().unscaledDeltaTime * way / fadeSeconds : 1.0f;
    amount_ = goal > amount_ ? std::min(goal, amount_ + step) : std::max(goal, amount_ - step);
    Apply();
}

void OnScreenControlsFade::Apply() {
    for (const Faded& f : controls_)
        if (platform::Image* image = f.image.get()) image->color.a = f.alpha * amount_;
}
