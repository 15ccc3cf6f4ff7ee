#include "screens/BalanceTexture.h"

#include "platform/ui/RawImage.h"
#include "screens/Progress.h"

namespace fw {

void BalanceTexture::show(RawImage* image, const std::string& noCoin, const std::string& oneCoin,
                          const std::string& twoCoins, const std::string& threeCoins) {
    if (image == nullptr) return;
    const std::string* names[] = {&noCoin, &oneCoin, &twoCoins, &threeCoins};
    const std::string& name = *names[Progress::balancePicture()];
    // A name left empty leaves the picture empty.
    image->texture = name.empty() ? std::string() : "screens/" + name;
}

}  // namespace fw
