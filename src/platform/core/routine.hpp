#pragma once
#include <cstddef>
#include <exception>
#include <utility>
#include "platform/core/coroutine.hpp"

namespace platform {

// A timed routine: a coroutine that waits on scaled game time. Started with Component::StartRoutine, it
// runs at once up to its first wait; it is stopped (its frame destroyed) when its object is deactivated
// or destroyed.
//
//   platform::Routine Blink() {
//       for (int i = 0; i < 3; ++i) { Toggle(); co_await platform::WaitSeconds{0.1f}; }
//   }
class Routine {
  public:
    struct Wait {
        float seconds = 0.0f;
        bool nextFrame = true;  // a wait of 0 seconds and a frame wait both resume next frame at the earliest
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_never initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Routine frames come from free lists kept by size, so that starting a routine in play takes
        // nothing from the heap once a routine of that size has run before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        // Blocks taken from the heap so far, for every routine of the process: it grows only when more
        // routines of a size run at once than ever before (a refill), which allocation checks tell from
        // allocations in steady play.
        static long long BlocksMade();
    };

    Routine() = default;
    explicit Routine(co::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    void resume() { handle_.resume(); }
    const Wait& wait() const { return handle_.promise().wait; }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

  private:
    co::coroutine_handle<promise_type> handle_;
};

// co_await WaitSeconds{s}: resumes once s seconds of scaled time have passed (not before the next frame).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = {seconds, true};
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes on the next frame that advances scaled time.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = {0.0f, true};
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
