#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/class_info.hpp"
#include "platform/core/component.hpp"

namespace platform {

void Scheduler::Invoke(Component& owner, const OperationInfo& op, OpArg arg, double due, double repeat) {
    calls_.push_back({&owner, owner.life(), &op, std::move(arg), due, repeat, nextSeq_++});
}

void Scheduler::Cancel(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
    for (auto& c : dueCalls_)
        if (c.owner == &owner) c.cancelled = true;
}

void Scheduler::Cancel(const Component& owner, std::string_view op) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.op->name == op) c.cancelled = true;
    for (auto& c : dueCalls_)
        if (c.owner == &owner && c.op->name == op) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view op) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.owner == &owner && !c.cancelled && c.op->name == op && IsAlive(c.life);
    });
}

void Scheduler::Start(Component& owner, Routine routine, std::string_view name, double now, long frame) {
    if (routine.done()) return;  // finished before its first wait
    const double due = now + static_cast<double>(routine.wait().seconds);
    routines_.push_back({&owner, owner.life(), std::move(routine), name, due, frame});
}

void Scheduler::Stop(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner == &owner) r.stopped = true;
    if (!running_) std::erase_if(routines_, [](const Running& r) { return r.stopped; });
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& r : routines_)
        if (r.owner == &owner && r.name == name) r.stopped = true;
    if (!running_) std::erase_if(routines_, [](const Running& r) { return r.stopped; });
}

void Scheduler::Run(double now, long frame) {
    running_ = true;
    // Delayed calls: those due now, by due time then by the order they were made. Calls made while these
    // run wait for the next frame even when they are already due.
    dueCalls_.clear();
    for (auto& c : calls_)
        if (!c.cancelled && c.due <= now + 1e-9) dueCalls_.push_back(c);
    std::erase_if(calls_, [now](const Call& c) { return c.cancelled || c.due <= now + 1e-9; });
    // Sequence numbers are unique: an unstable sort gives the one order, without std::stable_sort's heap
    // buffer.
    std::sort(dueCalls_.begin(), dueCalls_.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (std::size_t i = 0; i < dueCalls_.size(); ++i) {
        Call call = dueCalls_[i];
        if (call.cancelled || !IsAlive(call.life)) continue;
        if (call.repeat > 0.0) {
            Call next = call;
            next.due = call.due + call.repeat;
            next.seq = nextSeq_++;
            calls_.push_back(next);
        }
        call.op->call(*call.owner, call.arg);
    }
    dueCalls_.clear();

    // Routines: each resumes at most once per frame; ones started during this pass wait for the next.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped || !IsAlive(routines_[i].life)) {
            routines_[i].stopped = true;
            continue;
        }
        if (routines_[i].frame >= frame || routines_[i].due > now + 1e-9) continue;
        // The vector may grow while the routine runs; keep the frame pointer, not a reference.
        Routine routine = std::move(routines_[i].routine);
        routine.resume();
        Running& r = routines_[i];
        if (routine.done() || r.stopped) {
            r.stopped = true;
            continue;  // destroyed with `routine` here
        }
        r.due = now + static_cast<double>(routine.wait().seconds);
        r.frame = frame;
        r.routine = std::move(routine);
    }
    std::erase_if(routines_, [](const Running& r) { return r.stopped; });
    running_ = false;
}

void Scheduler::PurgeDead() {
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !IsAlive(c.life); });
    if (!running_) std::erase_if(routines_, [](const Running& r) { return r.stopped || !IsAlive(r.life); });
}

void Scheduler::Clear() {
    calls_.clear();
    routines_.clear();
}

}  // namespace platform
