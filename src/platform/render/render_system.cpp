/*
 * Turns the renderers and cameras tracked in a world into one frame per Present call. Camera
 * choice and layout come first, then CollectSprites fills the draw list and a list of visibility
 * changes, the hooks run, and the sorted list goes to the painter and, when due, to a PNG.
 * Renderers, cameras and the system hold raw pointers to one another, so Track, Forget and the
 * destructor must keep both sides in step. Hooks run in the middle of Present and may destroy
 * objects, which is why renderers leave null slots behind instead of shifting the list.
 */
#include "platform/render/render_system.hpp"

#include <filesystem>

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/offscreen_target.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

// Both files are optional to a running game: a DataError is logged and construction goes on. The
// two try blocks are separate so that a damaged render.json does not stop the font check. Settings
// are read into a local first, so the members keep their defaults when Load throws.
RenderSystem::RenderSystem(World& world) {
    try {
        RenderSettings settings;
        settings.Load(world.dataDir() / "render.json");
        sortingLayers_ = std::move(settings.sortingLayers);
        artPixelsPerUnit_ = settings.artPixelsPerUnit;
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    // The pixel font drawn with the art; a data folder without it falls back to the system's font.
    const auto pixelFont = world.dataDir() / "fonts" / "pixel.png";
    try {
        if (CheckDataFile(pixelFont, "data/fonts/pixel.png")) fontFile_ = pixelFont.string();
    } catch (const DataError& e) {
        Log::Error(e.what());
    }
    // Starting room to spare early regrowth, not limits; the lists grow past these sizes.
    renderers_.reserve(1024);
    changes_.reserve(64);
    drawList_.sprites.reserve(256);
    drawList_.ui.reserve(64);
}

// Renderers and cameras may outlive the system, so their back pointers are cleared here. Renderer
// slots can be null after Forget.
RenderSystem::~RenderSystem() {
    for (SpriteRenderer* r : renderers_)
        if (r) r->system_ = nullptr;
    for (Camera* c : cameras_)
        if (c) c->system_ = nullptr;
}

// Looks before adding, so repeated calls share one system for the world.
RenderSystem& RenderSystem::Of(World& world) {
    if (auto* s = world.system<RenderSystem>()) return *s;
    return *world.AddSystem(std::make_unique<RenderSystem>(world));
}

// Sizes below 1 are raised to 1, so a picture has at least one pixel. With a target set, the
// layout still follows the target and these numbers serve captures.
void RenderSystem::setOutputSize(int width, int height) {
    pictureWidth_ = std::max(1, width);
    pictureHeight_ = std::max(1, height);
    LayOut(mainCamera());
}

// The view height in world units is twice orthographicSize (a size of 5 shows 10 units), and 0
// stands for no camera. Depends on target_, the picture size and the art density, so a change to
// the target or the picture size is followed by a call here.
void RenderSystem::LayOut(const Camera* camera) {
    const float viewHeight = camera ? 2.0f * camera->view().orthographicSize : 0.0f;
    layout_ = target_
                  ? LayOutPicture(target_->width(), target_->height(), viewHeight, artPixelsPerUnit_, fill_)
                  : LayOutWholePicture(pictureWidth_, pictureHeight_, viewHeight, artPixelsPerUnit_);
}

void RenderSystem::SetTarget(std::unique_ptr<RenderTarget> target) {
    // The painter was built on the old target's renderer, so it has to go before that target is
    // released.
    painter_.reset();
    target_ = std::move(target);
    if (target_) {
        painter_ = std::make_unique<Painter>(target_->renderer(), target_->pixelFormat(),
                                             fontFile_.empty() ? TextCache::kDefaultFont : fontFile_);
    }
    // Laid out at once, so the output size is right for callers before the next Present.
    LayOut(mainCamera());
}

Vec2 RenderSystem::WindowToOutput(Vec2 windowPoint) const {
    if (!target_) return windowPoint;
    const Vec2 p = target_->WindowToPixels(windowPoint);
    // Output coordinates start at the layout's corner, not the window's: with layout_.y at 60,
    // picture pixel y 80 becomes 20. A point in the bars gives a negative value or one beyond the
    // output size.
    return {p.x - static_cast<float>(layout_.x), p.y - static_cast<float>(layout_.y)};
}

// Replaces an earlier request and clears its error. Nothing is drawn here; the pending state makes
// Present list sprites and check the time.
void RenderSystem::CaptureAt(std::string file, double seconds) {
    captureFile_ = std::move(file);
    captureAt_ = seconds;
    captureState_ = CaptureState::pending;
    captureError_.clear();
}

void RenderSystem::Track(SpriteRenderer& renderer) {
    // The back pointer doubles as the "already tracked" mark, so a second call adds no duplicate
    // and needs no search.
    if (renderer.system_ == this) return;
    renderer.system_ = this;
    renderers_.push_back(&renderer);
}

// May run inside a hook, while Present is working through its lists. Clearing isVisible_ means a
// renderer tracked again later is reported as newly visible; no OnBecameInvisible is sent from
// here.
void RenderSystem::Forget(SpriteRenderer& renderer) {
    renderer.system_ = nullptr;
    renderer.isVisible_ = false;
    // The slot is emptied, not erased, so other renderers keep their positions; Present removes
    // the nulls before its next collection.
    if (auto it = std::find(renderers_.begin(), renderers_.end(), &renderer); it != renderers_.end()) {
        *it = nullptr;
        compact_ = true;
    }
    // A change still waiting for its hooks must not reach a renderer that is going away.
    for (VisibilityChange& c : changes_)
        if (c.renderer == &renderer) c.renderer = nullptr;
}

void RenderSystem::Track(Camera& camera) {
    if (camera.system_ == this) return;
    camera.system_ = this;
    cameras_.push_back(&camera);
}

void RenderSystem::Forget(Camera& camera) {
    camera.system_ = nullptr;
    // Erased at once, since mainCamera dereferences the entries without a null check.
    std::erase(cameras_, &camera);
}

// The first active camera tagged MainCamera wins; failing that, the first active one in tracking
// order. Null when no camera is active.
Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

View RenderSystem::mainView() const {
    if (const Camera* c = mainCamera()) return c->view();
    View v;
    v.width = layout_.width;
    v.height = layout_.height;
    return v;
}

// Decides visibility for each tracked renderer and, if listed, adds its draws in tracking order,
// which later breaks sorting ties. Without a camera everything counts as invisible, so sprites
// seen last frame still get their change. Hooks wait for NotifyVisibility, as they could alter
// renderers_ during this loop.
void RenderSystem::CollectSprites(const Camera* camera, bool listed) {
    drawList_.sprites.clear();
    changes_.clear();
    const View view = camera ? camera->view() : View{};
    const std::size_t n = renderers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SpriteRenderer* r = renderers_[i];
        if (!r) continue;
        bool visible = false;
        if (camera && r->isActiveAndEnabled()) {
            const Transform& t = r->transform();
            const Vec3 scale = t.lossyScale();
            const Vec2 size = r->drawnSize();
            // A name the project does not list sorts as Default, as a layer set by id would.
            if (r->layerIndex_ < 0 || r->layerFoundFor_ != r->sortingLayerName) {
                int found = sortingLayers_.IndexOfName(r->sortingLayerName);
                // The looked-up index is kept on the renderer until its layer name changes. If the
                // project has no Default layer either, the max gives 0, the rearmost layer.
                if (found < 0) found = std::max(0, sortingLayers_.IndexOfName("Default"));
                r->layerIndex_ = found;
                r->layerFoundFor_ = r->sortingLayerName;
            }
            const int layer = r->layerIndex_;
            if (size.x > 0.0f && size.y > 0.0f) {
                // The pivot sits on the object's position; a flip (or a negative scale) mirrors about it.
                const bool flipX = r->flipX != (scale.x < 0.0f);
                const bool flipY = r->flipY != (scale.y < 0.0f);
                const Vec2 pivot = r->sprite ? r->sprite->pivot : Vec2{0.5f, 0.5f};
                // Offset from the pivot to the middle of the sprite, before rotation. With pivot y
                // 0 and height 2 it is (1 - 0 - 0.5) * 2 = 1, so the middle lies one unit above
                // the object; flipped it is -1, one unit below.
                const Vec2 fromPivot{((flipX ? pivot.x : 1.0f - pivot.x) - 0.5f) * size.x,
                                     ((flipY ? pivot.y : 1.0f - pivot.y) - 0.5f) * size.y};
                const float degrees = t.rotation();
                const float rad = degrees * static_cast<float>(M_PI) / 180.0f;
                const float cs = std::cos(rad), sn = std::sin(rad);
                const Vec2 center = t.position().xy() + Vec2{fromPivot.x * cs - fromPivot.y * sn,
                                                             fromPivot.x * sn + fromPivot.y * cs};
                // Half extents of the upright box around the rotated sprite: a 4 by 2 sprite
                // turned by 90 degrees gives 1 by 2. The box can be larger than the sprite, so a
                // tilted one just outside a corner may count as visible.
                const Vec2 half{(std::fabs(size.x * cs) + std::fabs(size.y * sn)) * 0.5f,
                                (std::fabs(size.x * sn) + std::fabs(size.y * cs)) * 0.5f};
                visible = view.Overlaps(center, half);
                // Tiles are laid along the world axes, so a rotated tiled sprite takes the branch
                // below and is listed as one piece.
                if (visible && listed && r->tiled && r->sprite && degrees == 0.0f) {
                    const Vec2 own = r->sprite->worldSize();
                    const Vec2 tile{std::fabs(own.x * scale.x), std::fabs(own.y * scale.y)};
                    EmitTiles(*r, view, center, size, tile, flipX, flipY, layer);
                } else if (visible && listed) {
                    WorldSpriteDraw& d = drawList_.sprites.emplace_back();
                    d.sprite = r->sprite;
                    d.center = center;
                    d.size = size;
                    d.rotation = degrees;
                    d.color = r->color;
                    d.flipX = flipX;
                    d.flipY = flipY;
                    d.sortingLayer = layer;
                    d.order = r->sortingOrder;
                }
            }
        }
        if (visible != r->isVisible_) {
            r->isVisible_ = visible;
            changes_.push_back({r, visible});
        }
    }
}

