#pragma once

// A world with the advertising object as the scene has it (controller, the
// three formats, the second banner), the simulated network behind it with its
// default behaviour, and a stage that runs the network's clock each frame.

#include <string>

#include "ads/AdController.h"
#include "ads/AdmobBanner.h"
#include "ads/AdmobInterstitial.h"
#include "ads/AdmobRewardedVideo.h"
#include "ads/SecondNetworkBannerView.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdStage.h"
#include "room/RoomFixture.h"

namespace fw::test {

class AdsFixture : public RoomFixture {
protected:
    static constexpr const char* kBannerUnit = "unit-banner";
    static constexpr const char* kInterstitialUnit = "unit-interstitial";
    static constexpr const char* kVideoUnit = "unit-video";
    static constexpr const char* kTestBannerUnit = "test-banner";
    static constexpr const char* kTestInterstitialUnit = "test-interstitial";
    static constexpr const char* kTestVideoUnit = "test-video";

    void SetUp() override {
        RoomFixture::SetUp();
        network().resetBehaviour();
    }
    void TearDown() override {
        network().resetBehaviour();
        RoomFixture::TearDown();
    }

    static SimulatedAdNetwork& network() { return SimulatedAdNetwork::instance(); }

    // The advertising object, awake and past its first frame.
    AdController& addAdController() {
        GameObject& object = dormant("AdController");
        object.setTag("AdController");
        auto& controller = object.addComponent<AdController>();
        auto& banner = object.addComponent<AdmobBanner>();
        banner.m_Android_Banner_adUnitId = kBannerUnit;
        banner.m_TestAdUnitId = kTestBannerUnit;
        banner.m_TestDeviceId = "device-1";
        auto& interstitial = object.addComponent<AdmobInterstitial>();
        interstitial.m_Android_Interstitial_adUnitId = kInterstitialUnit;
        interstitial.m_TestAdUnitId = kTestInterstitialUnit;
        interstitial.m_TestDeviceId = "device-1";
        auto& video = object.addComponent<AdmobRewardedVideo>();
        video.m_Android_RewardedVideo_adUnitId = kVideoUnit;
        video.m_TestAdUnitId = kTestVideoUnit;
        object.addComponent<SecondNetworkBannerView>();
        object.setActive(true);
        // After the advertising object, as in the scene: a load that fails during a
        // frame starts its retry clock on the next one.
        if (stage_ == nullptr)
            stage_ = &world.createObject("Stage").addComponent<SimulatedAdStage>();
        world.tick(kFrame);
        return controller;
    }
    // "InitAdProc" and the time every load needs.
    AdController& startAds() {
        AdController& controller = addAdController();
        world.send("AdController", "InitAdProc");
        run(SimulatedAdNetwork::kLoadSeconds + 0.1f);
        return controller;
    }
    static int requests(const std::string& format) {
        int n = 0;
        for (const auto& line : Log::recent()) {
            n += line.rfind("ads: " + format + " request", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    SimulatedAdStage* stage_ = nullptr;  // made by addAdController unless a test made its own
};

}  // namespace fw::test
