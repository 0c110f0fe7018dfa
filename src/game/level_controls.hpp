#pragma once

namespace platform {
class World;
}

// Whether the level takes the player's game controls now (keys, pad and the on-screen controls): not
// while it is paused, not while a menu with the keyboard focus is shown over it, and not once it is won
// or lost. A press that the level did not take never acts later either: the controls that read held
// state remember which presses they took.
bool LevelTakesControls(platform::World& world);
