/*
 * Drives the ads layer through its public handles in a simulated world, stepping fixed frames and
 * checking three things: the state of the ads, the world's time scale and the ordered trace of ad
 * events. Handles such as an interstitial or a banner act on the AdsSystem of the world they were
 * made with, so the tests call the handle and then read the result from that system. A load is
 * answered only after enough frames have run, so the usual order is initialise, load, run, show.
 * The last tests cover the identifiers set at build time and the parsing of the settings file.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/ad_ids.hpp"
#include "platform/ads/ads_settings.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/temp_data_dir.hpp"

namespace {

using platform::AdIds;
using platform::AdRequest;
using platform::AdsSystem;

constexpr float kFrame = 1.0f / 60.0f;
using Action = std::pair<std::string, std::string>;  // kind, action

// Gives each test a new world with ads already initialised and settings that don't depend on any
// data file. GoogleTest builds a new fixture object per test, so no trace, setting or time scale
// carries over.
class Ads : public ::testing::Test {
  protected:
    void SetUp() override {
        // Capturing has to start before Initialize, or the leading "sdk", "initialize" entry that
        // the expected lists begin with would be lost.
        world.trace().Capture();
        platform::Input::Of(world);  // pointers are sampled before the ads look at them
        ads().settings() = {.loadDelay = 0.5f, .fill = true, .pauseWhileShown = true, .placeholder = true};
        platform::MobileAds::Initialize(world, AdIds::app);
    }
    AdsSystem& ads() { return AdsSystem::Of(world); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Reduces the captured trace to the ad events in the order they happened. Events of other
    // systems are dropped, so tests can compare the whole list exactly.
    std::vector<Action> Actions() {
        std::vector<Action> out;
        for (const auto& line : world.trace().captured())
            if (line["event"] == "ad") out.emplace_back(line["kind"], line["action"]);
        return out;
    }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
};

TEST_F(Ads, InterstitialLoadsShowsPausesClosesAndIsDestroyed) {
    // A scale other than 1 shows two things: closing restores the earlier value rather than
    // resetting to 1, and loading runs on unscaled time. Thirty frames at half speed are only 0.25
    // s of game time, yet the ad is loaded by then.
    world.time().timeScale = 0.5f;
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    // 29 frames are about 0.483 s, just short of the 0.5 s delay; the next one reaches it.
    Run(29);
    EXPECT_FALSE(ad.IsLoaded()) << "the answer comes after the load delay";
    Run(1);
    ASSERT_TRUE(ad.IsLoaded());

    ad.Show();
    EXPECT_TRUE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    const double gameTime = world.time().time;
    Run(60);
    EXPECT_EQ(world.time().time, gameTime) << "the game stands still under the ad";

    ad.Close();
    EXPECT_FALSE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 0.5f) << "the earlier time scale comes back";
    EXPECT_FALSE(ad.IsLoaded()) << "a shown interstitial is used up";
    ad.Destroy();

    // Comparing the full list also shows that destroying an already closed ad adds no second
    // "close".
    const std::vector<Action> expected{{"sdk", "initialize"},      {"interstitial", "load"},
                                       {"interstitial", "loaded"}, {"interstitial", "show"},
                                       {"interstitial", "close"},  {"interstitial", "destroy"}};
    EXPECT_EQ(Actions(), expected);
}

TEST_F(Ads, FailedLoadLeavesNothingToShow) {
    // Changed after initialisation but before the load, which shows the setting is still consulted
    // at that point.
    ads().settings().fill = false;
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    std::string reason;
    ad.events().failed = [&reason](const std::string& why) { reason = why; };
    ad.LoadAd(AdRequest::Builder().Build());
    Run(30);
    EXPECT_EQ(ad.state(), platform::AdState::failed);
    EXPECT_EQ(reason, "no fill");
    ad.Show();
    EXPECT_FALSE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // This is the last event of the whole trace, not only of the ad events, so no frame may run
    // between Show and this line.
    const auto& refused = world.trace().captured().back();
    EXPECT_EQ(refused["action"], "show");
    EXPECT_EQ(refused["ok"], false);
    // Index 2 follows "initialize" at 0 and "load" at 1.
    EXPECT_EQ(Actions()[2], Action("interstitial", "failed"));
}

TEST_F(Ads, ShowBeforeTheAdHasLoadedDoesNothingButALaterShowWorks) {
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    // 10 frames now and 20 later make up the 30 a load needs, so the second Show works only if the
    // early one neither cancelled nor restarted the load.
    Run(10);
    ad.Show();
    EXPECT_FALSE(ads().coversScreen());
    Run(20);
    ad.Show();
    EXPECT_TRUE(ads().coversScreen());
}

TEST_F(Ads, LoadBeforeInitialiseFails) {
    // The fixture's world is already initialised, so this case needs one that isn't. No frame is
    // run: the failure is set within LoadAd itself.
    platform::World fresh(EVAC_SOURCE_DATA_DIR, 1);
    platform::InterstitialAd ad(fresh, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    EXPECT_EQ(ad.state(), platform::AdState::failed);
}

TEST_F(Ads, WithoutThePauseOptionTheGameRunsUnderTheAd) {
    platform::MobileAds::SetPauseWhileShown(world, false);
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    Run(30);
    ad.Show();
    EXPECT_TRUE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(Ads, ClickOnTheCloseControlClosesTheInterstitial) {
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    Run(30);
    ad.Show();
    const platform::ScreenRect close = *ads().closeRect();
    auto& input = platform::Input::Of(world);
    input.PointerDown(platform::kMousePointer, 10.0f, 10.0f);  // outside the control
    // Press and release both arrive before a single step. The release lies inside the control, so
    // only the position of the press can keep the ad open.
    input.PointerUp(platform::kMousePointer, close.x + 5.0f, close.y + 5.0f);
    Run(1);
    EXPECT_TRUE(ads().coversScreen()) << "a press that began elsewhere does not close";
    input.PointerDown(platform::kMousePointer, close.x + close.w / 2, close.y + close.h / 2);
    input.PointerUp(platform::kMousePointer, close.x + close.w / 2, close.y + close.h / 2);
    Run(1);
    EXPECT_FALSE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(Ads, DestroyingAShownInterstitialClosesItFirst) {
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    Run(30);
    ad.Show();
    ad.Destroy();
    EXPECT_FALSE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    const auto actions = Actions();
    // Looks at the last two entries only; Destroy alone must produce both, in this order.
    EXPECT_EQ(std::vector<Action>(actions.end() - 2, actions.end()),
              (std::vector<Action>{{"interstitial", "close"}, {"interstitial", "destroy"}}));
}

TEST_F(Ads, BannerTakesAFullWidthStripAtTheBottomOnceLoaded) {
    platform::BannerView banner(world, std::string(AdIds::banner), platform::AdSize::FullWidth(),
                                platform::AdPosition::Bottom);
    banner.LoadAd(AdRequest::Builder().Build());
    EXPECT_FALSE(banner.rect());
    Run(30);
    ASSERT_TRUE(banner.rect());
    const platform::ScreenRect strip = *banner.rect();
    EXPECT_EQ(strip.x, 0.0f);
    EXPECT_EQ(strip.w, 1280.0f);
    // The numbers assume a 1280 by 720 output: 720 / 8 = 90, so the strip covers y from 630 to
    // 720, with y growing downwards.
    EXPECT_EQ(strip.h, 90.0f) << "an eighth of 720 pixels, at most 90";
    EXPECT_EQ(strip.y + strip.h, 720.0f);

    platform::DrawList list;
    ads().Draw(list, 1280, 720);
    ASSERT_FALSE(list.ui.empty());
    EXPECT_EQ(list.ui.front().rect.y, strip.y);

    banner.Destroy();
    EXPECT_FALSE(ads().bannerRect());
    const std::vector<Action> expected{
        {"sdk", "initialize"}, {"banner", "load"}, {"banner", "loaded"}, {"banner", "destroy"}};
    EXPECT_EQ(Actions(), expected);
}

TEST_F(Ads, ShownInterstitialCoversTheWholeOutputWithItsCloseControlOnTop) {
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    Run(30);
    ad.Show();
    platform::DrawList list;
    // A size unlike the 1280 by 720 used elsewhere shows that the cover follows the arguments
    // passed to Draw.
    ads().Draw(list, 800, 480);
    ASSERT_GE(list.ui.size(), 2u);
    const platform::ScreenRect& cover = list.ui.front().rect;
    EXPECT_EQ(cover.w, 800.0f);
    EXPECT_EQ(cover.h, 480.0f);
    const platform::ScreenRect close = AdsSystem::CloseRect(800, 480);
    const platform::UiDraw& last = list.ui.back();
    // Testing a point one pixel inside the last rectangle's corner avoids edge rounding and lets
    // the drawn mark be smaller than the control.
    EXPECT_TRUE(close.Contains(last.rect.x + 1, last.rect.y + 1)) << "the close control is drawn last";
}

// As on the desktop by default: every call happens and is traced, nothing is drawn, and a shown
// interstitial is over at once without stopping the game.
TEST_F(Ads, WithoutThePlaceholderNothingIsDrawnAndAnInterstitialClosesAtOnce) {
    ads().settings().placeholder = false;
    auto& render = platform::RenderSystem::Of(world);
    platform::BannerView banner(world, std::string(AdIds::banner), platform::AdSize::FullWidth(),
                                platform::AdPosition::Bottom);
    banner.LoadAd(AdRequest::Builder().Build());
    platform::InterstitialAd ad(world, std::string(AdIds::interstitial));
    ad.LoadAd(AdRequest::Builder().Build());
    Run(30);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    // No frame runs after Show, so the close must have happened inside that call.
    EXPECT_FALSE(ads().coversScreen());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(ads().bannerRect()) << "the banner is there for the game, only not drawn";
    // Clears whatever the earlier frames left, so an empty list afterwards speaks for DrawToOutput
    // alone.
    render.drawList().Clear();
    ads().DrawToOutput();
    EXPECT_TRUE(render.drawList().ui.empty());
    EXPECT_EQ(platform::UiSystem::Of(world).bottomInset(), 0.0f);
    // The banner was requested first, so it is answered first although both loads fall due
    // together. "close" appears without any call to Close.
    const std::vector<Action> expected{
        {"sdk", "initialize"},      {"banner", "load"},       {"interstitial", "load"}, {"banner", "loaded"},
        {"interstitial", "loaded"}, {"interstitial", "show"}, {"interstitial", "close"}};
    EXPECT_EQ(Actions(), expected);
}

// With the placeholder a shown banner keeps the interface above its strip: a button anchored to the
// bottom of the screen sits on the strip's top edge, and goes back down when the banner goes.
TEST_F(Ads, WithThePlaceholderTheScreensLayOutAboveTheBanner) {
    auto& ui = platform::UiSystem::Of(world);
    platform::RenderSystem::Of(world).setOutputSize(1280, 720);
    platform::GameObject* canvas = world.CreateObject("screen");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* button = world.CreateObject("low", &canvas->transform());
    auto* rt = button->AddComponent<platform::RectTransform>();
    // With both anchors and the pivot at bottom centre, sizeDelta is the button's actual size and
    // its lower edge rests on the bottom of the available area: 630 with the banner, 720 without.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.0f};
    rt->sizeDelta = {300, 72};
    button->AddComponent<platform::Image>();
    button->AddComponent<platform::Button>();
    platform::BannerView banner(world, std::string(AdIds::banner), platform::AdSize::FullWidth(),
                                platform::AdPosition::Bottom);
    banner.LoadAd(AdRequest::Builder().Build());
    // One frame more than the load needs, so the layout has had a step in which to take up the
    // strip.
    Run(31);
    const platform::ScreenRect strip = *ads().bannerRect();
    const auto above = ui.ScreenRectOf(*button);
    ASSERT_TRUE(above);
    EXPECT_FLOAT_EQ(above->y + above->h, strip.y);
    banner.Destroy();
    Run(2);
    EXPECT_FLOAT_EQ(ui.ScreenRectOf(*button)->y + ui.ScreenRectOf(*button)->h, 720.0f);
}

TEST_F(Ads, HandleOutlivingItsWorldDoesNothing) {
    std::unique_ptr<platform::InterstitialAd> ad;
    {
        platform::World other(EVAC_SOURCE_DATA_DIR, 1);
        platform::MobileAds::Initialize(other, AdIds::app);
        ad = std::make_unique<platform::InterstitialAd>(other, std::string(AdIds::interstitial));
        // The load is still pending when the world is destroyed at the end of this block; the
        // handle must then survive every call below.
        ad->LoadAd(AdRequest::Builder().Build());
    }
    ad->LoadAd(AdRequest::Builder().Build());
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());
    ad->Destroy();
}

TEST(AdIdentifiers, ComeFromTheBuildSettings) {
    EXPECT_EQ(AdIds::app, std::string_view(EVAC_AD_APP_ID));
    EXPECT_EQ(AdIds::interstitial, std::string_view(EVAC_AD_UNIT_INTERSTITIAL));
    EXPECT_EQ(AdIds::banner, std::string_view(EVAC_AD_UNIT_BANNER));
    platform::World world(EVAC_SOURCE_DATA_DIR, 1);
    platform::MobileAds::Initialize(world, AdIds::app);
    EXPECT_EQ(AdsSystem::Of(world).appId(), EVAC_AD_APP_ID);
}

TEST(AdSettings, AreReadFromTheDataFolder) {
    TempDataDir data;
    // "placeholder" is left out, so a file that sets only some of the fields has to be accepted.
    data.Write("ads.json", R"({"loadDelay": 2.5, "fill": false, "pauseWhileShown": false})");
    platform::World world(data.path(), 1);
    const platform::AdsSettings& s = AdsSystem::Of(world).settings();
    EXPECT_FLOAT_EQ(s.loadDelay, 2.5f);
    EXPECT_FALSE(s.fill);
    EXPECT_FALSE(s.pauseWhileShown);
}

// One malformed settings text and the field its error must name. The field is empty when the fault
// lies in the document as a whole.
struct BadSetting {
    const char* text;
    const char* field;
};
class AdSettingsErrors : public ::testing::TestWithParam<BadSetting> {};

TEST_P(AdSettingsErrors, NameTheFileAndTheField) {
    TempDataDir data;
    data.Write("ads.json", GetParam().text);
    try {
        platform::AdsSettings::Load(data.path() / "ads.json");
        // Reached only when Load throws nothing; the text is printed to identify the case.
        FAIL() << "accepted " << GetParam().text;
    } catch (const platform::DataError& e) {
        EXPECT_EQ(e.file(), "data/ads.json");
        EXPECT_EQ(e.field(), GetParam().field);
    }
}

// Covers a value out of range, wrong types, an unknown key, a root that isn't an object and text
// that isn't JSON. The misspelt "fil" is reported under its own name instead of being ignored.
INSTANTIATE_TEST_SUITE_P(AdSettings, AdSettingsErrors,
                         ::testing::Values(BadSetting{R"({"loadDelay": -1})", "loadDelay"},
                                           BadSetting{R"({"loadDelay": "soon"})", "loadDelay"},
                                           BadSetting{R"({"fill": 1})", "fill"},
                                           BadSetting{R"({"fil": true})", "fil"}, BadSetting{R"([1, 2])", ""},
                                           BadSetting{"{", ""}));

}  // namespace
