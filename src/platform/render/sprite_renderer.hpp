#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"

namespace platform {

class Sprite;
class RenderSystem;

// Draws a sprite at its object's transform (position, rotation, scale; the sprite's pivot sits on the
// position). The render system owns the drawing; this is the data plus the visibility it reports.
//
// Authored fields: "sprite" (name), "size" [w, h] (world units; 0 = the sprite's own size), "color"
// [r, g, b, a] (tint, 0..1), "flipX", "flipY", "sortingLayerName" or "sortingLayerID", "sortingOrder",
// "tiled" (repeat the sprite at its own size over `size` instead of stretching it).
class SpriteRenderer : public Component {
  public:
    const Sprite* sprite = nullptr;
    Vec2 size{0.0f, 0.0f};  // drawn size in world units; 0 = the sprite's own size
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Repeats the sprite at its own size (times the object's scale) across `size`, from the top-left
    // corner, the last row and column cut: floors, walls and fills keep the art's pixel size however
    // long they are drawn. Only unrotated sprites tile; a rotated one is stretched.
    bool tiled = false;
    // Data may name the layer by id instead ("sortingLayerID"); it replaces the name at creation.
    int authoredSortingLayerID = -1;

    ~SpriteRenderer() override;

    // Id of the sorting layer (data/render.json); setting an unknown id keeps the layer.
    int sortingLayerID() const;
    void setSortingLayerID(int id);

    // Visible to the main camera as of the last drawn frame. Changes of it call the became-visible and
    // became-invisible hooks of the object's components (after the late-frame hooks of that frame).
    bool isVisible() const { return isVisible_; }

    // World-space size actually drawn (scale included, unsigned); zero without a sprite or size.
    Vec2 drawnSize() const;

    void OnCreate() override;

  private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    bool isVisible_ = false;
    // The sorting layer's place for the name it was last found for, so that a frame compares one name
    // instead of searching the list of layers.
    std::string layerFoundFor_;
    int layerIndex_ = -1;
};

}  // namespace platform
