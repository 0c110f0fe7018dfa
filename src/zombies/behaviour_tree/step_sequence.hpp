#pragma once
#include <exception>
#include <optional>
#include <utility>
#include "platform/core/coroutine.hpp"

#include "zombies/behaviour_tree/bt_state.hpp"

namespace Ramora {

// A resumable producer of BTState values, written as a coroutine that co_yields one value per step:
//
//   Ramora::StepSequence Throw() {
//       animator.SetTrigger(throwId);
//       co_yield Ramora::BTState::Continue;  // one frame for the trigger to be taken
//       co_yield Ramora::BTState::Success;
//   }
//
// Nothing runs until the first Next(). Move-only; destroying it ends the sequence where it stands.
class StepSequence {
  public:
    struct promise_type {
        BTState current = BTState::Continue;

        StepSequence get_return_object() {
            return StepSequence(platform::co::coroutine_handle<promise_type>::from_promise(*this));
        }
        platform::co::suspend_always initial_suspend() noexcept { return {}; }
        platform::co::suspend_always final_suspend() noexcept { return {}; }
        platform::co::suspend_always yield_value(BTState state) noexcept {
            current = state;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    StepSequence() = default;
    StepSequence(StepSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepSequence& operator=(StepSequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    StepSequence(const StepSequence&) = delete;
    StepSequence& operator=(const StepSequence&) = delete;
    ~StepSequence() { reset(); }

    // True while it holds a sequence (running or ended but not yet forgotten).
    bool valid() const { return static_cast<bool>(handle_); }

    // Runs to the next value; nothing once the sequence has ended (or when empty).
    std::optional<BTState> Next() {
        if (!handle_ || handle_.done()) return std::nullopt;
        handle_.resume();
        if (handle_.done()) return std::nullopt;
        return handle_.promise().current;
    }

    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

  private:
    explicit StepSequence(platform::co::coroutine_handle<promise_type> handle) : handle_(handle) {}
    platform::co::coroutine_handle<promise_type> handle_;
};

}  // namespace Ramora
