/*
 * Builds a small level by hand, so that effects, bullets and damage can be tested without loading
 * a scene. The level object is filled in while switched off and switched on when the pools and
 * templates are in place, then one frame runs. Derived fixtures use the registry, the scene
 * controller with its effect pools, and the bullet pool through the pointers kept here, and move
 * time on with Frame or PhysicsSteps.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "combat/bullet_pool.hpp"
#include "combat/pool_object.hpp"
#include "game/resources_controller.hpp"
#include "game/scene_controller.hpp"
#include "platform/animation/animation_system.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scenes/template_library.hpp"
#include "support/frames.hpp"

// A level controller over the shipped effect and bullet templates: the bullet pool on its object, one
// generic pool per effect kind on children, and the tuning registry with distinct bullet damages.
class LevelFixture : public ::testing::Test {
  protected:
    LevelFixture() {
        platform::PhysicsWorld::Of(world);
        platform::AnimationSystem::Of(world);
        resources = world.CreateObject("ResourcesController")->AddComponent<ResourcesController>();
        resources->playerDamagePistol = 25;
        resources->playerDamageShotgun = 40;
        resources->playerDamageRifleAuto = 20;

        level = world.CreateObject("SceneController");
        // Switched off while it is built, so that its components and the pools on its children do
        // not become active with templates and counts still unset.
        level->SetActive(false);
        scene = level->AddComponent<SceneController>();
        bullets = level->AddComponent<BulletPool>();
        // Tests compare the list of waiting bullets with this number to see that a bullet came
        // back.
        bullets->bulletCount = 3;
        bullets->bulletPlayerPrefab = Prefab("bullet");
        scene->bloodPool1 = Pool("blood1");
        scene->bloodPool2 = Pool("blood2");
        scene->explodePool1 = Pool("explode1");
        scene->explodePool2 = Pool("explode2");
        scene->playerFlamePool = Pool("flame");
        scene->playerShellPistolPool = Pool("shell_pistol");
        scene->playerShellShotgunPool = Pool("shell_shotgun");
        level->SetActive(true);
        Frame();
    }

    platform::Template Prefab(const std::string& name) { return {world.templates().Get(name), name}; }
    // The holder hangs under the level, so it becomes active together with it. Two objects per
    // pool are enough for the case in which one hit shows two puffs.
    PoolObject* Pool(const std::string& prefab, int count = 2) {
        platform::GameObject* holder = world.CreateObject(prefab + " pool", &level->transform());
        auto* pool = holder->AddComponent<PoolObject>();
        pool->poolCount = count;
        pool->objectPrefab = Prefab(prefab);
        return pool;
    }
    void Frame(int frames = 1) { test_support::StepFrames(world, frames); }
    // One physics step per frame.
    void PhysicsSteps(int steps) {
        for (int i = 0; i < steps; ++i)
            world.Step(0.02f);
    }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    ResourcesController* resources = nullptr;
    platform::GameObject* level = nullptr;
    SceneController* scene = nullptr;
    BulletPool* bullets = nullptr;
};
