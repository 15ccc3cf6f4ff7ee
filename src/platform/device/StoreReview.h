#pragma once

// The store's review prompt, which this machine's platforms do not offer: a
// small service of our own. The desktop has no prompt of its own, and a browser
// opening by itself four seconds after the door opens is no prompt a player
// expects: the window build installs one that says so, and the clear screen's
// review button opens the store page when the player asks. Headless runs and
// tests keep the recording one, which only counts what was asked.

#include <memory>
#include <string>

namespace fw {

class StoreReview {
public:
    virtual ~StoreReview() = default;
    // Whether a review can be asked for from inside the game.
    virtual bool available() const = 0;
    // Asks for a review of the game whose store page this is.
    virtual void request(const std::string& storePageUrl) = 0;

    // The installed service; the recording one when none is.
    static StoreReview& current();
    // nullptr puts the recording one back.
    static void install(std::unique_ptr<StoreReview> review);
};

// Headless: nothing is shown; each request is counted and logged.
class RecordedStoreReview : public StoreReview {
public:
    bool available() const override { return true; }
    void request(const std::string& storePageUrl) override;
    int requests() const { return requests_; }
    const std::string& lastPage() const { return lastPage_; }

private:
    int requests_ = 0;
    std::string lastPage_;
};

// Desktop: no in-game review prompt.
class NoStoreReview : public StoreReview {
public:
    bool available() const override { return false; }
    void request(const std::string& storePageUrl) override;
};

}  // namespace fw
