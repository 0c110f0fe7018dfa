#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

class GameLevel;

// Lays out the level list at its start: one button for each level the game manager holds (its
// levelCount, the last level's index, plus one), copies of the one `button` the scene draws, in rows
// centred on the screen; rows of `perRow` up to `wideFrom` levels, rows of `widePerRow` past that, and
// the whole list shrunk to fit `maxHeight` when it has more rows than that holds. Adding a level to the
// game manager adds its button; nothing is generated again. Distances in reference pixels.
class LevelListLayout : public platform::Component {
  public:
    platform::Ref<GameLevel> button;  // level 1's button, copied for the others (designer)
    int perRow = 4;
    float spacing = 220.0f;
    float rowHeight = 230.0f;
    int wideFrom = 9;  // this many levels or more: wide rows
    int widePerRow = 6;
    float wideSpacing = 200.0f;
    float wideRowHeight = 210.0f;
    float oneRowY = 10.0f;     // the centre of a single row
    float rowsY = -25.0f;      // the centre of several rows
    float maxHeight = 440.0f;  // rows taller than this together are shrunk

    void OnStart() override;
};
