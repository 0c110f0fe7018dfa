#pragma once
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class BoxCollider2D;
}

// A probe: every frame a ray goes straight down from the object; it logs "Background" when the first
// collider it meets is tagged so, and then "touching" when the probe's box touches that collider too.
// A ray that meets nothing logs nothing.
class TestRay : public platform::Component {
  public:
    unsigned rayLayer = 0;                               // layer mask of the ray
    float distance = 0.0f;                               // length of the ray, metres
    platform::Ref<platform::BoxCollider2D> boxCollider;  // optional; without it the touching test is skipped

    void OnStart() override;
    void OnFrame() override;
};

// A probe with nothing in it yet.
class HasSeenPlayer : public platform::Component {
  public:
    void OnStart() override {}
    void OnFrame() override {}
};
