#pragma once
#include <string>

#include "platform/core/ref.hpp"
#include "zombies/enemy_behavior.hpp"

namespace Ramora {
class Root;
}
class MoveOnTheWalls;
class Patrol;
class ZombieController;

// The zombie's decisions: a Parallel of four roots ticked every frame in this order: death, hit
// reaction, crawling under fire, and the main selector (climbing, barricade, rock, chase, break-off,
// climbing to the soldier's floor, patrol). Every ordinary composite advances one child per frame, so
// the tree's pace is part of the behaviour.
//
// The three references are components of the zombie's own object; without any of them (or without the
// body's animator) the tree is not built and the zombie stands still, with an error line.
class ZombieBT : public EnemyBehavior {
  public:
    ZombieBT();
    ~ZombieBT() override;

    platform::Ref<ZombieController> owner;
    platform::Ref<MoveOnTheWalls> moveOnTheWalls;
    platform::Ref<Patrol> patroller;
    std::string state;

    // Resumes the tree; every life of a pooled copy starts with a running tree.
    void newRoot();
    void LoadBehavior() override;
    // The tree is built as the copy is made (the pool makes every zombie while the level loads), so that
    // a copy's first outing mid-level builds nothing; the start hook finds it built.
    void OnCreate() override;

    // The death branch's root (the first child of aiRoot once built).
    Ramora::Root* deadRoot() const { return deadRoot_; }

  private:
    Ramora::Root* deadRoot_ = nullptr;  // owned by aiRoot once built
};
