/*
 * Lays out the shown canvases as one flat list of elements in paint order, and reads that list
 * backwards to find what a pointer hits. LayOut sorts the root canvases and Walk descends from
 * each, adding an element per active object and, when a draw list is given, its pictures and
 * texts. Pointer events pass through Handle and UpdateHover, which work out what is hovered and
 * pressed, and Send delivers the results to the components. Handlers can change the scene, so Send
 * marks the list stale through dirty_, and the queries lay out again before they read it.
 */
#include "platform/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace platform {

namespace {
// A disabled target is passed over, so an object whose targets are all disabled counts as having
// none and ReceiverFrom goes on to its parent.
PointerTarget* TargetOn(const GameObject& object) {
    const auto& components = object.components();
    for (const auto& c : components)
        if (c->isActiveAndEnabled())
            if (auto* t = object.As<PointerTarget>(c.get())) return t;
    return nullptr;
}

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

// Starts at the parent, so a canvas on the object itself does not count. LayOut takes only
// outermost canvases as roots; Walk reaches the nested ones, which would otherwise be laid out and
// drawn twice.
bool HasCanvasAbove(const GameObject& object) {
    for (GameObject* o = ParentOf(object); o; o = ParentOf(*o))
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

// The kinds of component the layout looks for. A component is of one of the first four at most: each
// derives from Component on its own, and a class deriving from two of them would hold two Components
// and could not be added to an object. Buttons and pointer handlers are also pointer targets.
enum Kind : std::uint8_t {
    kCanvas = 1,
    kRect = 2,
    kButton = 4,
    kHandler = 8,
    kImage = 16,
    kText = 32,
    kTarget = 64,
};

// Channel by channel, alpha included: alphas of 0.5 and 0.5 give 0.25, and a factor of 1 leaves a
// channel as it is.
Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

UiSystem& UiSystem::Of(World& world) {
    if (auto* s = world.system<UiSystem>()) return *s;
    Input::Of(world);  // pointer events must be sampled before we replay them
    return *world.AddSystem(std::make_unique<UiSystem>(world));
}

UiSystem::UiSystem(World& world) : world_(&world) {
    // Capacities, not limits. The lists are cleared rather than freed between uses, so their
    // storage is kept from frame to frame.
    elements_.reserve(64);
    roots_.reserve(16);
    newlyShown_.reserve(8);
    tracked_.reserve(8);
}

// A repeated call keeps a single entry, so a canvas cannot become a root twice.
void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    dirty_ = true;
}

void UiSystem::NoteShown(Canvas* canvas) {
    // Held as a Ref because the canvas may be gone by the next Present, which skips entries that
    // give null.
    newlyShown_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    // Both lists hold raw pointers, and roots_ stays filled between layouts, so the canvas has to
    // leave both. dirty_ then makes ReceiverAt and ScreenRectOf rebuild elements_ before they read
    // its pointers.
    std::erase(canvases_, canvas);
    std::erase(roots_, canvas);
    dirty_ = true;
}

bool UiSystem::IsShown(const GameObject& object) const {
    if (!object.alive() || !object.activeInHierarchy()) return false;
    bool underCanvas = false;
    for (const GameObject* o = &object; o; o = ParentOf(*o)) {
        if (const auto* canvas = o->GetComponent<Canvas>()) {
            // One disabled canvas hides everything below it, even what sits under an enabled
            // nested canvas, so the climb goes on to the top instead of stopping at the first
            // canvas.
            if (!canvas->enabled()) return false;
            underCanvas = true;
        }
    }
    return underCanvas;
}

// --- layout ---------------------------------------------------------------------------------------

std::uint8_t UiSystem::KindOf(const Component& c) {
    // The key is the address of the class's type_info, which lives as long as the program, so the
    // map can keep the pointer.
    const std::type_info* type = &typeid(c);
    if (const auto it = kinds_.find(type); it != kinds_.end()) return it->second;
    Component* any = const_cast<Component*>(&c);
    std::uint8_t kind = 0;
    if (dynamic_cast<Canvas*>(any)) kind |= kCanvas;
    if (dynamic_cast<RectTransform*>(any)) kind |= kRect;
    if (dynamic_cast<Button*>(any)) kind |= kButton;
    if (dynamic_cast<PointerHandler*>(any)) kind |= kHandler;
    if (dynamic_cast<Image*>(any)) kind |= kImage;
    if (dynamic_cast<Text*>(any)) kind |= kText;
    if (dynamic_cast<PointerTarget*>(any)) kind |= kTarget;
    kinds_.emplace(type, kind);
    // The bits add up: a button, being a pointer target too, gives 4 + 64 = 68.
    return kind;
}

// With a null `out` only elements_ is refreshed, for hit tests and positions; Present passes the
// draw list. Both use the same Walk, so what is hit agrees with what is drawn.
void UiSystem::LayOut(DrawList* out) {
    const auto* render = world_->system<RenderSystem>();
    const float outW = render ? static_cast<float>(render->outputWidth()) : 1280.0f;
    const float outH = render ? static_cast<float>(render->outputHeight()) : 720.0f;

    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->alive() && c->shown() && !HasCanvasAbove(c->gameObject())) roots_.push_back(c);
    // World-space canvases belong to the scene under the interface: they come first.
    // An insertion sort: stable, in place (no heap buffer as std::stable_sort takes every frame) and
    // quick for the handful of canvases a scene shows, which arrive mostly in order.
    const auto before = [](const Canvas* a, const Canvas* b) {
        // sortOrder counts only between canvases of the same mode: a world canvas of order 10
        // still goes under a screen canvas of order 0. Equal orders fall back to serial(), not to
        // the order of registration.
        const bool aw = a->renderMode == CanvasRenderMode::world,
                   bw = b->renderMode == CanvasRenderMode::world;
        if (aw != bw) return aw;
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->serial() < b->serial();
    };
    for (std::size_t i = 1; i < roots_.size(); ++i) {
        // Takes c out and shifts those it belongs before: with orders 0, 5, 3, the 5 moves to slot
        // 2 and the 3 lands in slot 1.
        Canvas* const c = roots_[i];
        std::size_t j = i;
        for (; j > 0 && before(c, roots_[j - 1]); --j)
            roots_[j] = roots_[j - 1];
        roots_[j] = c;
    }

