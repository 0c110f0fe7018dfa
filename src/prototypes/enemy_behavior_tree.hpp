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

    std::unique_ptr<Selector> level_1;  // made at start over level_1_nodes
    ConditionNode deathState;
    test fff;

    const std::vector<Node*>& nodes() const { return level_1_nodes; }

    void OnStart() override;
    void OnFrame() override;

  private:
    std::vector<Node*> level_1_nodes;  // shared with level_1
};
