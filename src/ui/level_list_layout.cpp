/*
 * Turns one designer button into the whole level list. The number of levels first picks the row
 * length, the distances and a common scale; then the copies are made; then every button, the
 * original too, gets its index, place and size. A LevelListFocus on the same object has its list
 * refilled with these buttons.
 */
#include "ui/level_list_layout.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_manager.hpp"
#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/game_level.hpp"
#include "ui/level_list_focus.hpp"

EVAC_DESCRIBE(LevelListLayout) {
    // Before the buttons' own start hooks and the list's focus, which read what it sets.
    c.order(-10);
    using L = LevelListLayout;
    c.field("button", &L::button);
    c.field("perRow", &L::perRow).range(1, 50);
    c.field("spacing", &L::spacing);
    c.field("rowHeight", &L::rowHeight);
    c.field("wideFrom", &L::wideFrom).range(1, 1000);
    c.field("widePerRow", &L::widePerRow).range(1, 50);
    c.field("wideSpacing", &L::wideSpacing);
    c.field("wideRowHeight", &L::wideRowHeight);
    c.field("oneRowY", &L::oneRowY);
    c.field("rowsY", &L::rowsY);
    c.field("maxHeight", &L::maxHeight);
}

void LevelListLayout::OnStart() {
    GameLevel* first = button.get();
    if (!first) return;
    // levelCount is the last index, so 7 means 8 buttons. The floor of 1 keeps the original in the
    // layout.
    const int count = std::max(GameManager::Of(world()).levelCount + 1, 1);
    const bool wide = count >= wideFrom;
    const int inRow = wide ? widePerRow : perRow;
    float across = wide ? wideSpacing : spacing;
    float down = wide ? wideRowHeight : rowHeight;
    // Rounds up, so that a part-filled row counts: 13 levels in rows of 6 give 18 / 6 = 3 rows.
    const int rows = (count + inRow - 1) / inRow;
    // With the default distances, 3 wide rows take 630 of the 440 allowed, so the scale is about
    // 0.70: the spacing goes from 200 to about 140 and the row height from 210 to about 147. The
    // buttons get the same scale below, which keeps the proportions.
    const float scale = rows * down > maxHeight ? maxHeight / (static_cast<float>(rows) * down) : 1.0f;
    across *= scale;
    down *= scale;

    std::vector<GameLevel*> levels{first};
    platform::GameObject& original = first->gameObject();
    for (int i = 1; i < count; ++i) {
        platform::GameObject* copy = world().Instantiate(original, original.transform().parent());
        // Named as the scene would have named them, its parts too ("Level3Button label").
        const std::string name = "Level" + std::to_string(i + 1) + "Button";
        for (int c = 0; c < static_cast<int>(copy->transform().childCount()); ++c) {
            platform::GameObject& part = copy->transform().GetChild(c)->gameObject();
            // Tests for a prefix: only parts named after the original button are renamed, and they
            // keep the rest of their name. Other parts stay as copied.
            if (part.name().rfind(original.name(), 0) == 0)
                part.setName(name + part.name().substr(original.name().size()));
        }
        copy->setName(name);
        // Right after the buttons before it, so that Tab and the arrows step through them in order.
        copy->transform().SetSiblingIndex(original.transform().GetSiblingIndex() + i);
        levels.push_back(copy->GetComponent<GameLevel>());
    }
    LevelListFocus* focus = GetComponent<LevelListFocus>();
    // The entries from the scene are dropped, or the original button would be listed twice.
    if (focus) focus->levels.clear();
    for (int i = 0; i < count; ++i) {
        GameLevel* level = levels[static_cast<std::size_t>(i)];
        if (!level) continue;
        level->indexOfLevel = i;
        level->levelName = std::to_string(i);
        const int row = i / inRow, column = i % inRow;
        // The last row may be shorter and is centred by its own length: 7 levels in rows of 4
        // leave 3 for the second row, at -across, 0 and +across.
        const int here = std::min(inRow, count - row * inRow);
        const float x = -across * static_cast<float>(here - 1) / 2.0f + static_cast<float>(column) * across;
        // The first row sits half the total span above the centre and later rows go down from it:
        // three rows lie at rowsY + down, rowsY and rowsY - down.
        const float y = (rows == 1 ? oneRowY : rowsY) + down * static_cast<float>(rows - 1) / 2.0f -
                        static_cast<float>(row) * down;
        if (auto* rect = level->GetComponent<platform::RectTransform>()) rect->anchoredPosition = {x, y};
        level->transform().setLocalScale({scale, scale, 1.0f});
        if (focus) focus->levels.emplace_back(level);
    }
}
