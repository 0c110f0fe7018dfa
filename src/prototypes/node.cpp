/*
 * Evaluates small behaviour trees by plain recursion: a parent asks its children in list order,
 * stores its answer in nodeState_ and returns it. Selector stops at the first child that does not
 * fail, Sequence at the first that does. A child that answered RUNNING is not resumed; the next
 * call starts again from the first entry.
 */
#include "prototypes/node.hpp"

#include "platform/core/log.hpp"

NodeStates InvertNodeState(NodeStates state) {
    switch (state) {
        case NodeStates::SUCCESS:
            return NodeStates::FAILURE;
        case NodeStates::FAILURE:
            return NodeStates::SUCCESS;
        case NodeStates::RUNNING:
            return NodeStates::RUNNING;
    }
    return NodeStates::SUCCESS;
}

NodeStates Selector::Evaluate() {
    // Stands as the answer when the list is empty or holds only null entries.
    nodeState_ = NodeStates::FAILURE;
    for (Node* node : nodes_) {
        if (!node) continue;
        const NodeStates s = node->Evaluate();
        if (s == NodeStates::SUCCESS || s == NodeStates::RUNNING) {
            nodeState_ = s;
            break;
        }
    }
    return nodeState_;
}

NodeStates Sequence::Evaluate() {
    bool anyRunning = false;
    for (Node* node : nodes_) {
        if (!node) continue;
        switch (node->Evaluate()) {
            case NodeStates::FAILURE:
                nodeState_ = NodeStates::FAILURE;
                return nodeState_;
            case NodeStates::SUCCESS:
                continue;
            case NodeStates::RUNNING:
                anyRunning = true;
                continue;
        }
        // The named states all return or continue the loop, so only a value outside the enum gets
        // here.
        nodeState_ = NodeStates::SUCCESS;
        return nodeState_;
    }
    // Children answering SUCCESS, RUNNING, SUCCESS give RUNNING, although the last one succeeded.
    nodeState_ = anyRunning ? NodeStates::RUNNING : NodeStates::SUCCESS;
    return nodeState_;
}

NodeStates Inverter::Evaluate() {
    nodeState_ = node_ ? InvertNodeState(node_->Evaluate()) : NodeStates::SUCCESS;
    return nodeState_;
}

NodeStates ActionNode::Evaluate() {
    const NodeStates s = action_ ? action_() : NodeStates::FAILURE;
    nodeState_ = (s == NodeStates::SUCCESS || s == NodeStates::RUNNING) ? s : NodeStates::FAILURE;
    return nodeState_;
}

void ConditionNode::Init() {
    // The callback holds this node's address; Node cannot be copied, so no copied node can carry a
    // pointer to the old one.
    nodeReturn = [this] { return checkHealth(); };
}

NodeStates ConditionNode::checkHealth() {
    platform::Log::Info("dead");
    return NodeStates::FAILURE;
}

NodeStates ConditionNode::Evaluate() {
    // The callback's answer is deliberately not used: the node flips its own last state.
    if (nodeReturn) (void)nodeReturn();
    nodeState_ = InvertNodeState(nodeState_);
    return nodeState_;
}

NodeStates TestNode::Evaluate() {
    platform::Log::Info("Привет!");
    nodeState_ = NodeStates::SUCCESS;
    return nodeState_;
}
