/*
 * Ties a sprite's authored data to the world's render system. Its fields are described under their
 * authored names; OnCreate then settles the sorting layer and registers the component, and the
 * destructor withdraws it. The layer is kept as a name, and ids are translated through the
 * system's layer list when they are asked for or set.
 */
#include "platform/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

EVAC_DESCRIBE(SpriteRenderer) {
    c.field("sprite", &SpriteRenderer::sprite);
    c.field("size", &SpriteRenderer::size);
    c.field("color", &SpriteRenderer::color);
    c.field("flipX", &SpriteRenderer::flipX);
    c.field("flipY", &SpriteRenderer::flipY);
    c.field("sortingLayerName", &SpriteRenderer::sortingLayerName);
    c.field("sortingLayerID", &SpriteRenderer::authoredSortingLayerID);
    c.field("sortingOrder", &SpriteRenderer::sortingOrder);
    c.field("tiled", &SpriteRenderer::tiled);
}

SpriteRenderer::~SpriteRenderer() {
    // system_ starts out null, so a component destroyed before it was tracked has nothing to
    // withdraw.
    if (system_) system_->Forget(*this);
}

void SpriteRenderer::OnCreate() {
    RenderSystem& system = RenderSystem::Of(world());
    // A change of sorting layer in play (a zombie stepping off its wall) copies the layer's name; room
    // for the longest one now keeps that copy off the heap.
    std::size_t longest = 0;
    for (const SortingLayers::Layer& layer : system.sortingLayers().layers())
        longest = std::max(longest, layer.name.size());
    sortingLayerName.reserve(longest);
    if (authoredSortingLayerID >= 0) setSortingLayerID(authoredSortingLayerID);
    system.Track(*this);
}

int SpriteRenderer::sortingLayerID() const {
    const RenderSystem& system = system_ ? *system_ : RenderSystem::Of(world());
    return system.sortingLayers().IdOfName(sortingLayerName);
}

void SpriteRenderer::setSortingLayerID(int id) {
    const std::string& name = RenderSystem::Of(world()).sortingLayers().NameOfId(id);
    if (!name.empty()) sortingLayerName = name;
}

Vec2 SpriteRenderer::drawnSize() const {
    Vec2 s = size;
    // Only a size with both parts zero falls back to the sprite; {3, 0} stays as it is.
    if (s.x == 0.0f && s.y == 0.0f && sprite) s = sprite->worldSize();
    if (attached()) {
        const Vec3 scale = transform().lossyScale();
        s = {s.x * scale.x, s.y * scale.y};
    }
    // A negative scale mirrors: size {2, 1} at scale {-1.5, 2} gives {-3, 2}, reported as {3, 2}.
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace platform
