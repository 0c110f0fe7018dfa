#pragma once

namespace platform {
struct GameHooks;
}

namespace game {

// The game's side of the application: hooks for the summary, autoplay and launch options.
platform::GameHooks MakeGameHooks();
int RunGame(int argc, char** argv);

}  // namespace game
