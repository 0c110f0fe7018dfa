#pragma once
#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

class Sprite;

// A picture (or, without a sprite, a solid colour) stretched over its rectangle.
class Image : public Component {
  public:
    const Sprite* sprite = nullptr;
    Color color;
    float fillAmount = 1.0f;                   // 0..1, the part shown when filled
    FillMethod fillMethod = FillMethod::none;  // data: 0 none, 1 horizontal, 2 vertical, 3 radial
    bool raycastTarget = true;                 // true: blocks pointers to what lies under it
};

}  // namespace platform
