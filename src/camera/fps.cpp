/*
 * Averages the frame time in OnFrame and draws it as text in OnDrawGui, with sizes scaled to the
 * output height.
 */
#include "camera/fps.hpp"

#include <cmath>
#include <cstdio>

#include "platform/core/describe.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/gui.hpp"

EVAC_DESCRIBE(fps) {}

std::string fps::Format(float averageSeconds) {
    const double ms = static_cast<double>(averageSeconds) * 1000.0;
    // An average of 0.0125 gives "12.5 ms (80 fps)"; a NaN fails this comparison and gives rate 0.
    const double rate = averageSeconds > 0.0f ? 1.0 / static_cast<double>(averageSeconds) : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", std::isfinite(ms) ? ms : 0.0,
                  std::isfinite(rate) ? rate : 0.0);
    return text;
}

void fps::OnFrame() {
    // Moves a tenth of the way to the newest frame time, so from 0 a steady 0.016 reads 0.0016,
    // then 0.00304, and climbs over many frames.
    deltaTime += (world().time().deltaTime - deltaTime) * 0.1f;
}

void fps::OnDrawGui() {
    auto* render = world().system<platform::RenderSystem>();
    if (!render) return;
    const int w = render->outputWidth();
    const int h = render->outputHeight();
    const platform::ScreenRect rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(LabelHeight(h))};
    label_ = Format(deltaTime);
    platform::Gui::Label(world(), rect, label_, FontSize(h), platform::Color{1.0f, 1.0f, 1.0f, 1.0f},
                         platform::TextAlign::left);
}
