/*
 * Keeps one page object active out of a list. Next and Previous hand a neighbouring number to
 * Show, which wraps it, stores it and brings the pages and the label in line.
 */
#include "ui/help_pages.hpp"

#include <string>

#include "platform/core/describe.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/text.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu_calls.hpp"

EVAC_DESCRIBE(HelpPages) {
    c.field("pages", &HelpPages::pages);
    c.field("pageLabel", &HelpPages::pageLabel);
    c.op("Next", &HelpPages::Next);
    c.op("Previous", &HelpPages::Previous);
}

void HelpPages::OnStart() {
    Show(0);
}

void HelpPages::Next() {
    menus::Click(world());
    Show(page_ + 1);
}

void HelpPages::Previous() {
    menus::Click(world());
    Show(page_ - 1);
}

void HelpPages::Show(int page) {
    const int count = static_cast<int>(pages.size());
    // Leaves before the remainder below would divide by zero.
    if (count == 0) return;
    // % keeps the sign, hence the second step: with 3 pages, -1 stays -1 and then becomes 2, while
    // 3 becomes 0.
    page_ = ((page % count) + count) % count;
    for (int i = 0; i < count; ++i)
        if (platform::GameObject* o = pages[static_cast<std::size_t>(i)].get()) o->SetActive(i == page_);
    if (platform::Text* label = pageLabel.get())
        label->text = platform::Utf8ToUtf16(std::to_string(page_ + 1) + " / " + std::to_string(count));
}
