#include "platform/ui/gui.hpp"

#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform::Gui {

void Label(World& world, ScreenRect rect, std::string_view utf8, int fontSize, Color color, TextAlign align) {
    // No system is added here: drawing hooks run inside the render system's own phase.
    auto* render = world.system<RenderSystem>();
    if (!render) return;
    UiDraw d;
    d.kind = UiDraw::Kind::text;
    d.rect = rect;
    d.color = color;
    d.text = utf8;
    d.fontSize = fontSize;
    d.align = align;
    render->drawList().ui.push_back(std::move(d));
}

void Label(ScreenRect rect, std::string_view utf8, int fontSize, Color color, TextAlign align) {
    if (World* world = World::Current()) Label(*world, rect, utf8, fontSize, color, align);
}

}  // namespace platform::Gui
