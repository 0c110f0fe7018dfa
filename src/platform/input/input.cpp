#include "platform/input/input.hpp"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

namespace {
std::optional<Key> FromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::space;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_LCTRL:
            return Key::lctrl;
        case SDLK_LSHIFT:
            return Key::lshift;
        case SDLK_RETURN:
            return Key::enter;
        case SDLK_ESCAPE:
            return Key::escape;
        case SDLK_TAB:
            return Key::tab;
        case SDLK_q:
            return Key::q;
        case SDLK_p:
            return Key::p;
        default:
            return std::nullopt;
    }
}

std::optional<Key> Named(std::string_view name) {
    auto key = KeyFromName(name);
    if (!key) Log::Error("unknown key name '" + std::string(name) + "'");
    return key;
}
}  // namespace

Input& Input::Of(World& world) {
    if (auto* s = world.system<Input>()) return *s;
    return *world.AddSystem(std::make_unique<Input>(world));
}

Input::Input(World& world) : world_(&world) {
    keyQueue_.reserve(32);
    pointerQueue_.reserve(32);
    frameEvents_.reserve(32);
    pointers_.reserve(8);
}

bool Input::GetKey(std::string_view name) const {
    const auto key = Named(name);
    return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view name) const {
    const auto key = Named(name);
    return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view name) const {
    const auto key = Named(name);
    return key && GetKeyUp(*key);
}

const PointerState* Input::pointer(PointerId id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::SetKey(Key key, bool down) {
    if (key == Key::count) return;
    keyQueue_.push_back({key, down});
}

void Input::Queue(PointerEvent::Kind kind, PointerId id, float x, float y) {
    pointerQueue_.push_back({kind, id, {x, y}});
}
void Input::PointerDown(PointerId id, float x, float y) {
    Queue(PointerEvent::Kind::down, id, x, y);
}
void Input::PointerUp(PointerId id, float x, float y) {
    Queue(PointerEvent::Kind::up, id, x, y);
}
void Input::PointerMove(PointerId id, float x, float y) {
    Queue(PointerEvent::Kind::move, id, x, y);
}

void Input::ReleaseAll() {
    for (int i = 0; i < kKeyCount; ++i)
        if (held_[static_cast<std::size_t>(i)]) SetKey(static_cast<Key>(i), false);
    for (const auto& p : pointers_)
        if (p.held) PointerUp(p.id, p.position.x, p.position.y);
}

void Input::LoseFocus() {
    ReleaseAll();
    focusLostQueued_ = true;
}

Vec2 Input::WindowToOutput(float x, float y) const {
    // The window may letterbox the output or have more pixels than points (high-density displays).
    const auto* render = world_->system<RenderSystem>();
    return render ? render->WindowToOutput({x, y}) : Vec2{x, y};
}

void Input::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;  // auto-repeat is not a new press
            if (auto key = FromSdl(e.key.keysym.sym)) SetKey(*key, e.type == SDL_KEYDOWN);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events; the finger events already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p = WindowToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                PointerDown(kMousePointer, p.x, p.y);
            } else {
                PointerUp(kMousePointer, p.x, p.y);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vec2 p = WindowToOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            PointerMove(kMousePointer, p.x, p.y);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are fractions of the window.
            const auto* render = world_->system<RenderSystem>();
            const float w = render ? static_cast<float>(render->outputWidth()) : 1280.0f;
            const float h = render ? static_cast<float>(render->outputHeight()) : 720.0f;
            const PointerId id = std::max<PointerId>(0, static_cast<PointerId>(e.tfinger.fingerId));
            const float x = e.tfinger.x * w, y = e.tfinger.y * h;
            if (e.type == SDL_FINGERDOWN) {
                PointerDown(id, x, y);
            } else if (e.type == SDL_FINGERUP) {
                PointerUp(id, x, y);
            } else {
                PointerMove(id, x, y);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
            return;
        default:
            return;
    }
}

void Input::AddFeeder(Feeder* feeder) {
    if (std::find(feeders_.begin(), feeders_.end(), feeder) == feeders_.end()) feeders_.push_back(feeder);
}

void Input::RemoveFeeder(Feeder* feeder) {
    std::erase(feeders_, feeder);
}

PointerState& Input::StateOf(PointerId id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({id, {}, false, false, false});
    return pointers_.back();
}

void Input::BeginFrame(World& world) {
    for (std::size_t i = 0; i < feeders_.size(); ++i)
        feeders_[i]->Feed(world);

    focusLost_ = focusLostQueued_;
    focusLostQueued_ = false;
    down_.fill(false);
    up_.fill(false);
    for (const KeyEvent& e : keyQueue_) {
        bool& held = held_[Index(e.key)];
        if (e.down && !held) down_[Index(e.key)] = true;
        if (!e.down && held) up_[Index(e.key)] = true;
        held = e.down;
    }
    keyQueue_.clear();

    // A finger that lifted last frame is gone; the mouse stays, hovering.
    std::erase_if(pointers_, [](const PointerState& p) { return p.id != kMousePointer && !p.held; });
    for (auto& p : pointers_)
        p.wentDown = p.wentUp = false;
    frameEvents_.swap(pointerQueue_);
    pointerQueue_.clear();
    for (const PointerEvent& e : frameEvents_) {
        PointerState& p = StateOf(e.id);
        p.position = e.position;
        if (e.kind == PointerEvent::Kind::down && !p.held) {
            p.held = true;
            p.wentDown = true;
        } else if (e.kind == PointerEvent::Kind::up && p.held) {
            p.held = false;
            p.wentUp = true;
        }
    }
}

}  // namespace platform
