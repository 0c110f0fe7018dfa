/*
 * Turns the colliders of a physics world into marks on a level grid. SceneGrid measures the area,
 * makes a grid on the caller's lattice and hands it to AddSceneToGrid, which can also mark a grid
 * the caller already has. A collider is marked by its bounding box with at most one kind, chosen
 * by a chain of tests in which the first match wins, so the order of the tests is part of the
 * result. The lists are gathered afresh on every call, so nothing is remembered between markings.
 */
#include "level/scene_grid.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/dead_end_controller.hpp"
#include "combat/mine_controller.hpp"
#include "combat/trap_controller.hpp"
#include "level/helicopter_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "player/platform_controller.hpp"

namespace {
// The component of type T on the object or one of its parents.
template <class T>
const T* OnOrAbove(const platform::GameObject& object) {
    for (const platform::Transform* t = &object.transform(); t; t = t->parent())
        if (const T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace

void AddSceneToGrid(platform::World& world, LevelGrid& grid, unsigned soldierLayers) {
    SceneGridScratch scratch;
    AddSceneToGrid(world, grid, soldierLayers, scratch);
}

void AddSceneToGrid(platform::World& world, LevelGrid& grid, unsigned soldierLayers,
                    SceneGridScratch& scratch) {
    std::vector<platform::Collider*>& colliders = scratch.colliders;
    // clear() empties a list but keeps its capacity, which is what lets a repeated call reuse the
    // caller's memory.
    colliders.clear();
    world.FindObjectsOfType(colliders);
    std::vector<PlatformController*>& platforms = scratch.platforms;
    platforms.clear();
    world.FindObjectsOfType(platforms);
    std::vector<const platform::Collider*>& decks = scratch.decks;
    decks.clear();
    for (const PlatformController* p : platforms)
        if (const platform::Collider* deck = p->col.get()) decks.push_back(deck);
    const auto& matrix = platform::PhysicsWorld::Of(world).layerMatrix();
    const int climbLayer = world.layers().Find("TransparentFX");
    // Bit l of the mask stands for layer l: with soldierLayers 5 (binary 101) layers 0 and 2 are
    // tried, and one collision is enough. With a mask of 0 this is false for every layer, so
    // nothing can come out solid.
    const auto stopsHim = [&](int layer) {
        for (int l = 0; l < platform::LayerMatrix::kCount; ++l)
            if ((soldierLayers >> l & 1u) && matrix.Collides(layer, l)) return true;
        return false;
    };
    for (const platform::Collider* c : colliders) {
        // A one-way step's deck is switched off while the soldier is not on it (its zone lets him up
        // through it): it holds him whenever he comes down on it all the same.
        const bool deck = std::find(decks.begin(), decks.end(), c) != decks.end();
        if (!c->enabled() && !deck) continue;
        const platform::GameObject& object = c->gameObject();
        const platform::Bounds box = c->bounds();
        // Kill and hurt are tested before the trigger, body and layer tests, so such a collider is
        // marked even when it is a trigger, rides a moving body or lies on a layer that would not
        // stop him.
        if (object.GetComponent<DeadZone>()) {
            grid.AddBox(box, LevelGrid::kill);
        } else if (OnOrAbove<MineController>(object) || object.CompareTag("Fire")) {
            grid.AddBox(box, LevelGrid::hurt);
        } else if (c->isTrigger) {
            // A trigger blocks nobody, so off this layer it leaves no mark, and the tests for
            // solid things below are not reached.
            if (object.layer() == climbLayer) grid.AddBox(box, LevelGrid::climbable);
        } else if (const platform::RigidBody2D* body = c->attachedRigidbody();
                   (body && body->bodyType == platform::RigidbodyType2D::Dynamic) ||
                   !stopsHim(object.layer())) {
            continue;  // what moves (he, zombies, pickups, debris) or what he passes through
        } else if (object.GetComponent<TrapController>()) {
            // A static or kinematic body gets this far just as no body does. Of the kinds left the
            // first match counts: a trap's slab that is also a deck is marked collapsing, not
            // oneWay.
            grid.AddBox(box, LevelGrid::collapsing);
        } else if (deck) {
            grid.AddBox(box, LevelGrid::oneWay);
        } else if (OnOrAbove<DeadEndController>(object)) {
            grid.AddBox(box, LevelGrid::breakable);
        } else {
            grid.AddBox(box, LevelGrid::solid);
        }
    }
}

LevelGrid SceneGrid(platform::World& world, float cell, platform::Vec2 anchor, unsigned soldierLayers) {
    std::vector<platform::Collider*> colliders;
    world.FindObjectsOfType(colliders);
    // Written as !(cell > 0) so that NaN is turned away along with zero and negative sizes; the
    // divisions below rely on it.
    if (colliders.empty() || !(cell > 0.0f)) return {};
    platform::Vec2 lo = colliders.front()->bounds().min(), hi = colliders.front()->bounds().max();
    // Every collider found widens the area, including those that AddSceneToGrid will leave
    // unmarked.
    for (const platform::Collider* c : colliders) {
        const platform::Bounds b = c->bounds();
        lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y)};
        hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y)};
    }
    // A few cells of air around what is there, so that a jump over the top is followed too.
    constexpr int kMargin = 4;
    // Rounds outwards to whole cells counted from the anchor. With cell 0.5 and anchor 0, a low
    // edge at -1.2 gives floor(-2.4) - 4 = -7 and a high edge at 2.1 gives ceil(4.2) + 4 = 9: 16
    // cells starting at -3.5. A plain cast would round -2.4 to -2 and eat into the margin.
    const auto below = [&](float v, float a) {
        return static_cast<int>(std::floor((v - a) / cell)) - kMargin;
    };
    const auto above = [&](float v, float a) {
        return static_cast<int>(std::ceil((v - a) / cell)) + kMargin;
    };
    const int c0 = below(lo.x, anchor.x), c1 = above(hi.x, anchor.x);
    const int r0 = below(lo.y, anchor.y), r1 = above(hi.y, anchor.y);
    LevelGrid grid(r1 - r0, c1 - c0, cell,
                   {anchor.x + static_cast<float>(c0) * cell, anchor.y + static_cast<float>(r0) * cell});
    AddSceneToGrid(world, grid, soldierLayers);
    return grid;
}
