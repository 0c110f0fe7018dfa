/*
 * Maps physical inputs (keyboard scancodes, pad buttons, signed axis directions) to the game's
 * logical keys and keeps the player's changes to that map in the settings store. Each logical key
 * owns a row of slots in one table, which starts from the built-in defaults and is searched to
 * turn an input into its key. An input travels to and from the store as a single integer, and the
 * same validity check guards encoding, decoding and binding. Saving writes only the slots that
 * differ from the defaults, so loading has to start from a table that holds them.
 */
#include "platform/input/bindings.hpp"

#include <SDL.h>

#include "platform/store/settings_store.hpp"

namespace platform {

namespace {
// Must stay above the largest code * 4 + 2, or the kinds would overlap in encoded values. Stored
// bindings depend on it, so changing it makes them decode differently.
constexpr int kKindStride = 100000;

PhysicalInput KeyOf(SDL_Scancode code) {
    return {PhysicalInput::Kind::key, static_cast<int>(code), 0};
}
PhysicalInput ButtonOf(SDL_GameControllerButton button) {
    return {PhysicalInput::Kind::button, static_cast<int>(button), 0};
}
// The sign picks one half of the axis, so the two directions of a stick are separate inputs and
// can belong to different keys.
PhysicalInput AxisOf(SDL_GameControllerAxis axis, int sign) {
    return {PhysicalInput::Kind::axis, static_cast<int>(axis), sign};
}

// Key codes start at 1 because scancode 0 is SDL's "unknown", while button and axis codes start at
// 0. Only an axis carries a direction; the others must have sign 0.
bool Valid(const PhysicalInput& p) {
    switch (p.kind) {
        case PhysicalInput::Kind::key:
            return p.code > 0 && p.code < SDL_NUM_SCANCODES && p.sign == 0;
        case PhysicalInput::Kind::button:
            return p.code >= 0 && p.code < SDL_CONTROLLER_BUTTON_MAX && p.sign == 0;
        case PhysicalInput::Kind::axis:
            return p.code >= 0 && p.code < SDL_CONTROLLER_AXIS_MAX && (p.sign == -1 || p.sign == 1);
        case PhysicalInput::Kind::none:
            break;
    }
    return false;
}
}  // namespace

// Gives 0 for an empty or invalid input, which the store uses to mean a cleared slot.
int PhysicalInput::Encode() const {
    if (!Valid(*this)) return 0;
    // The sign is shifted from -1..1 to 0..2 so that it fits in the lowest base-4 digit. A key
    // with code 44 and sign 0 adds 44 * 4 + 1 = 177 to its kind's multiple of the stride.
    return static_cast<int>(kind) * kKindStride + code * 4 + (sign + 1);
}

// Undoes Encode(): a remainder of 177 gives code 177 / 4 = 44 and sign 177 % 4 - 1 = 0. A value
// that fits no valid input comes back as the empty input instead of an error.
PhysicalInput PhysicalInput::Decode(int value) {
    if (value <= 0) return {};
    const int kind = value / kKindStride, rest = value % kKindStride;
    if (kind < 1 || kind > 3) return {};
    PhysicalInput p{static_cast<Kind>(kind), rest / 4, rest % 4 - 1};
    // Still needed after the kind check: a remainder can hold a code out of range, or a last digit
    // of 3, which would mean sign 2.
    return Valid(p) ? p : PhysicalInput{};
}

std::string PhysicalInput::DisplayName() const {
    switch (kind) {
        case Kind::key: {
            // The key's label in the player's layout once a window is open, else its standard name.
            const auto scancode = static_cast<SDL_Scancode>(code);
            const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
            // SDL returns an empty string, not null, for a key without a name, so both are tested.
            if (!name || !*name) name = SDL_GetScancodeName(scancode);
            return name && *name ? name : "Key " + std::to_string(code);
        }
        case Kind::button: {
            // The library's own names run words together ("dpleft", "leftshoulder").
            switch (static_cast<SDL_GameControllerButton>(code)) {
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    return "D-pad left";
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    return "D-pad right";
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    return "D-pad up";
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    return "D-pad down";
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                    return "Pad L shoulder";
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                    return "Pad R shoulder";
                case SDL_CONTROLLER_BUTTON_LEFTSTICK:
                    return "Pad L stick";
                case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
                    return "Pad R stick";
                default:
                    break;
            }
            const char* name =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code));
            std::string label = name ? name : std::to_string(code);
            // Capitalises an ASCII first letter only, so "a" is shown as "Pad A".
            if (!label.empty() && label[0] >= 'a' && label[0] <= 'z')
                label[0] = static_cast<char>(label[0] - 'a' + 'A');
            return "Pad " + label;
        }
        case Kind::axis: {
            const auto axis = static_cast<SDL_GameControllerAxis>(code);
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return "Left trigger";
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return "Right trigger";
            const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
            const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX;
            // SDL's vertical stick axes grow downwards, so a negative sign means up.
            const char* direction = horizontal ? (sign < 0 ? "left" : "right") : (sign < 0 ? "up" : "down");
            return std::string(left ? "Left stick " : "Right stick ") + direction;
        }
        case Kind::none:
            break;
    }
    return "-";
}

bool PhysicalInput::IsEscape() const {
    return kind == Kind::key && code == SDL_SCANCODE_ESCAPE;
}

