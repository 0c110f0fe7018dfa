#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"
#include "platform/render/view.hpp"

namespace platform {

class RenderSystem;

// An orthographic camera looking down -z at its object's x, y. The render system draws through the
// main camera; the output keeps the game's 16:9 shape (letterboxed in a window).
// Screen points are output pixels from the bottom-left corner, y up; see View.
class Camera : public Component {
  public:
    float orthographicSize = 5.0f;  // half the visible height, world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled camera
    // (in creation order); null when there is none.
    static Camera* main(World& world);

    // Conversions against the world's current output size.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    View view() const;

    // Output width / height (16:9 unless a test sets another output size).
    float aspect() const;

    void OnCreate() override;

  private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
};

}  // namespace platform
