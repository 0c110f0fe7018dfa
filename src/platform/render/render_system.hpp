#pragma once
#include "platform/core/system.hpp"
#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

class World;

// Collects what a frame draws into its DrawList (sprites, then the interface and drawing hooks) and
// hands it to the back end (window, off-screen PNG, or none).
class RenderSystem : public System {
public:
    // The world's render system, added (with no output) when there is none yet.
    static RenderSystem& Of(World& world);

    DrawList& drawList() { return drawList_; }
    // Size of the output in pixels (window client area or screenshot).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

protected:
    DrawList drawList_;
    int outputWidth_ = 1280;
    int outputHeight_ = 720;
};

}  // namespace platform