Bindings Bindings::Defaults() {
    Bindings b;
    // Fills a row from slot 0 and leaves the rest empty. It writes straight to the table, without
    // the duplicate removal of Bind(), so no input may appear twice in the lists below and no list
    // may be longer than kSlots.
    auto set = [&b](Key key, std::initializer_list<PhysicalInput> inputs) {
        int slot = 0;
        for (const auto& in : inputs)
            b.table_[Index(key)][static_cast<std::size_t>(slot++)] = in;
    };
    set(Key::space, {KeyOf(SDL_SCANCODE_SPACE), ButtonOf(SDL_CONTROLLER_BUTTON_A)});
    set(Key::right, {KeyOf(SDL_SCANCODE_RIGHT), KeyOf(SDL_SCANCODE_D),
                     ButtonOf(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), AxisOf(SDL_CONTROLLER_AXIS_LEFTX, 1)});
    set(Key::left, {KeyOf(SDL_SCANCODE_LEFT), KeyOf(SDL_SCANCODE_A),
                    ButtonOf(SDL_CONTROLLER_BUTTON_DPAD_LEFT), AxisOf(SDL_CONTROLLER_AXIS_LEFTX, -1)});
    set(Key::up, {KeyOf(SDL_SCANCODE_UP), KeyOf(SDL_SCANCODE_W), ButtonOf(SDL_CONTROLLER_BUTTON_DPAD_UP),
                  AxisOf(SDL_CONTROLLER_AXIS_LEFTY, -1)});
    set(Key::down, {KeyOf(SDL_SCANCODE_DOWN), KeyOf(SDL_SCANCODE_S),
                    ButtonOf(SDL_CONTROLLER_BUTTON_DPAD_DOWN), AxisOf(SDL_CONTROLLER_AXIS_LEFTY, 1)});
    set(Key::lctrl, {KeyOf(SDL_SCANCODE_LCTRL), KeyOf(SDL_SCANCODE_F), ButtonOf(SDL_CONTROLLER_BUTTON_X),
                     AxisOf(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1)});
    set(Key::lshift, {KeyOf(SDL_SCANCODE_LSHIFT)});
    set(Key::enter, {KeyOf(SDL_SCANCODE_RETURN), KeyOf(SDL_SCANCODE_KP_ENTER)});
    set(Key::escape, {KeyOf(SDL_SCANCODE_ESCAPE), ButtonOf(SDL_CONTROLLER_BUTTON_START),
                      ButtonOf(SDL_CONTROLLER_BUTTON_B)});
    set(Key::tab, {KeyOf(SDL_SCANCODE_TAB)});
    set(Key::p, {KeyOf(SDL_SCANCODE_P), ButtonOf(SDL_CONTROLLER_BUTTON_BACK)});
    set(Key::q, {KeyOf(SDL_SCANCODE_Q), KeyOf(SDL_SCANCODE_E), ButtonOf(SDL_CONTROLLER_BUTTON_Y),
                 ButtonOf(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)});
    return b;
}

std::optional<Key> Bindings::Find(const PhysicalInput& input) const {
    // Unused slots hold the empty input, so without this check an empty input would match the
    // first of them.
    if (input.kind == PhysicalInput::Kind::none) return std::nullopt;
    for (int k = 0; k < kKeyCount; ++k)
        for (const auto& slot : table_[static_cast<std::size_t>(k)])
            if (slot == input) return static_cast<Key>(k);
    return std::nullopt;
}

// Keeps each input in at most one slot by taking it away from whichever key had it. An invalid
// input, including the empty one, changes nothing; Clear() is the way to empty a slot.
void Bindings::Bind(Key key, int slot, const PhysicalInput& input) {
    if (key == Key::count || slot < 0 || slot >= kSlots || !Valid(input)) return;
    // Has to run before the assignment below, or it would wipe the new binding as well.
    for (auto& slots : table_)
        for (auto& s : slots)
            if (s == input) s = {};
    table_[Index(key)][static_cast<std::size_t>(slot)] = input;
}

void Bindings::Clear(Key key, int slot) {
    if (key == Key::count || slot < 0 || slot >= kSlots) return;
    table_[Index(key)][static_cast<std::size_t>(slot)] = {};
}

namespace {
// The name is part of the saved format: if KeyName() changes for a key, its stored bindings are no
// longer found.
std::string StoreKey(Key key, int slot) {
    return "bind_" + std::string(KeyName(key)) + "_" + std::to_string(slot);
}
}  // namespace

// Lays the stored changes over the current table; slots without an entry keep what they have,
// unless a stored binding elsewhere claims their input.
void Bindings::Load(const SettingsStore& store) {
    for (int k = 0; k < kKeyCount; ++k)
        for (int slot = 0; slot < kSlots; ++slot) {
            const std::string name = StoreKey(static_cast<Key>(k), slot);
            if (!store.HasKey(name)) continue;
            const int value = store.GetInt(name);
            // A stored 0 is a slot the player emptied, which differs from a missing entry, where
            // the default stays. Other values that do not decode are skipped and leave the slot as
            // it was.
            if (value == 0) {
                Clear(static_cast<Key>(k), slot);
            } else if (const PhysicalInput p = PhysicalInput::Decode(value);
                       p.kind != PhysicalInput::Kind::none) {
                Bind(static_cast<Key>(k), slot, p);
            }
        }
}

void Bindings::Save(SettingsStore& store) const {
    const Bindings defaults = Defaults();
    for (int k = 0; k < kKeyCount; ++k)
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto& mine = table_[static_cast<std::size_t>(k)][static_cast<std::size_t>(slot)];
            const auto& theirs = defaults.table_[static_cast<std::size_t>(k)][static_cast<std::size_t>(slot)];
            const std::string name = StoreKey(static_cast<Key>(k), slot);
            // Only changes are kept, so a later version's new defaults reach players who never rebound.
            if (mine == theirs) {
                // An entry left from an earlier change would otherwise override the default again
                // at the next load.
                if (store.HasKey(name)) store.DeleteKey(name);
            } else if (store.GetInt(name, -1) != mine.Encode()) {
                store.SetInt(name, mine.Encode());
            }
        }
}

}  // namespace platform
