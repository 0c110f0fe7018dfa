#pragma once
#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "prototypes/node.hpp"

namespace platform {
class GameObject;
}

// An experiment with the minimal behaviour tree: a selector over one alternating condition, evaluated
// every frame, which logs "dead" each time.
class EnemyBehaviorTree : public platform::Component {
  public:
    // A data asset nobody reads.
    struct test {
        std::vector<platform::Ref<platform::GameObject>> ttt;
    };

    std::unique_ptr<Selector> level1;  // made at start over level1Nodes_
    ConditionNode deathState;
    test fff;

    const std::vector<Node*>& nodes() const { return level1Nodes_; }

    void OnStart() override;
    void OnFrame() override;

  private:
    std::vector<Node*> level1Nodes_;  // shared with level1
};
