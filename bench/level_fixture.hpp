#pragma once
// A running level for the benchmarks: the ZombieTest scene in a world made as the program makes it
// (same systems, same order, persistent objects first), with its spawner stopped and N zombies released
// from the pool (the pool is topped up with copies of its own templates when N is larger), spread over
// both floors away from the soldier so that they patrol, climb and turn rather than all stand biting him.
#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/store/settings_store.hpp"
#include "player/my_player_controller.hpp"
#include "scenarios/level_start.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
// Six frames of 1/60 s hold exactly five physics steps of 0.02 s: one benchmark iteration.
constexpr int kFramesPerIteration = 6;
constexpr int kStepsPerIteration = 5;
constexpr float kPhysicsStep = 0.02f;

class Level {
  public:
    // Where the zombies start: beyond the soldier's sight (they patrol), or inside the camera's view (a
    // busy picture: they come at him from both sides).
    enum class Placement { afield, inView };

    explicit Level(int zombies, Placement placement = Placement::afield, std::uint64_t seed = 2)
        : world(EVAC_SOURCE_DATA_DIR, seed) {
        platform::RenderSystem::Of(world).setDrawListWanted(false);  // no drawing, as `--headless` runs
        if (test_support::StartLevel(world, store, -1, 0, "ZombieTest")) return;
        world.Step(kFrame);  // start hooks: pool filled, spawner armed
        SceneController& level = SceneController::Of(world);
        EnemySpawnController* spawner = level.enemySpawnController.get();
        EnemyPool* pool = level.enemyPool.get();
        if (!spawner || !pool || !level.playerController) return;
        spawner->CancelInvoke();
        spawner->setEnabled(false);
        for (int i = 0; i < zombies; ++i) {
            if (pool->itemList.empty()) {
                const platform::Template& t =
                    pool->itemPrefabList[static_cast<std::size_t>(i) % pool->itemPrefabList.size()];
                platform::GameObject* copy = world.Instantiate(t, pool->transform().position());
                copy->SetActive(false);
                pool->itemList.push_back(copy);
            }
            platform::GameObject* item = pool->getItem();
            if (!item) break;
            // Both sides of the soldier (x = 1), beyond his sight, on the ground floor and the upper one.
            const bool upper = i % 3 == 0;
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float spread = static_cast<float>((i * 7919) % 1000) / 1000.0f;  // 0..1, scattered
            float x = upper ? side * (1.0f + 4.5f * spread) : 1.0f + side * (9.0f + 9.0f * spread);
            if (placement == Placement::inView)
                x = upper ? side * 5.5f * spread : 1.0f + side * 9.0f * spread;
            const float y = upper ? 4.2f : 0.3f;
            item->transform().setPosition({x, y, 0.0f});
            if (auto* walls = item->GetComponent<MoveOnTheWalls>())
                walls->spawnPosType =
                    upper ? EnemySpawnController::SpawnPosType::up : EnemySpawnController::SpawnPosType::down;
            ++released;
        }
        ok = true;
    }

    // Keeps the soldier standing: a benchmark measures play, not the end screen.
    void KeepSoldierAlive() {
        if (MyPlayerController* soldier = SceneController::Of(world).playerController.get())
            if (soldier->Health() < 50) soldier->health = 100;
    }

    // Frames of play, the soldier kept standing before each: a crowd of a thousand can bite him to
    // death within a few frames, and a level that ends is no longer the frame being measured.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            KeepSoldierAlive();
            world.Step(kFrame);
        }
    }

    platform::PhysicsWorld& physics() { return platform::PhysicsWorld::Of(world); }

    platform::SettingsStore store;
    platform::World world;
    int released = 0;
    bool ok = false;
};

// A bare Box2D world holding a copy of every body of a level's simulation: same types, poses,
// velocities, masses, shapes, materials and sensors, with the level's layer matrix as Box2D filter
// data, so Box2D alone rejects the same pairs. Bodies that the level keeps awake stay awake; each step
// the dynamic ones get their horizontal speed back (the game sets its walkers' speeds every frame; one
// standing still walks at patrol speed), turning round every few seconds so that they walk to and fro
// instead of off the level, and kinematic ones are carried along with the body they sit on.
class BareWorld {
  public:
    explicit BareWorld(const platform::PhysicsWorld& from) : world_(from.box2d().GetGravity()) {
        const platform::LayerMatrix& matrix = from.layerMatrix();
        world_.SetAllowSleeping(from.box2d().GetAllowSleeping());
        world_.SetContinuousPhysics(from.box2d().GetContinuousPhysics());
        std::vector<b2Body*> kinematic;
        for (const b2Body* b = from.box2d().GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.allowSleep = b->IsSleepingAllowed();
            def.awake = b->IsAwake();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            b2Body* copy = world_.CreateBody(&def);
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                const int layer = from.LayerOfFixture(*f);
                if (layer >= 0) {
                    fd.filter.categoryBits = 0;  // Box2D's filter data holds 16 layers
                    fd.filter.maskBits = 0;
                    if (layer < 16) {
                        fd.filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
                        fd.filter.maskBits = static_cast<std::uint16_t>(matrix.MaskOf(layer) & 0xffffu);
                    }
                }
                copy->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData mass;
                b->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
            if (def.type == b2_dynamicBody) {
                walkers_.push_back({copy, def.linearVelocity.x != 0.0f ? def.linearVelocity.x : kWalk});
            } else if (def.type == b2_kinematicBody) {
                kinematic.push_back(copy);
            }
        }
        // A kinematic body of a level (a zombie's bullet sense) is carried along by the body it sits on:
        // it follows the nearest moving body at its offset.
        for (b2Body* k : kinematic) {
            const Walker* nearest = nullptr;
            float best = kFollowRange * kFollowRange;
            for (const Walker& w : walkers_) {
                const float d = (w.body->GetPosition() - k->GetPosition()).LengthSquared();
                if (d < best) {
                    best = d;
                    nearest = &w;
                }
            }
            if (nearest)
                followers_.push_back({k, nearest->body, k->GetPosition() - nearest->body->GetPosition()});
        }
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            if (++steps_ % kTurnSteps == 0)
                for (Walker& w : walkers_)
                    w.vx = -w.vx;
            for (Walker& w : walkers_)
                w.body->SetLinearVelocity({w.vx, w.body->GetLinearVelocity().y});
            for (const Follower& f : followers_)
                f.body->SetTransform(f.leader->GetPosition() + f.offset, 0.0f);
            world_.Step(kPhysicsStep, 8, 3);
        }
    }

    int bodyCount() const { return world_.GetBodyCount(); }

  private:
    static constexpr int kTurnSteps = 150;       // three seconds
    static constexpr float kWalk = 0.8f;         // m/s, a zombie's patrol speed, for those standing still
    static constexpr float kFollowRange = 2.0f;  // metres
    struct Walker {
        b2Body* body;
        float vx;
    };
    struct Follower {
        b2Body* body;
        const b2Body* leader;
        b2Vec2 offset;
    };
    b2World world_;
    std::vector<Walker> walkers_;
    std::vector<Follower> followers_;
    long steps_ = 0;
};

}  // namespace bench
