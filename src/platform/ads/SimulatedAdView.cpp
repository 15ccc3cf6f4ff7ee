/*
 * Polls the simulated network each frame to redraw one advertisement's countdown and reward text,
 * and hands taps on the close button back to it.
 */
#include "platform/ads/SimulatedAdView.h"

#include <cmath>
#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/scene/GameObject.h"
#include "platform/text/PackageText.h"
#include "platform/ui/Text.h"

namespace fw {

void SimulatedAdView::OnCloseButton() {
    SimulatedAdNetwork::instance().closeTapped();
}

void SimulatedAdView::update(float) {
    const SimulatedAdNetwork& network = SimulatedAdNetwork::instance();
    if (m_CountdownTextObj != nullptr) {
        if (auto* text = m_CountdownTextObj->getComponent<Text>()) {
            // Rounded up: 4.2 seconds left shows 5 and 0.3 shows 1, so the tick waits for zero.
            const int left = static_cast<int>(std::ceil(network.videoSecondsLeft()));
            const std::string shown = left > 0 ? std::to_string(left) : "\xE2\x9C\x93";  // a tick
            if (text->text != shown) text->text = shown;
        }
    }
    // The latch makes the key swap and refresh happen once per view.
    if (!earnedShown_ && network.videoRewardEarned() && m_RewardTextObj != nullptr) {
        earnedShown_ = true;
        if (auto* label = m_RewardTextObj->getComponent<PackageText>()) {
            label->key = m_RewardEarnedKey;
            label->refresh();
        }
    }
}

}  // namespace fw
