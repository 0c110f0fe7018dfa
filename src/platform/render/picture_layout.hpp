#pragma once

namespace platform {

// How the world's pixel art fills a picture that is not a whole number of its pixels tall.
enum class PixelFill {
    whole,  // enlarged by a whole number, every art pixel the same size; the rest is black bars
    sharp,  // fills the picture's 16:9 area: enlarged by a whole number, then smoothly to the size
};

// Where a frame goes in a picture (a window's pixels, or a screenshot) of some size. The game's output,
// the world and the interface over it, is a 16:9 area of a window centred between black bars. The world is
// drawn at the art's own density into a picture of artWidth x artHeight pixels (a little larger than the
// camera's view, so that it can move by screen pixels), then put into the output `scale` times larger.
// With no art density or camera, or a picture smaller than the art, the world is drawn straight into
// the output at its size (artWidth 0).
struct PictureLayout {
    static constexpr int kAspectWidth = 16, kAspectHeight = 9;

    int x = 0, y = 0, width = 1280, height = 720;  // the output, in the picture's pixels
    int artWidth = 0, artHeight = 0;               // the world's own picture; always even
    float artPixelsPerUnit = 0.0f;                 // of the world's own picture
    float scale = 1.0f;                            // output pixels per art pixel
    int wholeScale = 1;                            // the whole-number part of scale (sharp fill: first step)

    bool pixelArt() const { return artWidth > 0; }
};

// `viewHeight`: the main camera's view height in world units (0 without a camera); `artPixelsPerUnit`:
// the art's density (0: none, sprites drawn at the output's size).
PictureLayout LayOutPicture(int pictureWidth, int pictureHeight, float viewHeight, float artPixelsPerUnit,
                            PixelFill fill);
// The output is the whole picture, whatever its shape (a headless run's, a screenshot's, a test's); the
// art is enlarged into it as the sharp fill does, by a whole number where that fills it.
PictureLayout LayOutWholePicture(int pictureWidth, int pictureHeight, float viewHeight,
                                 float artPixelsPerUnit);

// The largest 16:9 size that fits in w x h pixels.
void FitAspect(int w, int h, int& outW, int& outH);

}  // namespace platform