    elements_.clear();
    for (Canvas* c : roots_) {
        if (c->renderMode == CanvasRenderMode::world) {
            const View view = render ? render->mainView() : View{};
            const Vec3 at = c->transform().position();
            const Vec2 centre = view.WorldToOutput({at.x, at.y});
            const float k = view.pixelsPerUnit() * c->worldScale;
            const Vec2 size = c->referenceResolution;
            // The last two values put the middle of the canvas on its object's position. A size of
            // 200 by 100 with k = 2 gives centre.x - 200 and centre.y + 100; the signs differ
            // because layout y grows upwards and output y downwards.
            const UiMapping map{k, k, centre.x - size.x * 0.5f * k, centre.y + size.y * 0.5f * k};
            Walk(c->gameObject(), c->gameObject(), c, {0, 0, size.x, size.y}, map, Color{}, out);
            continue;
        }
        // The inset can take at most half the height: of 720 pixels, an inset of 50 leaves 670,
        // but one of 500 leaves 360 instead of 220.
        const CanvasFrame frame =
            FitCanvas(c->referenceResolution, c->fit, outW, std::max(outH - bottomInset_, outH * 0.5f));
        Walk(c->gameObject(), c->gameObject(), c, frame.root, frame.map, Color{}, out);
    }
    // Runs after the last root, so whatever it appends comes after all the pictures and texts.
    if (out) DrawFocus(*out);
    dirty_ = false;
}

