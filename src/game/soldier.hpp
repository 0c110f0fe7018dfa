#pragma once

namespace platform {
class Transform;
}

// The soldier as the pieces beneath the actors know him: a mine or a trap asks whether what stepped on it
// is him, a spent shell which way he faces. The soldier's controller is the one thing that is a Soldier;
// components find it with GetComponent<Soldier>() like any component.
class Soldier {
  public:
    virtual const platform::Transform& soldierTransform() const = 0;

  protected:
    ~Soldier() = default;
};
