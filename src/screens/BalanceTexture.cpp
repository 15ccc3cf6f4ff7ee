#include "screens/BalanceTexture.h"

#include "platform/ui/RawImage.h"
#include "screens/Progress.h"

namespace fw {

void BalanceTexture::show(RawImage* image, const std::string& noCoin, const std::string& oneCoin,
                          const std::string& twoCoins, const std::string& threeCoins) {
    if (image == nullptr) return;
    const std::string* names[] = {&noCoin, &oneCoin, &twoCoins, &threeCoins};
    const std::string& name = *names[Progress::balancePicture()];
    // A bare name ("140") is a screen picture; a name with a folder is taken as it is.
    // An empty name leaves the picture empty.
    if (name.empty() || name.find('/') != std::string::npos) {
        image->texture = name;
    } else {
        image->texture = "screens/" + name;
    }
}

}  // namespace fw
