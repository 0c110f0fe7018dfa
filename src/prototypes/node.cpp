/*
 * Evaluates a small behaviour tree by plain recursion: a composite asks its children in list
 * order, stores the answer in m_nodeState and returns it, so nodeState() can be read later without
 * running anything. No position is kept between calls, so a child that answered RUNNING is reached
 * again by starting over from the first child.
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
    // Reached just by a value outside the three named states, such as one cast from an int.
    return NodeStates::SUCCESS;
}

NodeStates Selector::Evaluate() {
    m_nodeState = NodeStates::FAILURE;
    for (Node* node : m_nodes) {
        if (!node) continue;
        const NodeStates s = node->Evaluate();
        if (s == NodeStates::SUCCESS || s == NodeStates::RUNNING) {
            // Children after this one are not evaluated and keep the state of an earlier pass.
            // With answers FAILURE, RUNNING, SUCCESS the selector stops at the second child and
            // answers RUNNING.
            m_nodeState = s;
            break;
        }
    }
    return m_nodeState;
}

NodeStates Sequence::Evaluate() {
    bool anyRunning = false;
    for (Node* node : m_nodes) {
        if (!node) continue;
        switch (node->Evaluate()) {
            case NodeStates::FAILURE:
                m_nodeState = NodeStates::FAILURE;
                return m_nodeState;
            case NodeStates::SUCCESS:
                continue;
            case NodeStates::RUNNING:
                anyRunning = true;
                continue;
        }
        // Both continues above belong to the for loop, so only a value matching no case gets here.
        m_nodeState = NodeStates::SUCCESS;
        return m_nodeState;
    }
    // Answers SUCCESS, RUNNING, SUCCESS give RUNNING, with all three children evaluated.
    m_nodeState = anyRunning ? NodeStates::RUNNING : NodeStates::SUCCESS;
    return m_nodeState;
}

NodeStates Invertor::Evaluate() {
    m_nodeState = m_node ? InvertNodeState(m_node->Evaluate()) : NodeStates::SUCCESS;
    return m_nodeState;
}

NodeStates ActionNode::Evaluate() {
    const NodeStates s = m_action ? m_action() : NodeStates::FAILURE;
    m_nodeState = (s == NodeStates::SUCCESS || s == NodeStates::RUNNING) ? s : NodeStates::FAILURE;
    return m_nodeState;
}

void ConditionNode::Init() {
    nodeReturn = [this] { return checkHealth(); };
}

NodeStates ConditionNode::checkHealth() {
    platform::Log::Info("dead");
    return NodeStates::FAILURE;
}

NodeStates ConditionNode::Evaluate() {
    // The callback's answer is deliberately not used: the node flips its own last state.
    if (nodeReturn) (void)nodeReturn();
    m_nodeState = InvertNodeState(m_nodeState);
    return m_nodeState;
}

NodeStates TestNode::Evaluate() {
    platform::Log::Info("Привет!");
    m_nodeState = NodeStates::SUCCESS;
    return m_nodeState;
}
