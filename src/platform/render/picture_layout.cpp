#include "platform/render/picture_layout.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kSlack = 1e-3f;  // a scale this close to a whole number is that number

// The smallest even number of pixels at least `pixels`, and one more on each side: the art picture
// keeps its centre on a pixel corner and can move by up to half a pixel either way.
int ArtSide(float pixels) {
    return 2 * static_cast<int>(std::ceil(pixels / 2.0f - kSlack)) + 2;
}
}  // namespace

void FitAspect(int w, int h, int& outW, int& outH) {
    using L = PictureLayout;
    w = std::max(w, L::kAspectWidth);
    h = std::max(h, L::kAspectHeight);
    if (static_cast<long>(w) * L::kAspectHeight > static_cast<long>(h) * L::kAspectWidth) {
        outH = h;
        outW = h * L::kAspectWidth / L::kAspectHeight;
    } else {
        outW = w;
        outH = w * L::kAspectHeight / L::kAspectWidth;
    }
}

namespace {
// Lays the art out in `l`'s output, whose height is `areaH` before a whole fill shrinks it (then to a
// 16:9 area within `areaW` x `areaH`, centred in the picture).
void LayOutArt(PictureLayout& l, int pictureWidth, int pictureHeight, int areaW, int areaH, float art,
               float artPixelsPerUnit, PixelFill fill) {
    if (!(artPixelsPerUnit > 0.0f) || !(art >= 1.0f)) return;
    const float fits = static_cast<float>(areaH) / art;
    if (fits < 1.0f - kSlack) return;  // smaller than the art itself: drawn straight at its size
    const int whole = std::max(1, static_cast<int>(std::floor(fits + kSlack)));
    float scale = fits;
    if (fill == PixelFill::whole || fits - static_cast<float>(whole) < kSlack) {
        scale = static_cast<float>(whole);
        if (fill == PixelFill::whole) {
            int w = 0, h = 0;
            FitAspect(areaW, std::min(areaH, static_cast<int>(std::lround(scale * art))), w, h);
            l.width = w;
            l.height = h;
            l.x = std::max(0, (pictureWidth - w) / 2);
            l.y = std::max(0, (pictureHeight - h) / 2);
        }
    }
    l.artPixelsPerUnit = artPixelsPerUnit;
    l.scale = scale;
    l.wholeScale = whole;
    l.artWidth = ArtSide(static_cast<float>(l.width) / scale);
    l.artHeight = ArtSide(static_cast<float>(l.height) / scale);
}
}  // namespace

PictureLayout LayOutPicture(int pictureWidth, int pictureHeight, float viewHeight, float artPixelsPerUnit,
                            PixelFill fill) {
    PictureLayout l;
    FitAspect(pictureWidth, pictureHeight, l.width, l.height);
    l.x = std::max(0, (pictureWidth - l.width) / 2);
    l.y = std::max(0, (pictureHeight - l.height) / 2);
    LayOutArt(l, pictureWidth, pictureHeight, l.width, l.height, viewHeight * artPixelsPerUnit,
              artPixelsPerUnit, fill);
    return l;
}

PictureLayout LayOutWholePicture(int pictureWidth, int pictureHeight, float viewHeight,
                                 float artPixelsPerUnit) {
    PictureLayout l;
    l.width = std::max(1, pictureWidth);
    l.height = std::max(1, pictureHeight);
    LayOutArt(l, l.width, l.height, l.width, l.height, viewHeight * artPixelsPerUnit, artPixelsPerUnit,
              PixelFill::sharp);
    return l;
}

}  // namespace platform
