#pragma once

// An advertising network that lives inside the game: loads take a moment of
// game time and succeed or fail as told, a shown interstitial waits for its
// close tap, a rewarded video counts down and grants its reward at the end.
// No traffic leaves the machine. SimulatedAdStage draws what it shows.
//
// How it behaves (fill, how the next video ends) belongs to the outside world,
// so it survives the game's own restarts; what is loaded or showing does not.

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdvertisingSdk.h"

namespace fw {

class SimulatedAdNetwork : public AdvertisingSdk {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr float kVideoSeconds = 20.0f;
    // A scripted early close comes this long after the video starts.
    static constexpr float kEarlyCloseSeconds = 2.0f;

    enum class NextVideo {
        Player,     // plays until the player taps close (a reward once it has run out)
        Finish,     // plays to its end, grants the reward, closes
        Close,      // the player closes it early: no reward
        FailToShow  // the network cannot show it
    };

    static SimulatedAdNetwork& instance();

    // Behaviour.
    void setFill(bool fill) { fill_ = fill; }
    bool fill() const { return fill_; }
    void setNextVideo(NextVideo next) { nextVideo_ = next; }
    // Back to the defaults (tests): fill, next video played by the player.
    void resetBehaviour();

    // Advances loads and the playing video by dt seconds of game time.
    void advance(float dt);

    // Called whenever what the network shows changes, so that a stage can draw
    // (and block taps) at once rather than a frame later. One owner at a time.
    void setChangeListener(const void* owner, std::function<void()> listener);
    void clearChangeListener(const void* owner);

    // What the screen shows now.
    bool bannerShown() const;
    bool secondBannerShown(Vec2& position, Vec2& size) const;
    bool interstitialShown() const;
    bool videoShown() const;
    float videoSecondsLeft() const;
    bool videoRewardEarned() const;
    int liveBanners() const;

    // The player's close tap on the full-screen ad showing; false when none is.
    bool closeTapped();
    // Tests: the playing video reports its reward once more, as a faulty SDK may.
    void reportRewardAgain();

    // AdvertisingSdk.
    void initializeMediation() override;
    void initialize(std::function<void()> done) override;
    std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, BannerSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    RewardedVideoAd& rewardedVideo() override;
    std::unique_ptr<SecondNetworkBanner> createSecondBanner(const std::string& spotId,
                                                            Vec2 position, Vec2 size) override;
    void endProcess() override;

    // One loadable ad of any format.
    struct Slot {
        enum class State { Idle, Loading, Loaded, Failed, Showing, Spent };
        State state = State::Idle;
        float timer = 0.0f;
        std::string adUnitId;
        bool rewarded = false;
        NextVideo ending = NextVideo::Player;
    };
    class SimBanner;
    class SimInterstitial;
    class SimVideo;
    class SimSecondBanner;

private:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;
    void load(Slot& slot, const char* format, const std::string& adUnitId,
              const AdRequest& request);
    // Whether a load ran out its time this frame; the slot is then Loaded or Failed.
    bool finishLoad(Slot& slot, float dt) const;
    void closeVideo();
    void changed();

    bool fill_ = true;
    NextVideo nextVideo_ = NextVideo::Player;
    std::vector<SimBanner*> banners_;
    std::vector<SimInterstitial*> interstitials_;
    std::vector<SimSecondBanner*> secondBanners_;
    std::unique_ptr<SimVideo> video_;
    const void* listenerOwner_ = nullptr;
    std::function<void()> listener_;
};

}  // namespace fw
