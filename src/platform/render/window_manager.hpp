#pragma once

struct SDL_Window;

namespace platform {

// Whether a window manager looks after the window. Only one can make a window fullscreen: under X11
// with none, SDL takes a fullscreen window for the size of the display while the window keeps its old
// size, and the picture is cut to it. True where it cannot be told (other systems than X11).
bool WindowManagerRunning(SDL_Window* window);

}  // namespace platform
