/*
 * Turns an operation name authored in data into a call on one component of a target object. Read
 * fills the call from JSON and defers a check that the target has the operation, because objects
 * can refer to each other before all of them exist. Call searches the target's components again
 * each time it runs, so it follows whatever is alive at that moment. Copy carries a call over to a
 * cloned object.
 */
#include "platform/ui/operation_call.hpp"

#include "platform/core/class_info.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"

namespace platform {

namespace {
// Whether a component of the object (of class `component`, when named) has the operation.
bool Answers(const GameObject& object, const std::string& operation, const std::string& component) {
    // Keep these conditions the same as those in Call(), or the check at load would accept calls
    // that later find no component.
    for (const auto& c : object.components()) {
        if (!c->alive() || !c->classInfo()) continue;
        if (!component.empty() && c->className() != component) continue;
        if (c->classInfo()->FindOperation(operation)) return true;
    }
    return false;
}
}  // namespace

bool OperationCall::Call() const {
    GameObject* object = target.get();
    if (!object) {
        Log::Error("cannot call '" + operation + "': its target object is gone");
        return false;
    }
    const auto& components = object->components();
    // The first match in component order takes the call, and its result is returned even when
    // false: later components with the same operation are not tried.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.alive() || !c.classInfo()) continue;
        if (!component.empty() && c.className() != component) continue;
        if (!c.classInfo()->FindOperation(operation)) continue;
        return c.CallOperation(operation, argument);
    }
    Log::Error("cannot call '" + operation + "': no component" + (component.empty() ? "" : " " + component) +
               " of '" + object->path() + "' has that operation");
    return false;
}

void FieldCodec<OperationCall>::Read(OperationCall& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.Fail(R"(expected an operation call {"target": ID, "operation": NAME})");
    if (!v.contains("target") || !v.contains("operation"))
        ctx.Fail("an operation call needs a \"target\" and an \"operation\"");
    for (auto& [key, value] : v.items()) {
        if (key == "target") {
            FieldCodec<Ref<GameObject>>::Read(out.target, value, ctx);
        } else if (key == "operation") {
            FieldCodec<std::string>::Read(out.operation, value, ctx);
            if (out.operation.empty()) ctx.Fail("the operation name is empty");
        } else if (key == "component") {
            FieldCodec<std::string>::Read(out.component, value, ctx);
        } else if (key == "argument") {
            // Whole numbers are tested first because is_number() is true for them too: 2 is kept
            // as an int, 2.5 as a float.
            if (value.is_number_integer()) {
                out.argument = value.get<int>();
            } else if (value.is_number()) {
                out.argument = value.get<float>();
            } else if (value.is_string()) {
                out.argument = value.get<std::string>();
            } else {
                ctx.Fail("the argument must be a whole number, a number or a text");
            }
        } else {
            ctx.Fail("unknown key '" + key + "' of an operation call");
        }
    }
    // Once the file's objects exist (the target is a reference): a misspelt operation is this file's
    // fault now, not a silent no-op the first time the control fires.
    ctx.Defer([&out, &ctx] {
        // `out` is held by reference, so it must still be at the same address when this runs. A
        // null target passes here; Call() reports it when the control fires.
        const GameObject* object = out.target.get();
        if (object && !Answers(*object, out.operation, out.component))
            ctx.Fail("no component" + (out.component.empty() ? "" : " " + out.component) + " of '" +
                     object->path() + "' has the operation '" + out.operation + "'");
    });
}

void FieldCodec<OperationCall>::Copy(const OperationCall& from, OperationCall& to, const CloneMap& map) {
    // Only the target needs the clone map; the other members are plain values.
    FieldCodec<Ref<GameObject>>::Copy(from.target, to.target, map);
    to.operation = from.operation;
    to.component = from.component;
    to.argument = from.argument;
}

}  // namespace platform
