#include "level_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "camera/parallax_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "zombies/move_on_the_walls.hpp"

namespace test_support {

using platform::Vec2;

namespace {

constexpr float kStep = 0.25f;   // metres between the points tested along a piece
constexpr float kInset = 0.05f;  // points this close to a piece's edge are not tested (shared seams)
// A climbable wall's picture and trigger reach one cell (0.5) past its drawing, and a floor's solid box
// is 0.2 thick: a wall may overlap a floor's drawn ground by that much, not more.
constexpr float kWallIntoGround = 0.75f;
constexpr float kAboveLine = 0.1f;  // where a walking line's open air is tested

// Points across [lo, hi] at most kStep apart, kInset in from its edges (its middle when narrower).
std::vector<float> Samples(float lo, float hi) {
    std::vector<float> out;
    const float a = lo + kInset, b = hi - kInset;
    if (b <= a) {
        out.push_back((lo + hi) * 0.5f);
        return out;
    }
    const int n = std::max(1, static_cast<int>(std::ceil((b - a) / kStep)));
    for (int i = 0; i <= n; ++i)
        out.push_back(a + (b - a) * static_cast<float>(i) / static_cast<float>(n));
    return out;
}

bool Covers(const DrawnPicture& d, Vec2 p) {
    return p.x >= d.lo.x && p.x <= d.hi.x && p.y >= d.lo.y && p.y <= d.hi.y;
}

bool Moves(const platform::GameObject& o) {
    return o.GetComponentInParent<platform::RigidBody2D>() != nullptr;
}

}  // namespace

LevelGeometry::LevelGeometry(platform::World& world, unsigned climbable) {
    const int player = world.layers().Find("Player");
    const int enemy = world.layers().Find("Enemy");
    const platform::LayerMatrix& matrix = platform::PhysicsWorld::Of(world).layerMatrix();
    // The zombies' own idea of a climbable background (their pool copies wait inactive).
    if (climbable == 0) {
        std::vector<MoveOnTheWalls*> climbers;
        world.FindObjectsOfType(climbers, true);
        for (const MoveOnTheWalls* c : climbers)
            climbable |= c->layer2;
    }

    std::vector<platform::Collider*> colliders;
    world.FindObjectsOfType(colliders);
    for (const platform::Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || c->attachedRigidbody() || Moves(c->gameObject())) continue;
        const platform::GameObject& o = c->gameObject();
        const platform::Bounds b = c->bounds();
        GeometryPiece piece{o.path(), b.min(), b.max()};
        if (c->isTrigger) {
            if (((climbable >> o.layer()) & 1u) != 0) walls_.push_back(piece);
        } else if (!o.CompareTag("DeadEnd") &&
                   (matrix.Collides(o.layer(), player) || matrix.Collides(o.layer(), enemy))) {
            surfaces_.push_back(piece);
        }
    }

    const platform::SortingLayers& layers = platform::RenderSystem::Of(world).sortingLayers();
    const int groundLayer = layers.IndexOfName("Ground");
    std::vector<platform::SpriteRenderer*> renderers;
    world.FindObjectsOfType(renderers);
    for (const platform::SpriteRenderer* r : renderers) {
        const platform::GameObject& o = r->gameObject();
        if (!r->isActiveAndEnabled() || !r->sprite || r->color.a <= 0.01f) continue;
        if (Moves(o) || o.GetComponentInParent<ParallaxController>() ||
            o.GetComponentInParent<platform::Camera>())
            continue;
        const int layer = layers.IndexOfName(r->sortingLayerName);
        const platform::Transform& t = r->transform();
        if (layer < 0 || t.rotation() != 0.0f) continue;
        // As the renderer places it: the sprite's pivot on the object's position, mirrored by a flip.
        const Vec2 size = r->drawnSize();
        const platform::Vec3 scale = t.lossyScale();
        const bool flipX = r->flipX != (scale.x < 0.0f);
        const bool flipY = r->flipY != (scale.y < 0.0f);
        const Vec2 pivot = r->sprite->pivot;
        const Vec2 center = t.position().xy() + Vec2{((flipX ? pivot.x : 1.0f - pivot.x) - 0.5f) * size.x,
                                                     ((flipY ? pivot.y : 1.0f - pivot.y) - 0.5f) * size.y};
        const Vec2 half{size.x * 0.5f, size.y * 0.5f};
        // Solid ground is what a floor draws of itself; a pit's dark inside is drawn on the same layer but
        // is a hole.
        const auto* holder = o.GetComponentInParent<platform::Collider>();
        const bool solid = layer == groundLayer && holder && !holder->isTrigger;
        pictures_.push_back({o.path(), center - half, center + half, solid});
    }
}

bool LevelGeometry::Drawn(Vec2 p) const {
    return std::any_of(pictures_.begin(), pictures_.end(),
                       [p](const DrawnPicture& d) { return Covers(d, p); });
}

float LevelGeometry::GroundAbove(Vec2 p) const {
    float most = 0.0f;
    for (const DrawnPicture& d : pictures_)
        if (d.ground && Covers(d, p)) most = std::max(most, d.hi.y - p.y);
    return most;
}

std::vector<GeometryFault> LevelGeometry::UndrawnFaults() const {
    std::vector<GeometryFault> faults;
    auto check = [&](const GeometryPiece& piece, const char* what) {
        for (float y : Samples(piece.lo.y, piece.hi.y))
            for (float x : Samples(piece.lo.x, piece.hi.x))
                if (!Drawn({x, y})) {
                    faults.push_back({piece.object, what, {x, y}});
                    return;
                }
    };
    for (const GeometryPiece& s : surfaces_)
        check(s, "solid but not drawn");
    for (const GeometryPiece& w : walls_)
        check(w, "climbable but not drawn");
    return faults;
}

std::vector<GeometryFault> LevelGeometry::BuriedFaults() const {
    std::vector<GeometryFault> faults;
    for (const GeometryPiece& s : surfaces_) {
        for (float x : Samples(s.lo.x, s.hi.x)) {
            const Vec2 p{x, s.hi.y + kAboveLine};
            if (GroundAbove(p) > kAboveLine * 0.5f) {
                faults.push_back({s.object, "walking line inside drawn ground", p});
                break;
            }
        }
    }
    for (const GeometryPiece& w : walls_) {
        bool found = false;
        for (float y : Samples(w.lo.y, w.hi.y)) {
            for (float x : Samples(w.lo.x, w.hi.x)) {
                if (GroundAbove({x, y}) > kWallIntoGround) {
                    faults.push_back({w.object, "climbable wall inside drawn ground", {x, y}});
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
    }
    return faults;
}

}  // namespace test_support
