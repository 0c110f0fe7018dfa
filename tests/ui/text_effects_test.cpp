/*
 * Runs whole menu scenes and watches two timed effects: comment bubbles that deactivate themselves
 * once their time is up, and a label that swaps between two messages. Each test starts a scene,
 * adjusts or finds the component, then moves time on with Run and checks the outcome. The checks
 * rest on scaled game time, so a time scale of zero freezes both effects.
 */
#include <gtest/gtest.h>

#include "menu_world.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/text.hpp"
#include "ui/comment_controller.hpp"
#include "ui/menu_text_effect.hpp"

namespace {

class TextEffects : public MenuWorld {
  protected:
    // The bubble comes back switched off, with commentTime already set, so a test's own
    // SetActive(true) is a fresh activation that counts from the given value.
    platform::GameObject* Bubble(float commentTime) {
        platform::Template bubble{world.templates().Get("CommentBubble"), "CommentBubble"};
        platform::GameObject* o = world.Instantiate(bubble, {});
        o->GetComponent<CommentController>()->commentTime = commentTime;
        o->SetActive(false);
        return o;
    }
};

TEST_F(TextEffects, ABubbleHidesItselfItsTimeAfterEachActivation) {
    Start("Story");
    platform::GameObject* a = Bubble(2.0f);
    platform::GameObject* b = Bubble(2.0f);
    a->SetActive(true);
    Run(1.0);
    b->SetActive(true);  // a second remark while the first still shows takes its own bubble
    // Now 2.05 s have passed for a but only 1.05 s for b; the next second brings b to 2.05 s as
    // well.
    Run(1.05);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    Run(1.0);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(TextEffects, ABubbleWithNoTimeHidesAtTheNextDelayedCalls) {
    Start("Story");
    platform::GameObject* a = Bubble(0.0f);
    a->SetActive(true);
    Run(1.0 / 60.0);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(TextEffects, PausedBubblesStayAndBlinkingStops) {
    Start("Loading");
    Run(0.05);
    platform::GameObject* a = Bubble(0.5f);
    a->SetActive(true);
    auto* blinking = Find<MenuTextEffect>();
    ASSERT_NE(blinking, nullptr);
    const std::string before = blinking->label->utf8();
    world.time().timeScale = 0.0f;
    Run(1.5);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(blinking->label->utf8(), before);
    world.time().timeScale = 1.0f;
    Run(0.6);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(TextEffects, AMenuTextAlternatesItsTwoMessages) {
    Start("Loading");
    auto* blinking = Find<MenuTextEffect>();
    ASSERT_NE(blinking, nullptr);
    // The short lead puts each later check 0.05 s after a swap is due instead of right on it.
    Run(0.05);
    EXPECT_EQ(blinking->label->text, blinking->message);
    Run(blinking->delay);
    EXPECT_EQ(blinking->label->text, blinking->messageBlink);
    Run(blinking->delay);
    EXPECT_EQ(blinking->label->text, blinking->message);
}

TEST_F(TextEffects, SaySomethingOnlyReportsItsMissingRoutine) {
    // Capturing begins before the scene loads, so the single line expected below also means that
    // loading and activating added none.
    platform::LogCapture log;
    Start("Story");
    platform::GameObject* a = Bubble(2.0f);
    a->SetActive(true);
    a->GetComponent<CommentController>()->SaySomething();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().at(0).level, platform::LogLevel::error);
    Run(0.1);
    EXPECT_TRUE(a->activeSelf());
}

}  // namespace
