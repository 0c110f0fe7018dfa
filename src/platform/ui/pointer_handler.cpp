/*
 * Passes a pointer event first to the authored triggers of its kind, then to the subscribers of
 * the matching event, while counting the pointers that hold the control. The trigger codec handles
 * the "event" key itself and leaves the other keys to the OperationCall codec.
 */
#include "platform/ui/pointer_handler.hpp"

#include <array>
#include <string_view>

#include "platform/core/describe.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

namespace {
// Indexed by PointerEventKind.
constexpr std::array<std::string_view, 5> kEventNames = {"enter", "exit", "down", "up", "click"};
}  // namespace

void FieldCodec<PointerTrigger>::Read(PointerTrigger& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object() || !v.contains("event"))
        ctx.Fail(
            R"(expected a trigger {"event": enter|exit|down|up|click, "target": ID, "operation": NAME})");
    const auto& event = v.at("event");
    bool known = false;
    // The index of the name becomes the enum value, so kEventNames and PointerEventKind must keep
    // the same order: "down" is at 2, as is PointerEventKind::down. An event that is not a string
    // skips the loop and ends as unknown.
    for (std::size_t i = 0; i < kEventNames.size() && event.is_string(); ++i) {
        if (event.get<std::string>() == kEventNames[i]) {
            out.event = static_cast<PointerEventKind>(i);
            known = true;
        }
    }
    if (!known)
        ctx.Fail("unknown pointer event " + event.dump() + " (expected enter, exit, down, up or click)");
    nlohmann::json rest = v;
    // The OperationCall reader fails on keys it does not know, so "event" is taken out of a copy
    // first.
    rest.erase("event");
    FieldCodec<OperationCall>::Read(out.call, rest, ctx);
}

void FieldCodec<PointerTrigger>::Copy(const PointerTrigger& from, PointerTrigger& to, const CloneMap& map) {
    to.event = from.event;
    FieldCodec<OperationCall>::Copy(from.call, to.call, map);
}

void PointerHandler::OnPointer(PointerEventKind kind, const PointerData& data) {
    // Counted before the triggers and subscribers run, so pressed() already gives them the new
    // state.
    if (kind == PointerEventKind::down) ++presses_;
    if (kind == PointerEventKind::up && presses_ > 0) --presses_;
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].event == kind) triggers[i].call.Call();
    switch (kind) {
        case PointerEventKind::enter:
            onPointerEnter.Invoke(data);
            break;
        case PointerEventKind::exit:
            onPointerExit.Invoke(data);
            break;
        case PointerEventKind::down:
            onPointerDown.Invoke(data);
            break;
        case PointerEventKind::up:
            onPointerUp.Invoke(data);
            break;
        case PointerEventKind::click:
            onPointerClick.Invoke(data);
            break;
    }
}

EVAC_DESCRIBE(PointerHandler) {
    c.field("triggers", &PointerHandler::triggers);
    c.field("pressedColor", &PointerHandler::pressedColor);
    c.field("pressedSprite", &PointerHandler::pressedSprite);
}

}  // namespace platform
