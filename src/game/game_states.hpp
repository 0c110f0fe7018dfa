#pragma once

// The small game-wide state of GameManager.
enum class GameStates : int {
    Play = 0,
    Pause = 1,
    Loading = 2,
    GameOver = 3,
    Idle = 4,
};
