#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/render/view.hpp"

namespace platform {

class World;
class Camera;
class SpriteRenderer;
class RenderTarget;
class Painter;

// Collects what a frame draws into its DrawList and hands it to the back end (window, off-screen PNG,
// or none), in Present, after the late-frame hooks:
//   1. the sprites of enabled renderers that the main camera sees, with their visibility hooks;
//   2. the drawing hooks (World::RunDrawingHooks);
//   3. sprites sorted by (sorting layer position, order in layer, submission), then DrawList::ui in
//      submission order over them.
// DrawList::ui is emptied after each Present, so interface pieces may be added at any time between two
// Presents, the drawing hooks included.
// Without a target (headless) nothing is drawn, but visibility and the drawing hooks work the same,
// against an output of outputWidth() x outputHeight().
class RenderSystem : public System {
  public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    // The world's render system, added (with no output) when there is none yet.
    static RenderSystem& Of(World& world);

    DrawList& drawList() { return drawList_; }
    // Size of the output in pixels (window client area or screenshot).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    // The size used while there is no target, and of screenshots (default 1280 x 720).
    void setOutputSize(int width, int height);

    // Draw every frame to this target (a window); null: no output.
    void SetTarget(std::unique_ptr<RenderTarget> target);
    RenderTarget* target() const { return target_.get(); }
    // A position in window coordinates (SDL mouse events) in output pixels, y down; letterbox bars and
    // high-density scaling removed. Unchanged without a window.
    Vec2 WindowToOutput(Vec2 windowPoint) const;

    // Renders the first frame whose game time reaches `seconds` (at its Present) with the off-screen
    // renderer and writes it to `file` as PNG. Needs no display.
    void CaptureAt(std::string file, double seconds);
    enum class CaptureState { none, pending, written, failed };
    CaptureState captureState() const { return captureState_; }
    const std::string& captureError() const { return captureError_; }

    const SortingLayers& sortingLayers() const { return sortingLayers_; }
    // See Camera::main.
    Camera* mainCamera() const;
    // The main camera's view at the present output size (a default view without a camera).
    View mainView() const;

    void Present(World& world) override;

    // Renderers and cameras report themselves from creation to destruction.
    void Track(SpriteRenderer& renderer);
    void Forget(SpriteRenderer& renderer);
    void Track(Camera& camera);
    void Forget(Camera& camera);

    // Whether the frame's list of world sprites is built when nothing draws it (no window and no
    // picture to take). Visibility is found either way; a headless run of the game turns it off,
    // tests that read the list keep it on.
    void setDrawListWanted(bool wanted) { drawListWanted_ = wanted; }

  private:
    void CollectSprites(const Camera* camera, bool listed);
    void NotifyVisibility();
    void SortSprites();
    bool WriteCapture(World& world);

    DrawList drawList_;
    bool drawListWanted_ = true;
    int outputWidth_ = 1280;
    int outputHeight_ = 720;
    SortingLayers sortingLayers_;
    std::vector<SpriteRenderer*> renderers_;  // null slots are compacted away at the next Present
    std::vector<Camera*> cameras_;
    bool compact_ = false;
    struct VisibilityChange {
        SpriteRenderer* renderer;
        bool visible;
    };
    std::vector<VisibilityChange> changes_;

    void EmitTiles(const SpriteRenderer& r, const View& view, Vec2 center, Vec2 size, Vec2 tile, bool flipX,
                   bool flipY, int layer);

    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<Painter> painter_;
    std::string fontFile_;  // the pixel font's sheet; empty: the system's font

    std::string captureFile_;
    double captureAt_ = 0.0;
    CaptureState captureState_ = CaptureState::none;
    std::string captureError_;
};

}  // namespace platform
