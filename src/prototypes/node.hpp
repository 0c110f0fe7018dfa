#pragma once
#include <functional>
#include <vector>

// A minimal behaviour tree kept apart from the Ramora library: every Evaluate() runs the whole tree at
// once (no cursor), and each node stores the state it answered.
enum class NodeStates : int { SUCCESS = 0, FAILURE = 1, RUNNING = 2 };

class Node {
  public:
    using NodeReturn = std::function<NodeStates()>;

    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeStates nodeState() const { return nodeState_; }
    virtual NodeStates Evaluate() = 0;

  protected:
    NodeStates nodeState_ = NodeStates::SUCCESS;
};

// The first child that succeeds or runs decides; all failing (or none) fails. The child list is the
// caller's, shared and not copied: children added to it later take part. The list and its nodes must
// outlive the selector; a null entry is passed over.
class Selector : public Node {
  public:
    explicit Selector(std::vector<Node*>& nodes) : nodes_(nodes) {}
    NodeStates Evaluate() override;

  protected:
    std::vector<Node*>& nodes_;
};

// A failing child ends it with FAILURE; running children are noted and the rest still run; after the
// last child it answers RUNNING if any ran, else SUCCESS (also for no children). A value outside the
// three states ends it with SUCCESS. The list is shared as for Selector.
class Sequence : public Node {
  public:
    explicit Sequence(std::vector<Node*>& nodes) : nodes_(nodes) {}
    NodeStates Evaluate() override;

  protected:
    std::vector<Node*>& nodes_;
};

// SUCCESS and FAILURE swap, RUNNING stays, anything else (or no child) gives SUCCESS. The child is not
// owned and must outlive the inverter.
class Inverter : public Node {
  public:
    explicit Inverter(Node* node) : node_(node) {}
    Node* node() const { return node_; }
    NodeStates Evaluate() override;

  protected:
    Node* node_;
};

// Calls its action: SUCCESS and RUNNING pass through, anything else (or no action) is FAILURE.
class ActionNode : public Node {
  public:
    using ActionNodeDelegate = std::function<NodeStates()>;

    explicit ActionNode(ActionNodeDelegate action) : action_(std::move(action)) {}
    NodeStates Evaluate() override;

  protected:
    ActionNodeDelegate action_;
};

// Calls nodeReturn for its effect only, then answers the inverse of its own previous state, so that
// repeated evaluations alternate FAILURE, SUCCESS, FAILURE, ... (starting from SUCCESS).
class ConditionNode : public Node {
  public:
    NodeReturn nodeReturn;

    // nodeReturn := checkHealth.
    void Init();
    // Logs "dead" and fails.
    NodeStates checkHealth();
    NodeStates Evaluate() override;
};

// Logs a greeting and succeeds.
class TestNode : public Node {
  public:
    NodeStates Evaluate() override;
};

// The mapping shared by Inverter and ConditionNode.
NodeStates InvertNodeState(NodeStates state);
