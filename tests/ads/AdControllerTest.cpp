#include "ads/AdPanel.h"
#include "ads/AdsFixture.h"

namespace fw::test {
namespace {

using Next = SimulatedAdNetwork::NextVideo;

class AdControllerTest : public AdsFixture {
protected:
    void watchToTheEnd() {
        network().setNextVideo(Next::Finish);
        AdController::find(world)->ShowMovieAds();
        run(SimulatedAdNetwork::kVideoSeconds + 0.5f);
    }
};

TEST_F(AdControllerTest, StartLoadsEveryFormatAndShowsBothBanners) {
    startAds();
    EXPECT_EQ(requests("banner"), 1);
    EXPECT_EQ(requests("interstitial"), 1);
    EXPECT_EQ(requests("rewarded video"), 1);
    EXPECT_TRUE(Log::contains("ads: advertising initialised"));
    EXPECT_TRUE(Log::contains("*** Loaded ***"));
    EXPECT_TRUE(network().bannerShown());
    Vec2 at;
    Vec2 size;
    EXPECT_TRUE(network().secondBannerShown(at, size));
}

TEST_F(AdControllerTest, TestModeUsesTheTestIdsForEveryRequest) {
    for (const bool test : {false, true}) {
        App::OnAdsTest = test;
        Log::clear();
        startAds();
        for (const auto& [format, unit, testUnit] :
             {std::tuple{"banner", kBannerUnit, kTestBannerUnit},
              std::tuple{"interstitial", kInterstitialUnit, kTestInterstitialUnit},
              std::tuple{"rewarded video", kVideoUnit, kTestVideoUnit}}) {
            const std::string line =
                std::string("ads: ") + format + " request, unit " + (test ? testUnit : unit);
            EXPECT_TRUE(Log::contains(line)) << line;
        }
        world.destroy(world.findWithTag("AdController"));
        world.tick(kFrame);
    }
}

TEST_F(AdControllerTest, RewardedHintVideoStopsTheMusicAndOpensOneHintBoard) {
    startAds();
    mark();
    watchToTheEnd();
    EXPECT_EQ(sent(),
              (std::vector<std::string>{"GameController StopMusic", "UIController DispHintBoard",
                                        "GameController PlayMusic"}));
    EXPECT_FALSE(network().videoShown());
    run(SimulatedAdNetwork::kLoadSeconds + 0.1f);
    EXPECT_TRUE(network().bannerShown());  // requested anew after the video
    EXPECT_EQ(requests("rewarded video"), 2);
}

TEST_F(AdControllerTest, AnswerVideoOpensTheAnswerBoard) {
    startAds();
    mark();
    network().setNextVideo(Next::Finish);
    AdController::find(world)->ShowMovieAdsForAnswer();
    run(SimulatedAdNetwork::kVideoSeconds + 0.5f);
    EXPECT_EQ(count("UIController DispAnswerBoard"), 1);
    EXPECT_EQ(count("UIController DispHintBoard"), 0);
}

TEST_F(AdControllerTest, RewardReportedTwiceOpensOneBoard) {
    startAds();
    mark();
    AdController::find(world)->ShowMovieAds();  // played by the player: stays after the reward
    run(SimulatedAdNetwork::kVideoSeconds + 0.5f);
    network().reportRewardAgain();
    network().closeTapped();
    EXPECT_EQ(count("UIController DispHintBoard"), 1);
}

TEST_F(AdControllerTest, VideoClosedEarlyOpensNothingAndGivesTheMusicBack) {
    startAds();
    mark();
    network().setNextVideo(Next::Close);
    AdController::find(world)->ShowMovieAds();
    EXPECT_FALSE(network().bannerShown());
    run(SimulatedAdNetwork::kEarlyCloseSeconds + 0.5f);
    EXPECT_EQ(count("GameController StopMusic"), 1);
    EXPECT_EQ(count("GameController PlayMusic"), 1);
    EXPECT_EQ(count("UIController DispHintBoard"), 0);
    run(SimulatedAdNetwork::kVideoSeconds);
    EXPECT_EQ(count("UIController DispHintBoard"), 0);
    EXPECT_TRUE(network().bannerShown());
}

TEST_F(AdControllerTest, VideoThatFailsToShowCountsAsClosed) {
    startAds();
    mark();
    network().setNextVideo(Next::FailToShow);
    AdController::find(world)->ShowMovieAds();
    EXPECT_EQ(count("GameController PlayMusic"), 1);
    EXPECT_EQ(count("UIController DispHintBoard"), 0);
    EXPECT_EQ(requests("rewarded video"), 2);  // the next one loading
    run(SimulatedAdNetwork::kLoadSeconds + 0.1f);
    EXPECT_TRUE(network().bannerShown());
    // And the next video plays as usual.
    watchToTheEnd();
    EXPECT_EQ(count("UIController DispHintBoard"), 1);
}

TEST_F(AdControllerTest, NoFillOpensTheNoticeAndNothingElse) {
    network().setFill(false);
    startAds();
    EXPECT_TRUE(Log::contains("*** FailedToLoad ***"));
    EXPECT_TRUE(
        Log::contains("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    mark();
    AdController::find(world)->ShowMovieAds();
    run(1.0f);
    EXPECT_EQ(sent(), (std::vector<std::string>{"UIController DispErrorAdsBoard"}));
    EXPECT_FALSE(network().videoShown());
    EXPECT_FALSE(network().bannerShown());
}

TEST_F(AdControllerTest, FailedLoadsRetryAfterMoreThanAMinuteEachOnItsOwnClock) {
    network().setFill(false);
    AdController& ads = addAdController();
    ads.InitAdProc();
    world.tick(SimulatedAdNetwork::kLoadSeconds);  // every load fails; each clock starts
    ads.DispAdBanner();
    world.tick(SimulatedAdNetwork::kLoadSeconds);  // the banner fails again: its clock restarts
    Log::clear();
    world.tick(59.0f);  // exactly 60 s on the first two clocks
    EXPECT_EQ(requests("interstitial") + requests("rewarded video") + requests("banner"), 0);
    world.tick(0.01f);
    EXPECT_EQ(requests("interstitial"), 1);
    EXPECT_EQ(requests("rewarded video"), 1);
    EXPECT_EQ(requests("banner"), 0);
    world.tick(1.0f);
    EXPECT_EQ(requests("banner"), 1);
    EXPECT_EQ(network().liveBanners(), 1);
}

TEST_F(AdControllerTest, OneHintBoardAfterFailedLoadsAndRetries) {
    network().setFill(false);
    startAds();
    for (int retry = 0; retry < 2; ++retry) run(62.0f);
    network().setFill(true);
    run(62.0f);
    EXPECT_EQ(requests("rewarded video"), 4);
    mark();
    watchToTheEnd();
    EXPECT_EQ(count("UIController DispHintBoard"), 1);
    EXPECT_EQ(count("UIController DispErrorAdsBoard"), 0);
}

TEST_F(AdControllerTest, InterstitialTakesTheBannersAwayUntilItCloses) {
    startAds();
    mark();
    AdController::find(world)->ShowMovieInterstitialAds();
    EXPECT_TRUE(network().interstitialShown());
    EXPECT_FALSE(network().bannerShown());
    Vec2 at;
    Vec2 size;
    EXPECT_FALSE(network().secondBannerShown(at, size));
    EXPECT_EQ(count("GameController StopMusic"), 1);
    ASSERT_TRUE(network().closeTapped());
    // The title stopped the music on the way; it plays again all the same.
    EXPECT_EQ(count("GameController PlayMusic"), 1);
    EXPECT_EQ(requests("interstitial"), 2);
    run(SimulatedAdNetwork::kLoadSeconds + 0.1f);
    EXPECT_TRUE(network().bannerShown());
    EXPECT_TRUE(network().secondBannerShown(at, size));
    EXPECT_EQ(network().liveBanners(), 1);
}

TEST_F(AdControllerTest, InterstitialNotLoadedIsSkippedSilently) {
    network().setFill(false);
    startAds();
    mark();
    AdController::find(world)->ShowMovieInterstitialAds();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(network().interstitialShown());
}

TEST_F(AdControllerTest, HideNendBannerHidesOnlyTheSecondBanner) {
    startAds();
    world.send("AdController", "HideNendBanner");
    Vec2 at;
    Vec2 size;
    EXPECT_FALSE(network().secondBannerShown(at, size));
    EXPECT_TRUE(network().bannerShown());
}

TEST_F(AdControllerTest, WithoutInitAdProcNothingIsRequestedAndVideosAreUnavailable) {
    addAdController();
    run(2.0f);
    EXPECT_EQ(requests("banner") + requests("interstitial") + requests("rewarded video"), 0);
    EXPECT_TRUE(Log::contains("ads: mediation initialised"));
    mark();
    AdController::find(world)->ShowMovieAds();
    EXPECT_EQ(sent(), (std::vector<std::string>{"UIController DispErrorAdsBoard"}));
}

TEST_F(AdControllerTest, AdPanelHidesTheAreasAScreenShapeHasNot) {
    struct Case {
        int width;
        int height;
        bool top;
        bool bottom;
    };
    for (const Case c : {Case{1080, 1920, true, true}, Case{1536, 2048, false, true},
                         Case{1080, 2280, false, false}}) {
        setScreen(c.width, c.height);
        GameObject& panel = dormant("AdPanel");
        auto& ads = panel.addComponent<AdPanel>();
        ads.m_AdsTopImageObj = &child(panel, "Top");
        ads.m_AdsBottomImageObj = &child(panel, "Bottom");
        panel.setActive(true);
        world.tick(kFrame);
        EXPECT_EQ(ads.m_AdsTopImageObj->activeSelf(), c.top) << c.width << "x" << c.height;
        EXPECT_EQ(ads.m_AdsBottomImageObj->activeSelf(), c.bottom) << c.width << "x" << c.height;
        world.destroy(&panel);
    }
}

}  // namespace
}  // namespace fw::test
