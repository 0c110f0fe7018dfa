/*
 * Carries out the parts of a component that depend on its object, its class description and the
 * world. Base hook versions clear their bit in a shared mask, which is how a component reports
 * that it has nothing to do in a phase. Named operations are looked up in the class description,
 * then either called at once or handed to the world's scheduler with absolute game times. Enabling
 * or disabling passes through the world once the object is live and the creation hook has run.
 */
#include "platform/core/component.hpp"

#include "platform/core/class_info.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/world.hpp"

namespace platform {

Component::Component() : life_(std::make_shared<LifeToken>()) {}

Component::~Component() {
    // The token is shared, so holders that outlive the component can still read it and see that it
    // is gone.
    life_->alive = false;
}

// The base versions of the per-frame hooks: a class that reaches one has nothing to do in that phase.
void Component::OnFrame() {
    // Only this bit goes: from the initial 511, clearing kFrameHook (2) leaves 509. The cast is
    // there because ~ promotes its operand to int.
    hooks_ &= static_cast<std::uint16_t>(~kFrameHook);
}
void Component::OnLateFrame() {
    hooks_ &= static_cast<std::uint16_t>(~kLateFrameHook);
}
void Component::OnPhysicsStep() {
    hooks_ &= static_cast<std::uint16_t>(~kPhysicsStepHook);
}
void Component::OnDrawGui() {
    hooks_ &= static_cast<std::uint16_t>(~kDrawGuiHook);
}
void Component::OnTriggerEnter(Collider&) {
    hooks_ &= static_cast<std::uint16_t>(~kTriggerEnterHook);
}
void Component::OnTriggerStay(Collider&) {
    hooks_ &= static_cast<std::uint16_t>(~kTriggerStayHook);
}
void Component::OnTriggerExit(Collider&) {
    hooks_ &= static_cast<std::uint16_t>(~kTriggerExitHook);
}
void Component::OnCollisionEnter(const Collision&) {
    hooks_ &= static_cast<std::uint16_t>(~kCollisionEnterHook);
}
void Component::OnCollisionStay(const Collision&) {
    hooks_ &= static_cast<std::uint16_t>(~kCollisionStayHook);
}

Transform& Component::transform() const {
    // Needs an attached component: unlike world(), there is no fallback when object_ is null.
    return object_->transform();
}

World& Component::world() const {
    if (object_) return object_->world();
    return *World::Current();
}

std::string_view Component::className() const {
    return class_ ? std::string_view(class_->name) : "Component";
}

bool Component::isActiveAndEnabled() const {
    return object_ && enabled_ && object_->activeInHierarchy() && alive();
}

// The flag is stored even if the component is unattached, inactive or not yet created; in those
// cases no activation or deactivation is triggered from here. Setting the current value again does
// nothing, so hooks don't run twice.
void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !object_->live_ || !object_->activeInHierarchy() || !created_) return;
    if (enabled) {
        // Must precede activation, so that the activation hook finds run-time state already
        // cleared.
        ResetForActivation();
        object_->world().ActivateComponent(*this);
    } else {
        object_->world().DeactivateComponent(*this);
    }
}

namespace {
const OperationInfo* FindOrReport(const Component& c, std::string_view operation) {
    // Classes never described have no operations, so they take the same error path as an unknown
    // name.
    const OperationInfo* op = c.classInfo() ? c.classInfo()->FindOperation(operation) : nullptr;
    if (!op)
        Log::Error("unknown operation '" + std::string(operation) + "' on " + std::string(c.className()));
    return op;
}
}  // namespace

void Component::Invoke(std::string_view operation, float seconds, OpArg arg) {
    if (!object_ || !alive()) return;
    const OperationInfo* op = FindOrReport(*this, operation);
    if (!op) return;
    World& w = world();
    // The due time is absolute on the world's clock: at time 12.0 with a delay of 1.5 it is 13.5.
    // The final 0.0 takes the place of the repeat interval that InvokeRepeating passes.
    w.scheduler().Invoke(*this, *op, std::move(arg), w.time().time + static_cast<double>(seconds), 0.0);
}

void Component::InvokeRepeating(std::string_view operation, float seconds, float repeatRate) {
    if (!object_ || !alive()) return;
    const OperationInfo* op = FindOrReport(*this, operation);
    if (!op) return;
    World& w = world();
    w.scheduler().Invoke(*this, *op, {}, w.time().time + static_cast<double>(seconds),
                         static_cast<double>(repeatRate));
}

void Component::CancelInvoke() {
    // An unattached component has nothing to cancel, since Invoke and InvokeRepeating return early
    // without an object.
    if (object_) world().scheduler().Cancel(*this);
}

void Component::CancelInvoke(std::string_view operation) {
    if (object_) world().scheduler().Cancel(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const {
    return object_ && world().scheduler().IsInvoking(*this, operation);
}

void Component::StartRoutine(std::string_view operation, OpArg arg) {
    const OperationInfo* op = FindOrReport(*this, operation);
    if (!op) return;
    if (!op->isRoutine()) {
        Log::Error("operation '" + std::string(operation) + "' of " + std::string(className()) +
                   " is not a timed routine");
        return;
    }
    // This also rejects an unattached component, so world() below is the object's own world and
    // not the current-world fallback.
    if (!isActiveAndEnabled()) {
        Log::Error("cannot start routine '" + std::string(operation) + "': the object is inactive");
        return;
    }
    World& w = world();
    // The operation's own name lives as long as the class description: the scheduler keeps a view of it.
    w.scheduler().Start(*this, op->routine(*this, arg), op->name, w.time().time, w.time().frameCount);
}

void Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Error("cannot start a routine: the object is inactive");
        return;
    }
    World& w = world();
    w.scheduler().Start(*this, std::move(routine), "", w.time().time, w.time().frameCount);
}

void Component::StopRoutine(std::string_view operation) {
    if (object_) world().scheduler().Stop(*this, operation);
}

void Component::StopAllRoutines() {
    if (object_) world().scheduler().Stop(*this);
}

// True means that the name was found, not that a routine began: StartRoutine may still refuse an
// inactive component, logging an error. A plain operation runs immediately, whether or not the
// component is active.
bool Component::CallOperation(std::string_view operation, const OpArg& arg) {
    const OperationInfo* op = FindOrReport(*this, operation);
    if (!op) return false;
    if (op->isRoutine()) {
        StartRoutine(operation, arg);
    } else {
        op->call(*this, arg);
    }
    return true;
}

}  // namespace platform