void RenderSystem::EmitTiles(const SpriteRenderer& r, const View& view, Vec2 center, Vec2 size, Vec2 tile,
                             bool flipX, bool flipY, int layer) {
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    // Only the tiles the camera sees: the rows and columns that overlap its rectangle.
    const float left = center.x - size.x * 0.5f, top = center.y + size.y * 0.5f;
    const float viewLeft = view.center.x - view.halfWidth(), viewRight = view.center.x + view.halfWidth();
    const float viewBottom = view.center.y - view.orthographicSize,
                viewTop = view.center.y + view.orthographicSize;
    // The last column or row may be cut: size 10 with tiles of 3 gives ceil(3.33) = 4 columns, the
    // last 1 wide. The small subtraction keeps rounding noise, such as 3.00001, from adding a
    // sliver of a tile.
    const int columns = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
    // With the view starting 7 units right of the left edge and tiles of 3, floor(7 / 3) = 2 is
    // the first column needed. Clamping to the grid leaves the loops empty when nothing overlaps.
    const int c0 = std::max(0, static_cast<int>(std::floor((viewLeft - left) / tile.x)));
    const int c1 = std::min(columns - 1, static_cast<int>(std::floor((viewRight - left) / tile.x)));
    // Rows count downwards from the top edge, so the view's top gives the first row and its bottom
    // the last.
    const int r0 = std::max(0, static_cast<int>(std::floor((top - viewTop) / tile.y)));
    const int r1 = std::min(rows - 1, static_cast<int>(std::floor((top - viewBottom) / tile.y)));
    for (int row = r0; row <= r1; ++row) {
        const float h = std::min(tile.y, size.y - row * tile.y);
        for (int col = c0; col <= c1; ++col) {
            const float w = std::min(tile.x, size.x - col * tile.x);
            WorldSpriteDraw& d = drawList_.sprites.emplace_back();
            d.sprite = r.sprite;
            d.center = {left + col * tile.x + w * 0.5f, top - row * tile.y - h * 0.5f};
            d.size = {w, h};
            // The share of the tile that is kept: 1 for a whole tile, 1/3 for a column 1 wide cut
            // from a tile of 3.
            d.keepX = w / tile.x;
            d.keepY = h / tile.y;
            d.color = r.color;
            d.flipX = flipX;
            d.flipY = flipY;
            d.sortingLayer = layer;
            d.order = r.sortingOrder;
        }
    }
}