// Adds the object's element before those of its children, and children in order, which makes
// elements_ a paint order. `parent` is in layout units and `map` turns those into output pixels.
// An inactive object ends its whole branch.
void UiSystem::Walk(GameObject& object, const GameObject& root, const Canvas* canvas, const UiRect& parent,
                    const UiMapping& map, Color textTint, DrawList* out) {
    if (!object.alive() || !object.activeInHierarchy()) return;
    const bool isRoot = &object == &root;
    // The first of each kind on the object, as GetComponent would find them, in one pass; the kinds of
    // the first components are kept for the drawing pass below.
    const Canvas* own = nullptr;
    const RectTransform* rt = nullptr;
    Button* button = nullptr;
    const PointerHandler* handler = nullptr;
    const auto& components = object.components();
    // Kinds beyond the first 16 components are not kept; the drawing pass asks KindOf for them
    // again.
    constexpr std::size_t kKept = 16;
    std::uint8_t kinds[kKept];
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        const std::uint8_t kind = KindOf(*c);
        if (i < kKept) kinds[i] = kind;
        if (!c->alive()) continue;
        if (!own && (kind & kCanvas)) own = static_cast<const Canvas*>(c);
        if (!rt && (kind & kRect)) rt = static_cast<const RectTransform*>(c);
        if (!button && (kind & kButton)) button = static_cast<Button*>(c);
        if (!handler && (kind & kHandler)) handler = static_cast<const PointerHandler*>(c);
    }
    if (isRoot) {
        // The root's own RectTransform is not applied: its rect is the frame that LayOut worked
        // out.
        rt = nullptr;
    } else if (own) {
        // A disabled nested canvas drops its whole branch; an enabled one becomes the canvas
        // recorded for everything below it.
        if (!own->enabled()) return;
        canvas = own;
    }

    const UiRect rect = LayOutRect(rt, parent);
    UiMapping m = map;
    const Vec3 scale = object.transform().localScale();
    if (!isRoot && (scale.x != 1.0f || scale.y != 1.0f)) {
        // The pivot is the fixed point of the scaling: x 100, width 200 and pivot 0.5 give 200.
        // Children receive the scaled map, so scales multiply down the tree. The root's scale is
        // left out, as LayOut has already chosen its map.
        const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        m = map.Scaled({rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h}, scale.x, scale.y);
    }
    const ScreenRect screen = m.ToScreen(rect);

    // Only the first button on the object is considered: when it is disabled, a later enabled one
    // does not take its place. The same goes for the handler.
    if (button && !button->isActiveAndEnabled()) button = nullptr;
    if (handler && !handler->isActiveAndEnabled()) handler = nullptr;
    // textTint is this call's own copy, so the dimming reaches the object and its descendants but
    // not its siblings.
    if (button && !button->interactable) textTint = textTint * button->disabledColor;

    bool hittable = false;
    // Hooks run by nothing here, so the list is as it was in the first pass.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->alive() || !c->enabled()) continue;
        const std::uint8_t kind = i < kKept ? kinds[i] : KindOf(*c);
        if (kind & kImage) {
            auto* image = static_cast<Image*>(c);
            // Noted before `out` is checked, so hit tests do not depend on whether this pass
            // draws.
            hittable = hittable || image->raycastTarget;
            if (!out) continue;
            UiDraw d;
            d.kind = UiDraw::Kind::image;
            d.rect = screen;
            d.color = image->color;
            d.sprite = image->sprite;
            // A usable button decides the look alone; the handler's pressed look counts only on an
            // object without one.
            if (button) {
                d.color = d.color * button->tint();
                if (button->pressed() && button->pressedSprite) d.sprite = button->pressedSprite;
            } else if (handler && handler->pressed()) {
                d.color = d.color * handler->pressedColor;
                if (handler->pressedSprite) d.sprite = handler->pressedSprite;
            }
            d.fillAmount = std::clamp(image->fillAmount, 0.0f, 1.0f);
            d.fill = image->fillMethod;
            out->ui.push_back(std::move(d));
        } else if (kind & kText) {
            auto* text = static_cast<Text*>(c);
            hittable = hittable || text->raycastTarget;
            // An empty text draws nothing, but its raycastTarget has already counted, so it can
            // still stop a pointer.
            if (!out || text->text.empty()) continue;
            UiDraw d;
            d.kind = UiDraw::Kind::text;
            d.rect = screen;
            d.color = text->color * textTint;
            d.text = text->utf8();
            // The absolute value keeps a mirrored (negative) scale from giving a negative size.
            // Size 24 at scale 0.5 gives 12; size 10 at 0.01 rounds to 0 and is raised to 1.
            d.fontSize = std::max(
                1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * std::abs(m.sy))));
            d.align = text->alignment;
            d.verticalAlign = text->verticalAlignment;
            d.wrap = text->wrap;
            // The outline, like the shadow below, takes only the tint's alpha: it fades with the
            // text but keeps its own hue.
            d.outline = text->outlineColor * Color{1.0f, 1.0f, 1.0f, textTint.a};
            if (text->shadowColor.a > 0.0f) {
                // Pushed before the text so that it lies underneath. The offset grows with the
                // font: 24 pixels give 2, while 12 or fewer give 1.
                UiDraw shadow = d;
                const float offset = std::max(1.0f, static_cast<float>(d.fontSize) / 12.0f);
                shadow.rect.x += offset;
                shadow.rect.y += offset;
                shadow.color = text->shadowColor * Color{1.0f, 1.0f, 1.0f, textTint.a};
                out->ui.push_back(std::move(shadow));
            }
            out->ui.push_back(std::move(d));
        } else if (kind & kTarget) {
            // A target with neither picture nor text still catches pointers over its rect.
            hittable = true;
        }
    }
    // `canvas` is the nearest one, so a nested canvas settles navigation for its own buttons.
    const bool focusable = button && button->interactable && canvas && canvas->navigation &&
                           canvas->renderMode == CanvasRenderMode::screen;
    // Added even when not hittable, because ScreenRectOf looks up any laid-out object here.
    elements_.push_back({&object, &root, screen, hittable, focusable ? button : nullptr, canvas});

    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i)
        Walk(*children[i], root, canvas, rect, m, textTint, out);
}

