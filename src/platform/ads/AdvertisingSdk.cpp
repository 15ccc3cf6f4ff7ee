/*
 * Selects the SDK in use through one unowned pointer, so an installed SDK must outlive its use
 * here.
 */
#include "platform/ads/AdvertisingSdk.h"

#include "platform/ads/SimulatedAdNetwork.h"

namespace fw {
namespace {
AdvertisingSdk* installed = nullptr;
}

AdvertisingSdk& AdvertisingSdk::current() {
    return installed != nullptr ? *installed : SimulatedAdNetwork::instance();
}

void AdvertisingSdk::install(AdvertisingSdk* sdk) {
    installed = sdk;
}

}  // namespace fw
