#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/life.hpp"
#include "platform/core/operation.hpp"
#include "platform/core/routine.hpp"

namespace platform {

class Component;
struct OperationInfo;

// Delayed calls and timed routines of one world, on scaled game time.
class Scheduler {
  public:
    // Room for a busy level's pending calls and routines, so that a new peak in play takes no storage.
    Scheduler() {
        calls_.reserve(256);
        routines_.reserve(256);
        dueCalls_.reserve(256);
    }
    void Invoke(Component& owner, const OperationInfo& op, OpArg arg, double due, double repeat);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view op);
    bool IsInvoking(const Component& owner, std::string_view op) const;

    // Starts a routine: it has already run up to its first wait when this is called.
    // `name` must outlive the routine (an operation name of a class description, or a literal).
    void Start(Component& owner, Routine routine, std::string_view name, double now, long frame);
    void Stop(const Component& owner);
    void Stop(const Component& owner, std::string_view name);

    // Runs due delayed calls, then resumes due routines. `now` is scaled time, `frame` the frame count.
    void Run(double now, long frame);

    // Forgets everything owned by components that are gone (before their memory is freed).
    void PurgeDead();
    void Clear();

    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

  private:
    struct Call {
        Component* owner;
        LifeWeak life;
        const OperationInfo* op;
        OpArg arg;
        double due;
        double repeat;  // seconds between repeats; 0 = once
        std::uint64_t seq;
        bool cancelled = false;
    };
    struct Running {
        Component* owner;
        LifeWeak life;
        Routine routine;
        std::string_view name;  // a class description's operation name (or empty), which outlives the run
        double due;
        long frame;  // resumes only on a later frame than this
        bool stopped = false;
    };

    std::vector<Call> calls_;
    std::vector<Running> routines_;
    std::vector<Call> dueCalls_;  // scratch, kept to avoid allocating every frame
    std::uint64_t nextSeq_ = 0;
    bool running_ = false;
};

}  // namespace platform
