#pragma once
#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "zombies/behaviour_tree/parallel.hpp"

// Owner of an enemy's behaviour tree: builds it once in its start hook (LoadBehavior) and ticks it once
// per frame. The tree's top node is a Parallel, made empty at construction so that other components may
// hold it from their creation hook on.
class EnemyBehavior : public platform::Component {
  public:
    EnemyBehavior();
    ~EnemyBehavior() override;

    std::string debugInfo;  // cleared every frame while `debug` is set
    bool debug = false;
    std::unique_ptr<Ramora::Parallel> aiRoot;

    // Builds the tree into aiRoot; the base builds nothing.
    virtual void LoadBehavior() {}

    // Builds the tree (LoadBehavior).
    void OnStart() override;
    void OnFrame() override;
};
