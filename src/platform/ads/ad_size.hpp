#pragma once

namespace platform {

// Where a banner sits on the output.
enum class AdPosition { Top, Bottom };

// A banner's size in output pixels. Full width spans the output; its adaptive height is an eighth of
// the output's height, kept between 50 and 90 pixels.
struct AdSize {
    int width = 0;  // pixels; 0 = the output's full width
    int height = 50;

    static AdSize FullWidth() { return {0, 0}; }
    bool fullWidth() const { return width == 0; }
};

}  // namespace platform