// Gives nothing for an object the layout did not reach, such as one that is inactive or under a
// disabled canvas.
std::optional<ScreenRect> UiSystem::ScreenRectOf(const GameObject& object) {
    if (dirty_) LayOut(nullptr);
    for (const Element& e : elements_)
        if (e.object == &object) return e.rect;
    return std::nullopt;
}

// --- pointers -------------------------------------------------------------------------------------

GameObject* UiSystem::ReceiverFrom(GameObject& hit, const GameObject& root) const {
    // Lets a hit on a label or picture inside a button count for the button. The root itself is
    // tried last, and nothing above it can receive.
    for (GameObject* o = &hit; o; o = ParentOf(*o)) {
        if (TargetOn(*o)) return o;
        if (o == &root) break;
    }
    return nullptr;  // something that only blocks
}

GameObject* UiSystem::ReceiverAt(Vec2 position) {
    if (dirty_) LayOut(nullptr);
    // Last painted is topmost, hence the backward order. Testing before decrementing lets the
    // unsigned index handle an empty list.
    for (std::size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        if (!e.hittable || !e.object->alive() || !e.rect.Contains(position.x, position.y)) continue;
        // Only the topmost hit is asked: if it has no receiver the answer is null, and controls
        // underneath stay covered.
        return ReceiverFrom(*e.object, *e.root);
    }
    return nullptr;
}

void UiSystem::Send(GameObject* object, PointerEventKind kind, const PointerData& data) {
    if (!object || !object->alive()) return;
    dirty_ = true;  // a handler may change anything
    const auto& components = object->components();
    // Handlers may add components: go by index over the count at the start.
    const std::size_t n = components.size();
    // n leaves out components that a handler adds; the second test covers a list that has become
    // shorter.
    for (std::size_t i = 0; i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        // Tested at each step, since an earlier handler may have disabled this component.
        if (!c->isActiveAndEnabled()) continue;
        if (auto* target = object->As<PointerTarget>(c)) target->OnPointer(kind, data);
    }
}

void UiSystem::UpdateHover(Tracked& p, bool moved) {
    GameObject* now = ReceiverAt(p.position);
    GameObject* before = p.hovered.get();
    // Comes before the early return, so a mouse moving within the control it already hovers can
    // still take the focus there.
    if (moved && now && p.id == kMousePointer) FocusUnderMouse(*now);
    if (now == before) return;
    // Stored before the handlers run, and `data` is a copy, so p is not touched once they have
    // started.
    p.hovered = now;
    const PointerData data{p.id, p.position};
    Send(before, PointerEventKind::exit, data);
    Send(now, PointerEventKind::enter, data);
}

