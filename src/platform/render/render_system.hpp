#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.hpp"
#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/picture_layout.hpp"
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
// The world is drawn at the art's own density (data/render.json's artPixelsPerUnit) and enlarged, the
// interface over it at the output's size; see PictureLayout.
// Without a target (headless) nothing is drawn, but visibility and the drawing hooks work the same,
// against an output of pictureWidth() x pictureHeight().
class RenderSystem : public System {
  public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    // The world's render system, added (with no output) when there is none yet.
    static RenderSystem& Of(World& world);

    DrawList& drawList() { return drawList_; }
    // Size of the output in pixels, which the world and the interface fill: a window's 16:9 area inside
    // its bars; without a window, the picture's whole size.
    int outputWidth() const { return layout_.width; }
    int outputHeight() const { return layout_.height; }
    const PictureLayout& layout() const { return layout_; }
    // The size of the picture while there is no target, and of screenshots (default 1280 x 720).
    void setOutputSize(int width, int height);
    int pictureWidth() const { return pictureWidth_; }
    int pictureHeight() const { return pictureHeight_; }
    // How the pixel art fills a window it does not fit by whole numbers (the player's choice).
    void setPixelFill(PixelFill fill) { fill_ = fill; }
    PixelFill pixelFill() const { return fill_; }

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
    void LayOut(const Camera* camera);
    bool WriteCapture(World& world);

    DrawList drawList_;
    bool drawListWanted_ = true;
    int pictureWidth_ = 1280;
    int pictureHeight_ = 720;
    PictureLayout layout_;
    PixelFill fill_ = PixelFill::whole;
    float artPixelsPerUnit_ = 0.0f;  // 0: sprites drawn straight at the output's size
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
