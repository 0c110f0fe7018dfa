#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/key.hpp"

namespace platform {

class SettingsStore;

// One physical control: a keyboard key (by scan code, so a binding stays on the same place of the
// keyboard whatever its layout), a game-controller button, or one direction of a game-controller axis.
struct PhysicalInput {
    enum class Kind : std::uint8_t { none, key, button, axis };
    Kind kind = Kind::none;
    int code = 0;  // SDL scan code, SDL game-controller button or axis
    int sign = 0;  // axes: -1 (left or up) or +1 (right, down, or a trigger pulled)

    bool operator==(const PhysicalInput&) const = default;

    // The store's form: one positive integer (0 is "unbound").
    int Encode() const;
    static PhysicalInput Decode(int value);
    // What a player reads on the settings screen: "Left Ctrl", "Pad A", "Left stick right", ...
    std::string DisplayName() const;
    // The Escape key: it cancels a rebinding instead of being bound.
    bool IsEscape() const;
};

// Which physical controls drive which of the game's keys. The game reads its keys by name ("space",
// "lctrl", ...); players choose what is behind them. Each game key has a few slots, so Left Control
// and F can both fire, and a pad's stick and its d-pad can both run.
class Bindings {
  public:
    static constexpr int kSlots = 4;

    // The defaults: arrows, Space, Left Control, Return, Escape, Tab and Q as they always were, plus
    // the letter keys a laptop has at hand (A/D run, S crawls, F fires, E switches weapon, P pauses)
    // and a game controller (stick or d-pad, A jumps, X or the right trigger fires, Y switches, Start
    // pauses, B goes back, Back pauses too).
    static Bindings Defaults();

    // The game key a physical control drives, if any.
    std::optional<Key> Find(const PhysicalInput& input) const;
    const std::array<PhysicalInput, kSlots>& Of(Key key) const { return table_[Index(key)]; }
    // Puts `input` in `slot` of `key` and takes it from any other key, so one control never drives two.
    void Bind(Key key, int slot, const PhysicalInput& input);
    void Clear(Key key, int slot);

    // The store keeps every slot under "bind_KEYNAME_SLOT". A missing key keeps its default; a value
    // that is not a control this game knows is ignored (the default stays), never an error.
    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;

  private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    std::array<std::array<PhysicalInput, kSlots>, kKeyCount> table_{};
};

}  // namespace platform
