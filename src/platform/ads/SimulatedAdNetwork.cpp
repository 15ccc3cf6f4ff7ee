/*
 * Simulates ads as slots that move from Loading to Loaded or Failed, and for full-screen ads on to
 * Showing and Spent. Time passes only in advance(), which finishes loads and plays the video;
 * show() and the close tap change state at once. Banners and interstitials belong to the caller
 * but register a raw pointer here for as long as they live, so the network must outlive them. When
 * an ad appears or closes, the change listener runs before the game's own callback, so the screen
 * is already up to date when the game reacts.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace fw {

using State = SimulatedAdNetwork::Slot::State;

namespace {

// Calls a callback through a copy: the callback may replace itself.
template <class F, class... A>
void fire(const F& callback, A&&... args) {
    if (!callback) return;
    // The copy also keeps the running closure alive when the callback destroys the ad that holds
    // it.
    F copy = callback;
    copy(std::forward<A>(args)...);
}

template <class T>
void forget(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// Has no show step: a banner counts as on screen from the moment its slot is Loaded until it is
// reloaded or destroyed.
class SimulatedAdNetwork::SimBanner : public BannerView {
public:
    SimBanner(SimulatedAdNetwork& network, std::string adUnitId) : network_(network) {
        slot.adUnitId = std::move(adUnitId);
        network_.banners_.push_back(this);
    }
    ~SimBanner() override { forget(network_.banners_, this); }
    void loadAd(const AdRequest& request) override {
        network_.load(slot, "banner", slot.adUnitId, request);
    }
    Slot slot;

private:
    SimulatedAdNetwork& network_;
};

class SimulatedAdNetwork::SimInterstitial : public InterstitialAd {
public:
    SimInterstitial(SimulatedAdNetwork& network, std::string adUnitId) : network_(network) {
        slot.adUnitId = std::move(adUnitId);
        network_.interstitials_.push_back(this);
    }
    ~SimInterstitial() override { forget(network_.interstitials_, this); }
    void loadAd(const AdRequest& request) override {
        network_.load(slot, "interstitial", slot.adUnitId, request);
    }
    bool isLoaded() const override { return slot.state == State::Loaded; }
    void show() override {
        // A second call finds the slot Showing or Spent and does nothing, so one load gives one
        // showing.
        if (slot.state != State::Loaded) return;
        slot.state = State::Showing;
        network_.changed();
    }
    Slot slot;

private:
    SimulatedAdNetwork& network_;
};

class SimulatedAdNetwork::SimVideo : public RewardedVideoAd {
public:
    explicit SimVideo(SimulatedAdNetwork& network) : network_(network) {}
    void loadAd(const AdRequest& request, const std::string& adUnitId) override {
        if (slot.state == State::Showing) return;  // one video at a time
        network_.load(slot, "rewarded video", adUnitId, request);
    }
    bool isLoaded() const override { return slot.state == State::Loaded; }
    void show() override {
        if (slot.state != State::Loaded) return;
        // The scripted ending is moved into the slot and the default restored, so it applies to
        // one video. This comes before any callback, which may already choose the ending of the
        // next one.
        slot.ending = network_.nextVideo_;
        network_.nextVideo_ = NextVideo::Player;
        if (slot.ending == NextVideo::FailToShow) {
            // Spent is set before the callback so that the game can request a new video from
            // inside it. Nothing appeared on screen, so the listener is not told.
            slot.state = State::Spent;
            fire(onAdFailedToShow, std::string("the video could not be shown"));
            return;
        }
        slot.state = State::Showing;
        // The timer still holds the load time, at least 1 second here, which would otherwise count
        // as time watched.
        slot.timer = 0.0f;
        slot.rewarded = false;
        network_.changed();
        fire(onAdStarted);
    }
    Slot slot;

private:
    SimulatedAdNetwork& network_;
};

// Starts hidden and has no slot, since it never goes through load(). Pausing only sets a flag and
// does not affect whether it is shown.
class SimulatedAdNetwork::SimSecondBanner : public SecondNetworkBanner {
public:
    SimSecondBanner(SimulatedAdNetwork& network, Vec2 position, Vec2 size)
        : position(position), size(size), network_(network) {
        network_.secondBanners_.push_back(this);
    }
    ~SimSecondBanner() override { forget(network_.secondBanners_, this); }
    void show() override {
        shown = true;
        network_.changed();
    }
    void hide() override {
        shown = false;
        network_.changed();
    }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    Vec2 position;
    Vec2 size;
    bool shown = false;
    bool paused = false;

private:
    SimulatedAdNetwork& network_;
};

SimulatedAdNetwork::SimulatedAdNetwork() : video_(std::make_unique<SimVideo>(*this)) {}
// Defined here because destroying video_ needs the complete SimVideo type.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

SimulatedAdNetwork& SimulatedAdNetwork::instance() {
    static SimulatedAdNetwork network;
    return network;
}

void SimulatedAdNetwork::resetBehaviour() {
    fill_ = true;
    nextVideo_ = NextVideo::Player;
}

void SimulatedAdNetwork::initializeMediation() {
    Log::write("ads: mediation initialised");
}

void SimulatedAdNetwork::initialize(std::function<void()> done) {
    Log::write("ads: advertising initialised");
    // Runs before initialize() returns, so the caller must be ready for it by then.
    if (done) done();
}

std::unique_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& adUnitId,
                                                             BannerSize, AdPosition) {
    return std::make_unique<SimBanner>(*this, adUnitId);
}

std::unique_ptr<InterstitialAd> SimulatedAdNetwork::createInterstitial(
    const std::string& adUnitId) {
    return std::make_unique<SimInterstitial>(*this, adUnitId);
}

RewardedVideoAd& SimulatedAdNetwork::rewardedVideo() {
    return *video_;
}

std::unique_ptr<SecondNetworkBanner> SimulatedAdNetwork::createSecondBanner(const std::string&,
                                                                            Vec2 position,
                                                                            Vec2 size) {
    return std::make_unique<SimSecondBanner>(*this, position, size);
}

void SimulatedAdNetwork::endProcess() {
    // The video object is shared and outlives the game's restarts, so callbacks into the old game
    // must be dropped by hand. Banners and interstitials go when their owners destroy them.
    video_->clearCallbacks();
    video_->slot = Slot{};
}

// Restarts the slot whatever its state, so a repeated request discards a loaded ad and waits the
// full time again. Banners and interstitials pass the slot's own id, which makes the assignment
// below a harmless self-assignment.
void SimulatedAdNetwork::load(Slot& slot, const char* format, const std::string& adUnitId,
                              const AdRequest& request) {
    slot.state = State::Loading;
    slot.timer = 0.0f;
    slot.adUnitId = adUnitId;
    Log::write(std::string("ads: ") + format + " request, unit " +
               (adUnitId.empty() ? "(none)" : adUnitId) + ", test device " +
               (request.testDevice.empty() ? "(none)" : request.testDevice));
}

// Returns true once per load, because the state then leaves Loading. With steps of 0.4 s the timer
// reads 0.4, 0.8, 1.2, so the third call ends it. Fill is read at that point, not when the load
// was requested.
bool SimulatedAdNetwork::finishLoad(Slot& slot, float dt) const {
    if (slot.state != State::Loading) return false;
    slot.timer += dt;
    if (slot.timer < kLoadSeconds) return false;
    // An ad unit with no id is never filled, as on a real network.
    slot.state = fill_ && !slot.adUnitId.empty() ? State::Loaded : State::Failed;
    return true;
}

void SimulatedAdNetwork::advance(float dt) {
    // Copies: a callback may create or destroy ads.
    for (SimBanner* banner : std::vector<SimBanner*>(banners_)) {
        // An earlier callback may have destroyed this ad, so the pointer is looked up before it is
        // followed. Ads created during the loop wait for the next call.
        if (std::find(banners_.begin(), banners_.end(), banner) == banners_.end()) continue;
        if (finishLoad(banner->slot, dt) && banner->slot.state == State::Failed) {
            fire(banner->onAdFailedToLoad, std::string("No fill"));
        }
    }
    for (SimInterstitial* ad : std::vector<SimInterstitial*>(interstitials_)) {
        if (std::find(interstitials_.begin(), interstitials_.end(), ad) == interstitials_.end())
            continue;
        if (finishLoad(ad->slot, dt) && ad->slot.state == State::Failed) {
            fire(ad->onAdFailedToLoad, std::string("No fill"));
        }
    }
    Slot& video = video_->slot;
    if (finishLoad(video, dt)) {
        if (video.state == State::Loaded) {
            fire(video_->onAdLoaded);
        } else {
            fire(video_->onAdFailedToLoad, std::string("No fill"));
        }
    }
    // Tested after the load step, not instead of it: if onAdLoaded shows the video at once, this
    // same dt already counts as playing time.
    if (video.state == State::Showing) {
        video.timer += dt;
        // The early close is tested first, so even a single step of 25 s ends such a video without
        // a reward.
        if (video.ending == NextVideo::Close && video.timer >= kEarlyCloseSeconds) {
            closeVideo();
        } else if (video.timer >= kVideoSeconds && !video.rewarded) {
            // Set before the callback so that the reward is granted once, although the timer stays
            // past 20 s while a Player video waits for its close tap.
            video.rewarded = true;
            fire(video_->onAdRewarded);
            // The state is read again because the reward callback may itself have closed the video
            // or ended the process.
            if (video.ending == NextVideo::Finish && video.state == State::Showing) closeVideo();
        }
    }
}

void SimulatedAdNetwork::closeVideo() {
    // Must precede changed(): the listener asks videoShown() and would otherwise keep the video on
    // screen.
    video_->slot.state = State::Spent;
    changed();
    fire(video_->onAdClosed);
}

void SimulatedAdNetwork::setChangeListener(const void* owner, std::function<void()> listener) {
    listenerOwner_ = owner;
    listener_ = std::move(listener);
}

void SimulatedAdNetwork::clearChangeListener(const void* owner) {
    // A former owner that goes away late must not remove the listener of its successor.
    if (listenerOwner_ != owner) return;
    listenerOwner_ = nullptr;
    listener_ = nullptr;
}

void SimulatedAdNetwork::changed() {
    fire(listener_);
}

// One tap closes one ad, the video first. Closing a video before its 20 s are up gives no reward.
bool SimulatedAdNetwork::closeTapped() {
    if (video_->slot.state == State::Showing) {
        closeVideo();
        return true;
    }
    for (SimInterstitial* ad : interstitials_) {
        if (ad->slot.state == State::Showing) {
            ad->slot.state = State::Spent;
            changed();
            fire(ad->onAdClosed);
            // Leaves the loop at once: the callback may have destroyed this ad or created another,
            // which invalidates the iteration.
            return true;
        }
    }
    return false;
}

void SimulatedAdNetwork::reportRewardAgain() {
    // Bypasses the rewarded flag on purpose, so the game's handler sees a repeated reward.
    if (video_->slot.state == State::Showing) fire(video_->onAdRewarded);
}

bool SimulatedAdNetwork::bannerShown() const {
    return std::any_of(banners_.begin(), banners_.end(),
                       [](const SimBanner* b) { return b->slot.state == State::Loaded; });
}

// The first shown banner in creation order wins; position and size are left untouched when the
// result is false.
bool SimulatedAdNetwork::secondBannerShown(Vec2& position, Vec2& size) const {
    // It fills itself, from the same empty network when there is no fill.
    if (!fill_) return false;
    for (const SimSecondBanner* b : secondBanners_) {
        if (b->shown) {
            position = b->position;
            size = b->size;
            return true;
        }
    }
    return false;
}

bool SimulatedAdNetwork::interstitialShown() const {
    return std::any_of(interstitials_.begin(), interstitials_.end(),
                       [](const SimInterstitial* a) { return a->slot.state == State::Showing; });
}

bool SimulatedAdNetwork::videoShown() const {
    return video_->slot.state == State::Showing;
}

float SimulatedAdNetwork::videoSecondsLeft() const {
    // 5 s into a video this gives 15. The clamp holds it at 0 while a finished video waits to be
    // closed. The timer also counts loading, so the value has meaning only while a video shows.
    return std::max(0.0f, kVideoSeconds - video_->slot.timer);
}

bool SimulatedAdNetwork::videoRewardEarned() const {
    // Stays true after the close, until the next video starts or the process ends.
    return video_->slot.rewarded;
}

int SimulatedAdNetwork::liveBanners() const {
    return static_cast<int>(banners_.size());
}

}  // namespace fw
