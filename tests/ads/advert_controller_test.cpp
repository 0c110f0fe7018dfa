#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/advert_controller.hpp"
#include "platform/ads/ad_ids.hpp"
#include "platform/ads/ads_system.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/interstitial_ad.hpp"
#include "platform/core/class_info.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/text.hpp"

namespace {

using Action = std::pair<std::string, std::string>;  // kind, action

// A scene with an AdvertController, the stand-in answering loads after half a second. The other
// subsystems call the controller's class-wide operations by class name, so the moments below go through
// the class description, as theirs will, from a component of another class.
class Adverts : public ::testing::Test {
  protected:
    void SetUp() override {
        world.trace().Capture();
        platform::Input::Of(world);
        platform::AdsSystem::Of(world).settings() = {
            .loadDelay = 0.5f, .fill = true, .pauseWhileShown = false, .placeholder = true};
        caller = world.CreateObject("caller")->AddComponent<platform::Text>();
    }
    void StartScene() {
        world.CreateObject("Adverts")->AddComponent<AdvertController>();
        Run(1);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / 60.0f);
    }
    void Call(const char* operation) {
        const platform::ClassInfo* info = platform::ClassRegistry::Get().Find("AdvertController");
        ASSERT_NE(info, nullptr);
        const platform::OperationInfo* op = info->FindOperation(operation);
        ASSERT_NE(op, nullptr) << operation;
        op->call(*caller, {});
    }
    // The ad events since the last call.
    std::vector<Action> Actions() {
        std::vector<Action> out;
        const auto& lines = world.trace().captured();
        for (std::size_t i = seen_; i < lines.size(); ++i)
            if (lines[i]["event"] == "ad") out.emplace_back(lines[i]["kind"], lines[i]["action"]);
        seen_ = lines.size();
        return out;
    }
    bool Covered() { return platform::AdsSystem::Of(world).coversScreen(); }

    platform::World world{EVAC_SOURCE_DATA_DIR, 1};
    platform::Component* caller = nullptr;

  private:
    std::size_t seen_ = 0;
};

TEST_F(Adverts, TheSceneStartInitialisesTheSdkAndRequestsAnInterstitial) {
    StartScene();
    EXPECT_EQ(Actions(), (std::vector<Action>{{"sdk", "initialize"}, {"interstitial", "load"}}));
    const platform::AdsSystem& ads = platform::AdsSystem::Of(world);
    EXPECT_EQ(ads.appId(), platform::AdIds::app);
    ASSERT_NE(AdvertViews::Of(world).interstitial, nullptr);
    EXPECT_EQ(AdvertViews::Of(world).interstitial->adUnitId(), platform::AdIds::interstitial);
}

TEST_F(Adverts, ShowingAnInterstitialBeforeAnyWasRequestedDoesNothing) {
    Call("ShowInterstitial");
    Run(60);
    EXPECT_TRUE(Actions().empty());
    EXPECT_EQ(AdvertViews::Of(world).interstitial, nullptr);
    EXPECT_FALSE(Covered());
}

TEST_F(Adverts, AnInterstitialShowsOnlyOnceItHasLoadedAndOnlyOnce) {
    StartScene();
    Actions();
    Call("ShowInterstitial");  // a win before the answer: nothing, and nothing asked for again
    EXPECT_TRUE(Actions().empty());
    EXPECT_FALSE(Covered());
    Run(30);
    EXPECT_EQ(Actions(), (std::vector<Action>{{"interstitial", "loaded"}}));
    Call("ShowInterstitial");  // a later win: it has loaded meanwhile
    EXPECT_EQ(Actions(), (std::vector<Action>{{"interstitial", "show"}}));
    EXPECT_TRUE(Covered());
    AdvertViews::Of(world).interstitial->Close();
    Actions();
    Call("ShowInterstitial");  // used up until a scene with the controller starts again
    Run(60);
    EXPECT_TRUE(Actions().empty());
    EXPECT_FALSE(Covered());
}

TEST_F(Adverts, EachLevelEndReplacesTheBannerWithAFreshOne) {
    StartScene();
    Run(30);  // the interstitial's answer
    Actions();
    Call("ShowBanner");
    EXPECT_EQ(Actions(), (std::vector<Action>{{"banner", "load"}}));
    ASSERT_NE(AdvertViews::Of(world).bannerView, nullptr);
    EXPECT_EQ(AdvertViews::Of(world).bannerView->adUnitId(), platform::AdIds::banner);
    Run(30);
    EXPECT_TRUE(AdvertViews::Of(world).bannerView->isShown());
    const auto rect = AdvertViews::Of(world).bannerView->rect();
    ASSERT_TRUE(rect.has_value());
    Call("ShowBanner");  // a second level end: the first banner goes before the second is made
    EXPECT_EQ(Actions(),
              (std::vector<Action>{{"banner", "loaded"}, {"banner", "destroy"}, {"banner", "load"}}));
}

TEST_F(Adverts, TheMainMenuAndTheLoadingScreenRemoveTheBanner) {
    Call("HideBanner");  // no banner: nothing
    EXPECT_TRUE(Actions().empty());
    StartScene();
    Call("ShowBanner");
    Run(30);
    Actions();
    Call("HideBanner");
    EXPECT_EQ(Actions(), (std::vector<Action>{{"banner", "destroy"}}));
    EXPECT_EQ(AdvertViews::Of(world).bannerView, nullptr);
    Call("HideBanner");
    EXPECT_TRUE(Actions().empty());
}

// The moments of a run, as the level flow and the menus call them: a banner on every level end, the
// interstitial after winning levels 2, 5 and 8 when one has loaded, no banner on the menu or loading.
TEST_F(Adverts, ARunOfWinsShowsTheInterstitialAfterTheThirdSixthAndNinthLevel) {
    std::vector<int> shownAfter;
    for (int level = 0; level < 10; ++level) {
        StartScene();  // the level scene
        Run(60);
        Actions();
        Call("ShowBanner");  // level won
        if (level == 2 || level == 5 || level == 8) Call("ShowInterstitial");
        for (const Action& a : Actions())
            if (a == Action{"interstitial", "show"}) shownAfter.push_back(level);
        if (Covered()) AdvertViews::Of(world).interstitial->Close();
        Call("HideBanner");  // the loading screen of the next level
        EXPECT_EQ(AdvertViews::Of(world).bannerView, nullptr);
    }
    EXPECT_EQ(shownAfter, (std::vector<int>{2, 5, 8}));
}

}  // namespace
