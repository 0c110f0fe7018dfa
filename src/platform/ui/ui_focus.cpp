// Keyboard focus of the interface system: which button has it, how the keys move it, how it is drawn.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/transform.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/first_focus.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

namespace {
GameObject* ParentObject(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}
}  // namespace

// Moves the focus to the object's button, or clears it when the object is null, dead, without a
// button, not interactable or not shown. The layout is marked dirty in every case.
void UiSystem::Focus(GameObject* object) {
    Button* now = object && object->alive() ? object->GetComponent<Button>() : nullptr;
    if (now && (!now->interactable || !IsShown(*object))) now = nullptr;
    // Focusing the button that already has the focus skips this, so a key held on it stays held.
    if (GameObject* before = focused_.get(); before && (!now || before != object))
        if (auto* b = before->GetComponent<Button>()) {
            b->SetFocused(false);
            b->SetKeyHeld(false);
        }
    focused_ = now ? object : nullptr;
    if (now) now->SetFocused(true);
    dirty_ = true;
}

void UiSystem::FocusUnderMouse(GameObject& hovered) {
    // The mouse points where the keyboard would go: moving over a button focuses it.
    if (&hovered == focused_.get()) return;
    if (const auto* button = hovered.GetComponent<Button>(); button && button->interactable) Focus(&hovered);
}

const UiSystem::Element* UiSystem::FocusedElement() const {
    const GameObject* f = focused_.get();
    if (!f) return nullptr;
    // The focused object counts only while it is laid out as a button under scope_; otherwise the
    // result is null and Navigate() picks a new start. The pointer leads into elements_, so don't
    // keep it across a layout.
    for (const Element& e : elements_)
        if (e.object == f && e.button && e.root == scope_) return &e;
    return nullptr;
}

void UiSystem::Navigate(Input& input) {
    escapeTaken_ = false;
    // The keys below work on elements_, so pending changes are laid out first.
    if (dirty_) LayOut(nullptr);

    // The topmost canvas that holds a focusable button owns the focus.
    const GameObject* scope = nullptr;
    // Runs from the last element to the first; the test comes before the decrement, so an empty
    // list is skipped without the index wrapping.
    for (std::size_t i = elements_.size(); i-- > 0;)
        if (elements_[i].button) {
            scope = elements_[i].root;
            break;
        }
    scope_ = scope;
    if (!scope) {
        if (focused_.get()) Focus(nullptr);
        return;
    }
    // Also reached when the focused button is no longer among this canvas's elements, not just
    // when another canvas takes over.
    if (!FocusedElement()) {
        // A new screen: the button its chooser picks, else its firstSelected, else its first one.
        const Canvas* root = scope->GetComponent<Canvas>();
        GameObject* chosen = nullptr;
        // Only the first active chooser is asked; if it returns null, later ones are not tried.
        for (const auto& c : scope->components())
            if (c->isActiveAndEnabled())
                if (auto* chooser = scope->As<FirstFocus>(c.get())) {
                    chosen = chooser->ChooseFirstFocus();
                    break;
                }
        GameObject* first = root ? root->firstSelected.get() : nullptr;
        const Element *inOrder = nullptr, *named = nullptr, *picked = nullptr;
        // Both candidates are matched against the buttons laid out under this root, so a choice
        // that is hidden or on another canvas falls through to the next preference.
        for (const Element& e : elements_) {
            if (!e.button || e.root != scope) continue;
            if (!inOrder) inOrder = &e;
            if (e.object == first) named = &e;
            if (e.object == chosen) picked = &e;
        }
        const Element* start = picked ? picked : named ? named : inOrder;
        Focus(start ? start->object : nullptr);
        if (!FocusedElement()) return;
    }

    const bool back = input.GetKey(Key::lshift);
    // No direction is given, so MoveFocus() goes straight to hierarchy order.
    if (input.GetKeyDown(Key::tab)) MoveFocus(0, 0, back ? -1 : 1);
    if (input.GetKeyDown(Key::right)) MoveFocus(1, 0, 1);
    if (input.GetKeyDown(Key::left)) MoveFocus(-1, 0, -1);
    // Positions here are in output pixels with y down, so down is +1. The last argument is the
    // step used when no button lies that way.
    if (input.GetKeyDown(Key::down)) MoveFocus(0, 1, 1);
    if (input.GetKeyDown(Key::up)) MoveFocus(0, -1, -1);

    const bool pressDown = input.GetKeyDown(Key::enter) || input.GetKeyDown(Key::space);
    const bool pressUp = input.GetKeyUp(Key::enter) || input.GetKeyUp(Key::space);
    // The pressed button is remembered apart from the focus. If an arrow moves the focus from A to
    // B before the release, A is let go but not clicked, since it is no longer focused.
    if (pressDown)
        if (const Element* e = FocusedElement()) {
            e->button->SetKeyHeld(true);
            keyHeld_ = e->button;
        }
    if (pressUp)
        if (Button* held = keyHeld_.get()) {
            // All state is settled before the click, as `held` may not exist after it.
            keyHeld_ = nullptr;
            held->SetKeyHeld(false);
            dirty_ = true;
            // Released on the button it went down on: a click. The click may load, hide or destroy anything.
            if (held->focused()) held->Click();
        }

    if (input.GetKeyDown(Key::escape)) {
        const Element* e = FocusedElement();
        // Climbs from the focused button to the root canvas; the nearest enabled canvas with a
        // usable cancel button wins, so a nested panel can take Escape before the whole screen
        // does.
        for (const GameObject* o = e ? e->object : nullptr; o; o = ParentObject(*o)) {
            const Canvas* canvas = o->GetComponent<Canvas>();
            GameObject* cancel = canvas && canvas->enabled() ? canvas->cancelButton.get() : nullptr;
            Button* button = cancel ? cancel->GetComponent<Button>() : nullptr;
            if (button && button->interactable && IsShown(*cancel)) {
                // Set before the click, which may change anything; it is cleared at the start of
                // the next Navigate().
                escapeTaken_ = true;
                dirty_ = true;
                button->Click();
                break;
            }
            if (o == e->root) break;
        }
    }
}

