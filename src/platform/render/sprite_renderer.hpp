#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

namespace platform {

class Sprite;

// Draws a sprite at its object's transform. (The render system owns the drawing; this is the data.)
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    Vec2 size{0.0f, 0.0f};  // drawn size in world units; 0 = the sprite's own size
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace platform
