#pragma once

// Base of the components that show something per language: on waking it
// follows LocalizationData's redraws and draws once; on destruction it stops.
// Without a localisation asset it stays as it is (the asset logged why).

#include "localization/CallbackList.h"
#include "localization/LocalizerInterface.h"
#include "platform/scene/Component.h"

namespace fw {

class UILocalizer : public Component, public LocalizerInterface {
public:
    ~UILocalizer() override;

    void UpdateUI() override {}

protected:
    void awake() override;
    void onDestroy() override;

private:
    void unsubscribe();

    CallbackList::Handle subscription_ = 0;
};

}  // namespace fw
