#pragma once

namespace platform {

// The global listener: while `pause` is on, every source is silent and stands still (game time too is
// unaffected; only sound). Class-wide, as the game expects; a new world starts with it off.
struct AudioListener {
    static inline bool pause = false;
};

}  // namespace platform
