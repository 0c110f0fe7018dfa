#pragma once
#include "game/reachability.hpp"

class MyPlayerController;

// The soldier's moves in the numbers the game plays him with: his run speed, his jump impulse over his
// body's mass, the world's gravity times his gravity scale, the extra pull and the speed limit of his
// fall, the fall that kills him, his standing height and the physics step.
Mover SoldierMover(const MyPlayerController& soldier);
