/*
 * Checks where interface rectangles end up in output pixels and in what order they are drawn.
 * Layout works in reference pixels with y going up from the bottom-left corner, while screen
 * rectangles have y going down from the top, so many expected values subtract from the output
 * height. Scale, letterbox bars, anchors, pivots and the parent's own scale each get a case with
 * figures that can be worked out by hand. The later tests read the draw list, where position in
 * the list is what decides which item lies on top.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout.hpp"
#include "ui_world.hpp"

namespace {

// `expected` is in output pixels with y measured from the top. At reference size that gives y =
// 720 - 20 - 100 = 600.
struct OutputCase {
    const char* name;
    int w, h;
    platform::CanvasFit fit;
    platform::ScreenRect expected;  // of a 200 x 100 button, 20 px in from the bottom-left corner
};

class UiLayoutBottomLeft : public ::testing::TestWithParam<OutputCase> {};

TEST_P(UiLayoutBottomLeft, KeepsTheButtonInTheCornerAtTheCanvasScale) {
    const auto& p = GetParam();
    UiWorld ui(p.w, p.h);
    platform::GameObject* canvas = ui.Canvas("hud");
    canvas->GetComponent<platform::Canvas>()->fit = p.fit;
    platform::GameObject* button = ui.Box(canvas, "fire", 20, 20, 200, 100);
    const auto rect = ui.ui->ScreenRectOf(*button);
    ASSERT_TRUE(rect) << p.name;
    EXPECT_FLOAT_EQ(rect->x, p.expected.x) << p.name;
    EXPECT_FLOAT_EQ(rect->y, p.expected.y) << p.name;
    EXPECT_FLOAT_EQ(rect->w, p.expected.w) << p.name;
    EXPECT_FLOAT_EQ(rect->h, p.expected.h) << p.name;
}

// y is the canvas's bottom edge less the scaled margin and height. Full HD: 1080 - 30 - 150 = 900.
// Expanded 4:3: 600 - 12.5 - 62.5 = 525. Letterboxed, the canvas ends at 75 + 450 = 525, so y is
// 450. Portrait: 437.5 + 405 = 842.5, less 11.25 and 56.25, gives 775.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiLayoutBottomLeft,
    ::testing::Values(
        OutputCase{"reference size", 1280, 720, platform::CanvasFit::expand, {20, 600, 200, 100}},
        OutputCase{"full HD scales by 1.5", 1920, 1080, platform::CanvasFit::expand, {30, 900, 300, 150}},
        // 800 x 600: scale min(0.625, 0.833) = 0.625; the canvas grows to 1280 x 960 reference pixels,
        // so the corner stays the output's corner.
        OutputCase{"4:3 expanded", 800, 600, platform::CanvasFit::expand, {12.5f, 525, 125, 62.5f}},
        // Letterboxed, the 1280 x 720 canvas is 800 x 450 pixels, 75 pixels below the top.
        OutputCase{"4:3 letterboxed", 800, 600, platform::CanvasFit::letterbox, {12.5f, 450, 125, 62.5f}},
        // Scale 0.5625; the 720 x 405 canvas sits 437.5 pixels below the top.
        OutputCase{"portrait letterboxed",
                   720,
                   1280,
                   platform::CanvasFit::letterbox,
                   {11.25f, 775, 112.5f, 56.25f}}));

TEST(UiLayout, StretchedAnchorsFollowTheParentAndPivotPlacesTheRect) {
    platform::RectTransform rt;
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 0.5f};
    rt.sizeDelta = {-20.0f, 10.0f};  // 10 px in on each side, 10 px taller than the lower half
    rt.pivot = {0.5f, 1.0f};
    rt.anchoredPosition = {0.0f, 5.0f};
    // The anchors span x 100 to 500 and y 0 to 100 of the parent. sizeDelta is added to that span,
    // giving 380 x 110. The pivot sits at the middle of the top edge, at (300, 105) after the
    // offset, so x is 300 - 190 = 110 and the bottom is at -5.
    const platform::UiRect r = platform::LayOutRect(&rt, {100, 0, 400, 200});
    EXPECT_FLOAT_EQ(r.x, 110);
    EXPECT_FLOAT_EQ(r.w, 380);
    EXPECT_FLOAT_EQ(r.h, 110);
    EXPECT_FLOAT_EQ(r.y + r.h, 105) << "the top (the pivot) is 5 px above the anchors' top at 100";
}

TEST(UiLayout, ChildrenLayOutInsideTheirParentAndScaleWithIt) {
    UiWorld ui;
    platform::GameObject* canvas = ui.Canvas("menu");
    platform::GameObject* panel = ui.Box(canvas, "panel", 100, 100, 400, 200);
    platform::GameObject* child = ui.Box(panel, "child", 10, 10, 50, 50);
    // Offsets add up through the parents: 100 for the panel plus 10 for the child. Vertically the
    // same 110, plus the child's height of 50, is taken from 720.
    EXPECT_FLOAT_EQ(ui.ui->ScreenRectOf(*child)->x, 110);
    EXPECT_FLOAT_EQ(ui.ui->ScreenRectOf(*child)->y, 720 - 110 - 50);

    // Twice the size about the panel's pivot (its bottom-left corner).
    panel->transform().setLocalScale({2, 2, 1});
    ui.world.Step(kFrame);
    const auto r = ui.ui->ScreenRectOf(*child);
    // The child's offset doubles along with its size: 100 + 2 * 10 = 120, and its width goes from
    // 50 to 100. Its bottom edge likewise lies 120 above the bottom of the output.
    EXPECT_FLOAT_EQ(r->x, 120);
    EXPECT_FLOAT_EQ(r->w, 100);
    EXPECT_FLOAT_EQ(r->y + r->h, 720 - 120);
}

TEST(UiLayout, DrawsImagesAndTextsInHierarchyOrderWithScaledFonts) {
    // This output is 1.5 times the reference size, so font size 20 is drawn as 30 and the bar's
    // width of 100 as 150.
    UiWorld ui(1920, 1080);
    platform::GameObject* canvas = ui.Canvas("hud");
    platform::GameObject* bar = ui.Box(canvas, "health", 0, 0, 100, 10);
    auto* image = bar->GetComponent<platform::Image>();
    image->color = {1, 0, 0, 1};
    // Deliberately above 1, to show that the value is clamped by the time it is drawn.
    image->fillAmount = 1.7f;
    image->fillMethod = platform::FillMethod::horizontal;
    // Gets a Text but no RectTransform, so its rectangle has to come from the bar it is parented
    // to.
    platform::GameObject* label = ui.world.CreateObject("label", &bar->transform());
    auto* text = label->AddComponent<platform::Text>();
    text->text = u"Вода 3";
    text->fontSize = 20;
    text->alignment = platform::TextAlign::center;

    const auto& draws = ui.Draw();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].kind, platform::UiDraw::Kind::image);
    EXPECT_EQ(draws[0].color, (platform::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(draws[0].fillAmount, 1.0f) << "fill is clamped to 0..1";
    EXPECT_EQ(draws[0].fill, platform::FillMethod::horizontal);
    EXPECT_EQ(draws[1].kind, platform::UiDraw::Kind::text);
    EXPECT_EQ(draws[1].text, "Вода 3");
    EXPECT_EQ(draws[1].fontSize, 30);
    EXPECT_EQ(draws[1].align, platform::TextAlign::center);
    EXPECT_FLOAT_EQ(draws[1].rect.w, 150) << "a text without RectTransform fills its parent";
}

TEST(UiLayout, HigherSortOrderDrawsLater) {
    UiWorld ui;
    // The canvas with the higher order is created first, so creation order would draw blue before
    // green. Sorting must put green, at -1, first and blue, at 5, last.
    ui.Box(ui.Canvas("top", 5), "a", 0, 0, 10, 10)->GetComponent<platform::Image>()->color = {0, 0, 1, 1};
    ui.Box(ui.Canvas("bottom", -1), "b", 0, 0, 10, 10)->GetComponent<platform::Image>()->color = {0, 1, 0, 1};
    const auto& draws = ui.Draw();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].color.g, 1.0f);
    EXPECT_EQ(draws[1].color.b, 1.0f);
}

}  // namespace
