/*
 * Gives derived tests a soldier who has already started in a small level. The constructor works in
 * a fixed order: world services, level controller and pools, floor, soldier, one frame, and last
 * the link from the level controller to him. A derived fixture adds its own components after that
 * and steps another frame so that they start too.
 */
#pragma once
#include <gtest/gtest.h>
#include "game/level_state.hpp"
#include "support/frames.hpp"

#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/trace.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/scenes/template_library.hpp"
#include "player/my_player_controller.hpp"

// One soldier from the shipped template, standing on a floor (top at y 0), with a level controller that
// carries the shipped blood pools and a tuning registry; the trace is kept in memory.
class SoldierFixture : public ::testing::Test {
  protected:
    SoldierFixture() {
        platform::PhysicsWorld::Of(world);
        platform::AnimationSystem::Of(world);
        // Capturing begins before the first object is made, so event counts taken in a test cover
        // the soldier's whole life.
        world.trace().Capture();
        resources = world.CreateObject("ResourcesController")->AddComponent<ResourcesController>();
        platform::GameObject* level = world.CreateObject("level");
        scene = level->AddComponent<SceneController>();
        scene->bloodPool1 = Pool(level, "blood1");
        scene->bloodPool2 = Pool(level, "blood2");
        platform::GameObject* floor = world.CreateObject("floor");
        floor->setLayer(5);
        floor->setTag("Ground");
        // The box is 0.5 high and centred at y -0.25, so it reaches from -0.5 up to 0.
        floor->transform().setPosition({0.0f, -0.25f, 0.0f});
        floor->AddComponent<platform::BoxCollider2D>()->setSize({40.0f, 0.5f});
        object = world.Instantiate(*world.templates().Get("soldier"));
        soldier = object->GetComponent<MyPlayerController>();
        Frame();
        scene->playerController = soldier;
    }

    // The count and the prefab are filled in before the constructor's first frame. A pool holds a
    // single item, so taking one leaves its objectList empty, which a test can use as proof that
    // it was taken.
    PoolObject* Pool(platform::GameObject* level, const char* prefab) {
        auto* pool = world.CreateObject(prefab, &level->transform())->AddComponent<PoolObject>();
        pool->poolCount = 1;
        pool->objectPrefab = {world.templates().Get(prefab), prefab};
        return pool;
    }
    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    // Dereferences without a check: the soldier template has to carry a rigid body.
    platform::RigidBody2D& Body() { return *object->GetComponent<platform::RigidBody2D>(); }

    // The world holds the objects that the pointers below refer to, so none of them may be used
    // after it is gone.
    platform::World world{EVAC_SOURCE_DATA_DIR, 3};
    ResourcesController* resources = nullptr;
    SceneController* scene = nullptr;
    platform::GameObject* object = nullptr;
    MyPlayerController* soldier = nullptr;
};
