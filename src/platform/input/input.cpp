/*
 * Turns window events and direct calls into key and pointer state that changes once per frame.
 * HandleSdlEvent sends keys, pad buttons and stick directions through Physical, which looks up the
 * bound game key and calls SetKey when its first control goes down and its last comes up. Pointer
 * events are converted to output pixels and queued beside the key events. BeginFrame runs the
 * feeders, then drains both queues into the held state and the one-frame edges that the getters
 * read. While listening for a rebinding, a press is caught before it reaches Physical.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

namespace {
// A stick or trigger counts as pressed past this much of its travel, released again below the second
// figure, so a resting stick that wavers around one value does not chatter.
constexpr int kAxisPress = 16000;
// Between the two figures the last direction stands: a stick pushed to 17000 counts as pressed,
// still does at 12000, and lets go at 10000.
constexpr int kAxisRelease = 11000;

// The place on the keyboard of a key code, for events made by programs that carry only the code. The
// window library knows the layout once a window is open; before that the standard layout is assumed.
SDL_Scancode ScancodeOf(SDL_Keycode sym) {
    if (const SDL_Scancode s = SDL_GetScancodeFromKey(sym); s != SDL_SCANCODE_UNKNOWN) return s;
    // Keys without a character, such as the arrows, have key codes that are their scan code plus
    // this mask bit, so removing the bit is enough.
    if (sym & SDLK_SCANCODE_MASK) return static_cast<SDL_Scancode>(sym & ~SDLK_SCANCODE_MASK);
    // Letters run in the same order in both sets: SDLK_d is 3 past SDLK_a and gives SDL_SCANCODE_A
    // + 3, which is D. The digits below work alike from 1 to 9, but the scan code of 0 follows 9,
    // so 0 needs its own case.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (sym - SDLK_a));
    if (sym >= SDLK_1 && sym <= SDLK_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (sym - SDLK_1));
    switch (sym) {
        case SDLK_0:
            return SDL_SCANCODE_0;
        case SDLK_SPACE:
            return SDL_SCANCODE_SPACE;
        case SDLK_RETURN:
            return SDL_SCANCODE_RETURN;
        case SDLK_ESCAPE:
            return SDL_SCANCODE_ESCAPE;
        case SDLK_TAB:
            return SDL_SCANCODE_TAB;
        case SDLK_BACKSPACE:
            return SDL_SCANCODE_BACKSPACE;
        default:
            return SDL_SCANCODE_UNKNOWN;
    }
}

// Logs on every call, so a misspelt name read each frame fills the log each frame.
std::optional<Key> Named(std::string_view name) {
    auto key = KeyFromName(name);
    if (!key) Log::Error("unknown key name '" + std::string(name) + "'");
    return key;
}
}  // namespace

// The world owns the input made here, so the reference is good for as long as the world keeps its
// systems.
Input& Input::Of(World& world) {
    if (auto* s = world.system<Input>()) return *s;
    return *world.AddSystem(std::make_unique<Input>(world));
}

Input::Input(World& world) : world_(&world) {
    keyQueue_.reserve(32);
    pointerQueue_.reserve(32);
    frameEvents_.reserve(32);
    pointers_.reserve(8);
    heldPhysical_.reserve(16);
}

Input::~Input() {
    // Pads are closed while the controller subsystem is still up; after it has quit, their handles
    // would no longer be valid.
    for (void* pad : gamepads_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Input::GetKey(std::string_view name) const {
    const auto key = Named(name);
    // The dereferenced key picks the overload taking a Key, so this does not call itself. An
    // unknown name stops at the empty optional and reads as false.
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

// The result points into a vector that BeginFrame erases from and appends to, so look it up again
// each frame instead of keeping it.
const PointerState* Input::pointer(PointerId id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::SetKey(Key key, bool down) {
    // BeginFrame indexes its arrays with queued keys unchecked, so the end marker is dropped here.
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

// Works from the held game keys rather than from the physical controls, so keys set directly
// through SetKey are let go too. The releases are queued and show up as GetKeyUp and wentUp in the
// next frame.
void Input::ReleaseAll() {
    ReleasePhysical();
    for (int i = 0; i < kKeyCount; ++i)
        if (held_[static_cast<std::size_t>(i)]) SetKey(static_cast<Key>(i), false);
    for (const auto& p : pointers_)
        if (p.held) PointerUp(p.id, p.position.x, p.position.y);
}

void Input::LoseFocus() {
    ReleaseAll();
    // Queued like the releases, so that focusLost() turns true in the same frame in which they
    // take effect.
    focusLostQueued_ = true;
}

Vec2 Input::WindowToOutput(float x, float y) const {
    // The window may letterbox the output or have more pixels than points (high-density displays).
    const auto* render = world_->system<RenderSystem>();
    return render ? render->WindowToOutput({x, y}) : Vec2{x, y};
}

void Input::HandleSdlEvent(const SDL_Event& e) {
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return;  // auto-repeat is not a new press
            lastDevice_ = Device::keyboard;
            // Events made by programs may carry only the key code; real ones carry both.
            scancode = e.key.keysym.scancode != SDL_SCANCODE_UNKNOWN ? e.key.keysym.scancode
                                                                     : ScancodeOf(e.key.keysym.sym);
            // Only presses can be heard. The heard key never enters heldPhysical_, so its later
            // release finds nothing there and has no effect.
            if (e.type == SDL_KEYDOWN && Heard({PhysicalInput::Kind::key, static_cast<int>(scancode), 0}))
                return;
            Physical({PhysicalInput::Kind::key, static_cast<int>(scancode), 0}, e.type == SDL_KEYDOWN);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            lastDevice_ = Device::gamepad;
            if (e.type == SDL_CONTROLLERBUTTONDOWN &&
                Heard({PhysicalInput::Kind::button, e.cbutton.button, 0}))
                return;
            Physical({PhysicalInput::Kind::button, e.cbutton.button, 0}, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            // The axis number comes from the event and indexes a fixed array of six, so larger
            // ones are ignored.
            if (e.caxis.axis >= axisDirection_.size()) return;
            int& direction = axisDirection_[e.caxis.axis];
            const int v = e.caxis.value;
            int now = direction;
            if (v >= kAxisPress)
                now = 1;
            else if (v <= -kAxisPress)
                now = -1;
            else if (v < kAxisRelease && v > -kAxisRelease)
                now = 0;
            if (now == direction) return;
            lastDevice_ = Device::gamepad;
            // The old direction is released before the new one is pressed. A jump from 17000 to
            // -17000 between two events thus lets go of +1 and then presses -1, and both
            // directions are never held together.
            if (direction != 0) Physical({PhysicalInput::Kind::axis, e.caxis.axis, direction}, false);
            // Stored even when the press is then heard for rebinding; otherwise the next motion
            // event of the tilted stick would count as a fresh press.
            direction = now;
            if (now != 0 && !Heard({PhysicalInput::Kind::axis, e.caxis.axis, now}))
                Physical({PhysicalInput::Kind::axis, e.caxis.axis, now}, true);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, `which` is a device index, while for a removed one it is the
            // instance id. That is why removal compares joystick instance ids.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                gamepads_.push_back(pad);
                Log::Info(std::string("game controller connected: ") +
                          (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed"));
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = gamepads_.begin(); it != gamepads_.end(); ++it) {
                auto* pad = static_cast<SDL_GameController*>(*it);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(pad);
                    gamepads_.erase(it);
                    // A pad pulled out mid-run must not leave the soldier running.
                    ReleaseAll();
                    // The erase made the iterator invalid, so the loop must end here.
                    break;
                }
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events; the finger events already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            lastDevice_ = Device::pointer;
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
            // Without a render system the output is taken as 1280 by 720: a finger at (0.5, 0.25)
            // lands on (640, 180).
            const float w = render ? static_cast<float>(render->outputWidth()) : 1280.0f;
            const float h = render ? static_cast<float>(render->outputHeight()) : 720.0f;
            const PointerId id = std::max<PointerId>(0, static_cast<PointerId>(e.tfinger.fingerId));
            const float x = e.tfinger.x * w, y = e.tfinger.y * h;
            lastDevice_ = Device::pointer;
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

// Counts the controls behind each game key. With Left Control and F on one key, pressing both
// takes the count to 2 and sends one press; lifting either leaves 1 and sends nothing; lifting the
// other reaches 0 and sends the release.
void Input::Physical(const PhysicalInput& input, bool down) {
    const auto key = bindings_.Find(input);
    if (!key) return;
    const auto held = std::find(heldPhysical_.begin(), heldPhysical_.end(), input);
    int& holds = holds_[Index(*key)];
    if (down) {
        // A second press of a control already held must not raise the count, since one release
        // could not bring it back to 0.
        if (held != heldPhysical_.end()) return;
        heldPhysical_.push_back(input);
        if (++holds == 1) SetKey(*key, true);
    } else {
        // Releases of controls not recorded as held are normal after ReleasePhysical or a heard
        // press; counting them would drive the count below 0.
        if (held == heldPhysical_.end()) return;
        heldPhysical_.erase(held);
        if (--holds == 0) SetKey(*key, false);
    }
}

// Drops an untaken control whether switching on or off, so an old press never answers a new
// request.
void Input::Listen(bool on) {
    listening_ = on;
    heard_.reset();
}

std::optional<PhysicalInput> Input::TakeHeard() {
    auto heard = heard_;
    heard_.reset();
    return heard;
}

// Ends listening with the first press, so the one after it drives the game again.
bool Input::Heard(const PhysicalInput& input) {
    if (!listening_) return false;
    listening_ = false;
    heard_ = input;
    return true;
}

void Input::ReleasePhysical() {
    heldPhysical_.clear();
    holds_.fill(0);
    // A stick still tilted past the press mark counts as newly pressed at its next motion event.
    axisDirection_.fill(0);
}

void Input::StartGamepads(const std::string& mappings) {
    if (gamepadsStarted_) return;
    // On failure the started flag stays false, so a later call tries again and the destructor does
    // not quit a subsystem that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("no game controller support: ") + SDL_GetError());
        return;
    }
    gamepadsStarted_ = true;
    if (mappings.empty()) return;
    // From memory: the file was read, and checked, as every data file is.
    SDL_RWops* rw = SDL_RWFromConstMem(mappings.data(), static_cast<int>(mappings.size()));
    // The stream reads the caller's text in place, so the text must last through this call; the 1
    // has SDL free the stream itself.
    if (!rw || SDL_GameControllerAddMappingsFromRW(rw, 1) < 0)
        Log::Info(std::string("no extra game controller mappings: ") + SDL_GetError());
}

void Input::AddFeeder(Feeder* feeder) {
    // A feeder registered twice would be fed twice per frame.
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
    // Goes by index because a feeder that adds another during Feed may move the vector's storage,
    // which would break an iterator.
    for (std::size_t i = 0; i < feeders_.size(); ++i)
        feeders_[i]->Feed(world);

    focusLost_ = focusLostQueued_;
    focusLostQueued_ = false;
    down_.fill(false);
    up_.fill(false);
    // Edges compare each event with the state left by the one before. A tap between frames sets
    // down_ and then up_ and ends not held; a repeated press of a held key sets neither.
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
    // Swapping hands last frame's storage to the queue, so neither vector has to allocate again
    // once it has grown.
    frameEvents_.swap(pointerQueue_);
    pointerQueue_.clear();
    for (const PointerEvent& e : frameEvents_) {
        // Any event kind creates a missing pointer, so a mouse that has only moved is listed as
        // hovering. The position is taken even when a repeated down or up changes nothing else.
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
