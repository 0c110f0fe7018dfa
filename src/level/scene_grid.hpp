#pragma once
#include "game/level_grid.hpp"

#include <vector>

class PlatformController;
namespace platform {
class Collider;
class World;
}  // namespace platform

// Marks on `grid` (its rows, columns, cell and origin say the area) what the world's active objects
// put in the soldier's way, as the physics treats him on any of `soldierLayers` (a layer mask): solid
// colliders of layers his collide with and on no moving body stop him, one-way platforms' own colliders
// hold him from above, barricades stop him until shot down, kill zones kill, fires and mines hurt,
// traps' slabs give way, the zombies' climbable walls (triggers on TransparentFX) are climbable. The
// area may be a level's whole map or the part of it on screen.
void AddSceneToGrid(platform::World& world, LevelGrid& grid, unsigned soldierLayers);
// The same with lists kept by the caller, so that marking a grid again and again allocates nothing.
struct SceneGridScratch {
    std::vector<platform::Collider*> colliders;
    std::vector<PlatformController*> platforms;
    std::vector<const platform::Collider*> decks;
};
void AddSceneToGrid(platform::World& world, LevelGrid& grid, unsigned soldierLayers,
                    SceneGridScratch& scratch);

// A grid over the colliders of the world's active objects (a margin of a few cells around them), of
// `cell`-square cells on the lattice through `anchor` (a drawn map's origin, so that rows and columns
// are the map's), marked by AddSceneToGrid. Empty when the world has no collider.
LevelGrid SceneGrid(platform::World& world, float cell, platform::Vec2 anchor, unsigned soldierLayers);