void RenderSystem::NotifyVisibility() {
    // Hooks may add or destroy objects; the list is only read by index and destroyed renderers are
    // cleared from it by Forget.
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        // Copied, because a hook may change the list's entry through Forget.
        const VisibilityChange change = changes_[i];
        if (!change.renderer || !change.renderer->alive()) continue;
        GameObject& object = change.renderer->gameObject();
        // The size is read again on each pass, since a hook may add components to this object.
        for (std::size_t k = 0; k < object.components().size(); ++k) {
            Component* c = object.components()[k].get();
            if (!c->isActiveAndEnabled()) continue;
            if (change.visible) {
                c->OnBecameVisible();
            } else {
                c->OnBecameInvisible();
            }
        }
    }
    changes_.clear();
}

void RenderSystem::SortSprites() {
    auto& sprites = drawList_.sprites;
    // std::sort does not keep equal elements in order, so the submission number is the last key.
    // Numbering waits until the drawing hooks have run.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        sprites[i].sequence = i;
    std::sort(sprites.begin(), sprites.end(), [](const WorldSpriteDraw& a, const WorldSpriteDraw& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

void RenderSystem::Present(World& world) {
    if (compact_) {
        std::erase(renderers_, nullptr);
        compact_ = false;
    }
    const Camera* camera = mainCamera();
    // A window takes up its new size here, so this must come before LayOut reads the target's
    // size.
    if (target_) target_->BeginFrame();
    LayOut(camera);
    drawList_.clear = camera ? camera->backgroundColor : Color{0.1f, 0.1f, 0.12f, 1.0f};
    // A pending capture needs the list in each frame, because whether this one is due is decided
    // only at the end.
    const bool listed = (target_ && painter_) || captureState_ == CaptureState::pending || drawListWanted_;
    CollectSprites(camera, listed);
    NotifyVisibility();
    world.RunDrawingHooks();
    if (listed) SortSprites();

    // Looked up again rather than through the camera pointer above, which a hook may have made
    // stale.
    const View view = mainView();
    if (target_ && painter_) {
        painter_->Draw(drawList_, view, layout_);
        target_->EndFrame();
    }
    // The frame at game time S; while the game is paused its time stands still, so a paused run is taken
    // when S seconds of the run have passed (the pause menu can be pictured too).
    const auto& clock = world.time();
    const double at = clock.timeScale == 0.0f ? std::max<double>(clock.time, clock.unscaledTime) : clock.time;
    // The tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to slightly
    // less than 1.0, yet a capture set for 1.0 is still due.
    if (captureState_ == CaptureState::pending && at + 1e-9 >= captureAt_) WriteCapture(world);
    // World sprites stay readable until the next collection clears them; the interface list is
    // emptied now so new pieces can gather.
    drawList_.ui.clear();
}

// Draws the current lists a second time with a renderer and painter of its own, leaving the
// window's alone. Success or failure ends the pending state, so a failed capture is not retried
// until CaptureAt is called again.
bool RenderSystem::WriteCapture(World&) {
    OffscreenTarget picture(pictureWidth_, pictureHeight_);
    if (!picture.ok()) {
        captureState_ = CaptureState::failed;
        captureError_ = "cannot make an off-screen picture: " + picture.error();
        return false;
    }
    {
        // The block ends the painter's life before the picture is saved.
        Painter painter(picture.renderer(), picture.pixelFormat(),
                        fontFile_.empty() ? TextCache::kDefaultFont : fontFile_);
        // A window's layout is for its own size, not the picture's.
        const PictureLayout layout =
            target_ ? LayOutWholePicture(pictureWidth_, pictureHeight_, 2.0f * mainView().orthographicSize,
                                         artPixelsPerUnit_)
                    : layout_;
        painter.Draw(drawList_, mainView(), layout);
    }
    if (!picture.SavePng(captureFile_)) {
        captureState_ = CaptureState::failed;
        captureError_ = "cannot write " + captureFile_ + ": " + picture.error();
        return false;
    }
    captureState_ = CaptureState::written;
    return true;
}

}  // namespace platform
