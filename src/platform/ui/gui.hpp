#pragma once
#include <string_view>

#include "platform/core/vec.hpp"
#include "platform/render/draw_list.hpp"

namespace platform {

class World;

// The immediate-mode overlay: call from a component's OnDrawGui (the drawing hooks), in output pixels,
// y down from the top-left corner. Drawn over the canvases, in call order; nothing is kept between
// frames. Without a render system the call does nothing. The text is not copied: it must stay alive and
// unchanged until the frame is drawn (a member of the calling component, say).
namespace Gui {

void Label(World& world, ScreenRect rect, std::string_view utf8, int fontSize, Color color,
           TextAlign align = TextAlign::left);
// The same on the current world (World::Current()), for drawing hooks.
void Label(ScreenRect rect, std::string_view utf8, int fontSize, Color color,
           TextAlign align = TextAlign::left);

}  // namespace Gui
}  // namespace platform