void UiSystem::MoveFocus(float dx, float dy, int step) {
    const Element* current = FocusedElement();
    if (!current) return;
    const GameObject* from = current->object;
    const float cx = current->rect.x + current->rect.w * 0.5f, cy = current->rect.y + current->rect.h * 0.5f;
    const Element* best = nullptr;
    if (dx != 0 || dy != 0) {
        // The nearest button that way; straying sideways counts twice.
        float bestScore = std::numeric_limits<float>::max();
        for (const Element& e : elements_) {
            if (!e.button || e.root != scope_ || e.object == from) continue;
            const float ex = e.rect.x + e.rect.w * 0.5f - cx, ey = e.rect.y + e.rect.h * 0.5f - cy;
            // The offset between centres is split into a part along the direction and a part
            // across it. Going right, a button 100 across and 30 down scores 100 + 2 * 30 = 160
            // and loses to one straight ahead at 150.
            const float along = ex * dx + ey * dy;
            // Leaves out buttons behind or level with the current one.
            if (along < 1.0f) continue;
            const float score = along + 2.0f * std::abs(ex * dy - ey * dx);
            if (score < bestScore) {
                bestScore = score;
                best = &e;
            }
        }
    }
    // Reached by Tab, and by an arrow with no button in its direction.
    if (!best) {
        // Hierarchy order, wrapping around.
        std::size_t index = 0, count = 0;
        for (const Element& e : elements_)
            if (e.button && e.root == scope_) {
                if (e.object == from) index = count;
                ++count;
            }
        if (count < 2) return;
        // Adding count keeps the sum from going negative: with three buttons, stepping back from
        // index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
        const auto wanted = static_cast<std::size_t>(static_cast<long>(index + count) + step) % count;
        std::size_t n = 0;
        // n++ is evaluated only for buttons in scope, so n counts the same sequence as index
        // above.
        for (const Element& e : elements_)
            if (e.button && e.root == scope_ && n++ == wanted) best = &e;
    }
    if (best) Focus(best->object);
}

// Adds the two focus markers to the draw list; nothing is drawn without a focused button or a
// focusSprite on the root canvas.
void UiSystem::DrawFocus(DrawList& out) {
    const Element* e = FocusedElement();
    const Canvas* root = scope_ ? scope_->GetComponent<Canvas>() : nullptr;
    if (!e || !root || !root->focusSprite) return;
    // Markers just outside the button's left and right edges, small enough to stay clear of neighbours
    // in a grid.
    const float size = std::min(e->rect.h * 0.6f, e->rect.w * 0.15f);
    // For a 200 x 40 button the size is min(24, 30) = 24 and the gap 4.8, so the left marker
    // starts 28.8 pixels before the button's edge and 8 below its top.
    const float gap = size * 0.2f;
    const float y = e->rect.y + (e->rect.h - size) * 0.5f;
    UiDraw left;
    left.kind = UiDraw::Kind::image;
    left.sprite = root->focusSprite;
    left.rect = {e->rect.x - gap - size, y, size, size};
    // Copied before `left` is moved from; only the x position and the rotation differ.
    UiDraw right = left;
    right.rect.x = e->rect.x + e->rect.w + gap;
    right.rotation = 180.0f;
    out.ui.push_back(std::move(left));
    out.ui.push_back(std::move(right));
}

}  // namespace platform
