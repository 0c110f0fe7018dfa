#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/input/bindings.hpp"
#include "platform/input/key.hpp"
#include "platform/input/pointer.hpp"

union SDL_Event;

namespace platform {

class World;

// Keyboard and pointers, sampled once per frame. Events arrive at any time (window events between frames,
// scripts and the autoplay driver) and are queued; BeginFrame turns the queue into this frame's state, so
// a key pressed and released between two frames still reads as "went down" (and "went up") for one frame.
class Input : public System {
  public:
    // Something that produces input each frame (the input script); fed first thing in BeginFrame, so its
    // events count for the frame being started.
    class Feeder {
      public:
        virtual ~Feeder() = default;
        virtual void Feed(World& world) = 0;
    };

    // The world's input, added when there is none yet.
    static Input& Of(World& world);
    explicit Input(World& world);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- keyboard, valid from BeginFrame to the end of the frame ---------------------------------
    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return down_[Index(key)]; }
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }
    // By name (see KeyFromName); an unknown name logs an error and reads as not pressed.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // --- pointers ------------------------------------------------------------------------------
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* pointer(PointerId id) const;
    // This frame's pointer events in arrival order; the interface replays them for hit-testing.
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }

    // --- feeding input (take effect at the next BeginFrame) --------------------------------------
    void SetKey(Key key, bool down);
    // Positions in output pixels, y down.
    void PointerDown(PointerId id, float x, float y);
    void PointerUp(PointerId id, float x, float y);
    void PointerMove(PointerId id, float x, float y);
    // Releases every held key and pointer (the window lost the focus).
    void ReleaseAll();
    // The window lost the focus: everything held is released and focusLost() reads true for one frame.
    void LoseFocus();
    bool focusLost() const { return focusLost_; }
    // The window loop passes every event here, between frames. Keys, mouse buttons 1-3, mouse motion,
    // fingers and focus loss are used; everything else is ignored.
    void HandleSdlEvent(const SDL_Event& event);

    // Which physical keys, buttons and sticks drive the game's keys (window and synthetic events).
    Bindings& bindings() { return bindings_; }
    const Bindings& bindings() const { return bindings_; }
    // What the player used last: the on-screen controls step aside while a keyboard or pad is in use.
    enum class Device { pointer, keyboard, gamepad };
    Device lastDevice() const { return lastDevice_; }
    // Starts the window library's game-controller support with its mapping database (and the
    // extra mappings in `mappings` (the text of data/gamecontrollerdb.txt, or empty); pads already plugged
    // in, and those plugged in later, arrive as device events and are opened then.
    void StartGamepads(const std::string& mappings);
    int gamepadCount() const { return static_cast<int>(gamepads_.size()); }
    // Rebinding: while listening, the next key, pad button or stick direction pressed is kept for
    // TakeHeard() instead of driving the game (releases still reach it), and listening ends.
    void Listen(bool on);
    bool listening() const { return listening_; }
    // The control heard since Listen(true), once; empty while none was.
    std::optional<PhysicalInput> TakeHeard();

    // The feeder must outlive its registration (systems live as long as the world).
    void AddFeeder(Feeder* feeder);
    void RemoveFeeder(Feeder* feeder);

    void BeginFrame(World& world) override;

  private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    PointerState& StateOf(PointerId id);
    void Queue(PointerEvent::Kind kind, PointerId id, float x, float y);
    Vec2 WindowToOutput(float x, float y) const;

    World* world_;
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    std::vector<KeyEvent> keyQueue_;
    std::vector<PointerEvent> pointerQueue_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<PointerState> pointers_;
    std::vector<Feeder*> feeders_;

    // A physical control went down or up; the game key it drives is held while any of its controls is.
    void Physical(const PhysicalInput& input, bool down);
    void ReleasePhysical();
    Bindings bindings_ = Bindings::Defaults();
    std::vector<PhysicalInput> heldPhysical_;
    std::array<int, kKeyCount> holds_{};
    std::array<int, 6> axisDirection_{};  // per game-controller axis: -1, 0 or +1, with hysteresis
    std::vector<void*> gamepads_;         // open SDL_GameController handles
    bool gamepadsStarted_ = false;
    Device lastDevice_ = Device::pointer;
    bool listening_ = false;
    std::optional<PhysicalInput> heard_;
    // True when the press was heard for rebinding (and so drives nothing).
    bool Heard(const PhysicalInput& input);
    bool focusLostQueued_ = false;
    bool focusLost_ = false;
};

}  // namespace platform
