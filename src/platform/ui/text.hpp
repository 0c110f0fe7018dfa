#pragma once
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

// A text drawn in its rectangle. Game texts are 16-bit code units.
class Text : public Component {
  public:
    std::u16string text;
    int fontSize = 24;  // reference pixels
    Color color;
    TextAlign alignment = TextAlign::left;                 // data: 0 left, 1 centre, 2 right
    VerticalAlign verticalAlignment = VerticalAlign::top;  // data: 0 top, 1 middle, 2 bottom
    bool wrap = false;                                     // break lines at the rectangle's width
    // Drawn under the text, offset down-right by a twelfth of the font size; transparent: none.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Drawn one font pixel around the glyphs on every side, so the text reads over any backdrop;
    // transparent: none.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool raycastTarget = false;  // true: blocks pointers to what lies under it

    // The text as UTF-8, converted again only after a change.
    const std::string& utf8() const;

    // Room for a line of text in the conversion cache, so that a label changed mid-level (a counter, a
    // speech bubble) converts without taking storage.
    Text() {
        text.reserve(32);
        converted_.reserve(32);
        utf8_.reserve(64);
    }

  private:
    mutable std::u16string converted_;
    mutable std::string utf8_;
};

}  // namespace platform
