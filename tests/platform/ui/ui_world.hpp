#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"

// A world with input, the interface and a headless output of a chosen size, and helpers that build
// canvases and controls in code. Rectangles are given in reference pixels from the canvas's bottom-left
// corner.
struct UiWorld {
    explicit UiWorld(int w = 1280, int h = 720) {
        input = &platform::Input::Of(world);
        ui = &platform::UiSystem::Of(world);
        output = &platform::RenderSystem::Of(world);  // after the interface, which draws into it
        output->setOutputSize(w, h);
    }

    platform::GameObject* Canvas(const std::string& name, int sortOrder = 0) {
        platform::GameObject* o = world.CreateObject(name);
        o->AddComponent<platform::Canvas>()->sortOrder = sortOrder;
        return o;
    }
    // A control with a pinned bottom-left corner (anchors and pivot at 0, 0).
    platform::GameObject* Box(platform::GameObject* parent, const std::string& name, float x, float y,
                              float w, float h) {
        platform::GameObject* o = world.CreateObject(name, &parent->transform());
        auto* rt = o->AddComponent<platform::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        o->AddComponent<platform::Image>();
        return o;
    }
    platform::Button* ButtonBox(platform::GameObject* parent, const std::string& name, float x, float y,
                                float w, float h) {
        return Box(parent, name, x, y, w, h)->AddComponent<platform::Button>();
    }

    // Lays out and draws the interface once into an empty draw list, whatever the render system does.
    const std::vector<platform::UiDraw>& Draw() {
        output->drawList().Clear();
        ui->Present(world);
        return output->drawList().ui;
    }

    // Reference pixels (y up, 1280 x 720 output) to output pixels (y down).
    static platform::Vec2 At(float x, float y) { return {x, 720.0f - y}; }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::Input* input = nullptr;
    platform::UiSystem* ui = nullptr;
    platform::RenderSystem* output = nullptr;
};

inline constexpr float kFrame = 1.0f / 60.0f;
