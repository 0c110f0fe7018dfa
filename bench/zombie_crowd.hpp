#pragma once
// A crowd for the ZombieTest level of a running game: its spawner stopped and N zombies in play, released
// from the pool (topped up with copies of its own templates when N is larger) and kept at N: a zombie
// that leaves play (killed, fallen, or taken back beyond its distance from the soldier) is replaced by
// another from the pool, so that the frames measured hold the crowd they are labelled with.
#include <cstddef>

#include "game/scene_controller.hpp"
#include "platform/core/world.hpp"
#include "player/my_player_controller.hpp"
#include "zombies/enemy_pool.hpp"
#include "zombies/enemy_spawn_controller.hpp"
#include "zombies/move_on_the_walls.hpp"

namespace bench {

// Where the zombies start: beyond the soldier's sight on both sides (they patrol, climb and turn rather
// than all stand biting him), or inside the camera's view (a busy picture: they come at him from both
// sides).
enum class Placement { afield, inView };

class Crowd {
  public:
    Crowd(int zombies, Placement placement) : wanted_(zombies), placement_(placement) {}

    // Releases as many zombies as the crowd is short of; returns how many are in play (0 when the scene
    // is not a level with a zombie pool and spawner). Called every frame it costs a walk over the pool's
    // copies.
    int Hold(platform::World& world) {
        SceneController* level = SceneController::Registered(world);
        if (!level) return 0;
        EnemySpawnController* spawner = level->enemySpawnController.get();
        EnemyPool* pool = level->enemyPool.get();
        if (!spawner || !pool || pool->itemPrefabList.empty()) return 0;
        if (spawner->enabled()) {
            spawner->CancelInvoke();
            spawner->setEnabled(false);
        }
        int inPlay = 0;
        for (const auto& copy : pool->copies)
            if (const platform::GameObject* o = copy.get(); o && o->activeSelf()) ++inPlay;
        for (; inPlay < wanted_; ++inPlay)
            if (!Release(world, *pool)) break;
        return inPlay;
    }

    int releasedInAll() const { return next_; }

  private:
    bool Release(platform::World& world, EnemyPool& pool) {
        const int i = next_;
        if (pool.itemList.empty()) {
            const platform::Template& t =
                pool.itemPrefabList[static_cast<std::size_t>(i) % pool.itemPrefabList.size()];
            platform::GameObject* copy = world.Instantiate(t, pool.transform().position());
            if (!copy) return false;
            copy->SetActive(false);
            pool.copies.push_back(copy);
            // Room for every copy to be handed back, as the pool keeps for its own.
            pool.itemList.reserve(pool.copies.size());
            pool.itemList.push_back(copy);
        }
        platform::GameObject* item = pool.getItem();
        if (!item) return false;
        ++next_;
        // The soldier stands at x = 1: both sides of him, on the ground floor and the upper one. Afield
        // stays inside the zombies' distanceToDeath (16 m in the templates), or they would be taken
        // back at once.
        const bool upper = i % 3 == 0;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float spread = static_cast<float>((i * 7919) % 1000) / 1000.0f;  // 0..1, scattered
        float x = upper ? side * (1.0f + 4.5f * spread) : 1.0f + side * (9.0f + 5.5f * spread);
        if (placement_ == Placement::inView) x = upper ? side * 5.5f * spread : 1.0f + side * 9.0f * spread;
        item->transform().setPosition({x, upper ? 4.2f : 0.3f, 0.0f});
        if (auto* walls = item->GetComponent<MoveOnTheWalls>())
            walls->spawnPosType =
                upper ? EnemySpawnController::SpawnPosType::up : EnemySpawnController::SpawnPosType::down;
        return true;
    }

    int wanted_;
    Placement placement_;
    int next_ = 0;  // zombies released so far: picks each one's place
};

// Keeps the soldier standing: a benchmark measures play, not the end screen.
inline void KeepSoldierAlive(platform::World& world) {
    if (SceneController* level = SceneController::Registered(world))
        if (MyPlayerController* soldier = level->playerController.get())
            if (soldier->Health() < 50) soldier->health = 100;
}

}  // namespace bench