void UiSystem::Handle(const PointerEvent& e) {
    auto it = std::find_if(tracked_.begin(), tracked_.end(), [&](const Tracked& t) { return t.id == e.id; });
    if (it == tracked_.end()) {
        // A finger that is not down is not on the screen.
        if (e.id != kMousePointer && e.kind != PointerEvent::Kind::down) return;
        // Starts with nothing hovered, so the UpdateHover that follows sends the first enter.
        tracked_.push_back({e.id, e.position, false, nullptr, nullptr});
        it = tracked_.end() - 1;
    }
    // An index survives a reallocation of tracked_, which an iterator would not; entries are
    // fetched again after calls that run handlers.
    const std::size_t index = static_cast<std::size_t>(it - tracked_.begin());
    tracked_[index].position = e.position;
    const PointerData data{e.id, e.position};
    switch (e.kind) {
        case PointerEvent::Kind::move:
            UpdateHover(tracked_[index], true);
            break;
        case PointerEvent::Kind::down: {
            // A second down without an up in between is dropped, so a hold starts once.
            if (tracked_[index].held) break;
            // Brings the hover up to date first: a finger landing on a control gives it enter,
            // then down.
            UpdateHover(tracked_[index], false);
            Tracked& p = tracked_[index];
            p.held = true;
            p.pressed = p.hovered;
            if (GameObject* on = p.pressed.get())
                if (const auto* button = on->GetComponent<Button>(); button && button->interactable)
                    Focus(on);
            Send(tracked_[index].pressed.get(), PointerEventKind::down, data);
            break;
        }
        case PointerEvent::Kind::up: {
            if (!tracked_[index].held) break;
            UpdateHover(tracked_[index], false);
            Tracked& p = tracked_[index];
            GameObject* pressed = p.pressed.get();
            p.held = false;
            p.pressed = nullptr;
            // The up goes to the control that was pressed, wherever the pointer is now. Pressed on
            // A and let go over B, A gets the up and neither gets a click.
            Send(pressed, PointerEventKind::up, data);
            if (pressed && pressed == tracked_[index].hovered.get())
                Send(pressed, PointerEventKind::click, data);
            if (e.id != kMousePointer) {
                // Read before the erase, which destroys the entry; the finger has left the screen,
                // so the control it was over gets an exit.
                GameObject* hovered = tracked_[index].hovered.get();
                tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(index));
                Send(hovered, PointerEventKind::exit, data);
            }
            break;
        }
    }
}

void UiSystem::BeginFrame(World& world) {
    dirty_ = true;
    const auto& events = Input::Of(world).pointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i)
        Handle(events[i]);
    for (std::size_t i = 0; i < tracked_.size(); ++i)
        if (tracked_[i].id == kMousePointer || tracked_[i].held) UpdateHover(tracked_[i], false);
    // After the pointers, so the keys work from the focus that a press in this frame has set.
    Navigate(Input::Of(world));
    dirty_ = true;  // the frame's hooks come next
}

void UiSystem::Present(World& world) {
    for (const Ref<Canvas>& shown : newlyShown_)
        if (const Canvas* c = shown.get(); c && !c->screenName.empty() && IsShown(c->gameObject()))
            world.trace().Emit("screen", {{"name", c->screenName}});
    // Cleared whether or not an event was written: a canvas hidden again before this point is not
    // reported later.
    newlyShown_.clear();
    auto* render = world.system<RenderSystem>();
    LayOut(render ? &render->drawList() : nullptr);
    dirty_ = true;
}

// --- scripted input -------------------------------------------------------------------------------

PointerData UiSystem::ScriptData(const GameObject& control) {
    // The centre of the control: a rect at 100, 50 sized 40 by 20 gives 120, 60. A control without
    // a rect gets the default position.
    const auto rect = ScreenRectOf(control);
    return {kScriptPointer, rect ? Vec2{rect->x + rect->w * 0.5f, rect->y + rect->h * 0.5f} : Vec2{}};
}

bool UiSystem::Click(GameObject& control) {
    if (!IsShown(control) || !TargetOn(control)) return false;
    const PointerData data = ScriptData(control);
    // Goes straight to Send and leaves tracked_ alone, so scripted input does not disturb the
    // hover or hold of a real pointer.
    for (PointerEventKind kind : {PointerEventKind::enter, PointerEventKind::down, PointerEventKind::up,
                                  PointerEventKind::click, PointerEventKind::exit})
        Send(&control, kind, data);
    return true;
}

bool UiSystem::Press(GameObject& control) {
    if (!IsShown(control) || !TargetOn(control)) return false;
    const PointerData data = ScriptData(control);
    Send(&control, PointerEventKind::enter, data);
    Send(&control, PointerEventKind::down, data);
    return true;
}

bool UiSystem::Release(GameObject& control) {
    // Does not ask IsShown, unlike Press, so a control whose canvas was disabled during the press
    // can still be let go.
    if (!control.alive() || !TargetOn(control)) return false;
    const PointerData data = ScriptData(control);
    Send(&control, PointerEventKind::up, data);
    Send(&control, PointerEventKind::exit, data);
    return true;
}

}  // namespace platform
