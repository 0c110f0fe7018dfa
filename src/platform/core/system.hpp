#pragma once

namespace platform {

class World;
class GameObject;

// A platform facility that takes part in the frame (input, physics, animation, audio, drawing). The
// world calls each phase on every system in the order they were added.
class System {
  public:
    virtual ~System() = default;
    virtual void BeginFrame(World&) {}                 // input is sampled
    virtual void PhysicsStep(World&, float /*dt*/) {}  // after the physics-step hooks of one fixed step
    virtual void Animate(World&, float /*dt*/) {}      // after delayed calls and routines
    virtual void Present(World&) {}                    // after the late-frame hooks: audio, drawing
    virtual void OnLayerChanged(GameObject&) {}        // a scene object's layer changed
    virtual void OnSceneUnloaded(World&) {}            // the old scene's objects are gone
};

}  // namespace platform
