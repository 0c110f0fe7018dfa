#pragma once
#include <memory>

#include "platform/core/component.hpp"

// An experiment with a decision tree: one test whose answer picks a leaf, run every frame. The test's
// flag is never set, so the component logs "EnemyIsNearFalseDecision" once a frame.
class DecisionTrees : public platform::Component {
  public:
    class DecisionTreeNode {
      public:
        DecisionTreeNode() = default;
        virtual ~DecisionTreeNode() = default;
        DecisionTreeNode(const DecisionTreeNode&) = delete;
        DecisionTreeNode& operator=(const DecisionTreeNode&) = delete;

        // The leaf reached from here, or null.
        virtual DecisionTreeNode* makeDecision() = 0;
    };

    // A test with two branches (not owned). The base decides nothing: both answer null.
    class Decision : public DecisionTreeNode {
      public:
        DecisionTreeNode* trueNode = nullptr;
        DecisionTreeNode* falseNode = nullptr;

        DecisionTreeNode* makeDecision() override { return nullptr; }
        virtual DecisionTreeNode* getBranch() { return nullptr; }
    };

    class FloatDecision : public Decision {
      public:
        // trueNode when maxValue >= 4, else falseNode.
        DecisionTreeNode* getBranch() override;

      private:
        [[maybe_unused]] float minValue = 3.0f;  // not read
        float maxValue = 5.0f;
    };

    class EnemyIsNearDecision : public Decision {
      public:
        bool enemyIsNear = false;

        // The branch's own decision; null when the branch is missing.
        DecisionTreeNode* makeDecision() override;
        DecisionTreeNode* getBranch() override { return enemyIsNear ? trueNode : falseNode; }
    };

    // Leaves: log their class name and answer themselves.
    class EnemyIsNearTrueDecision : public Decision {
      public:
        DecisionTreeNode* makeDecision() override;
    };
    class EnemyIsNearFalseDecision : public Decision {
      public:
        DecisionTreeNode* makeDecision() override;
    };

    // Unused.
    class Action {
      public:
        Action* makeDecision = nullptr;
    };

    // Authored, never read.
    bool enemyIsVisible = false;
    bool enemyLess10mAway = false;
    bool isEnemyOnFlank = false;
    bool isEnemyAudible = false;

    std::unique_ptr<EnemyIsNearDecision> enemyIsNear;
    std::unique_ptr<EnemyIsNearFalseDecision> falseDecision;
    std::unique_ptr<EnemyIsNearTrueDecision> trueDecision;

    void OnStart() override;
    void OnFrame() override;
};
