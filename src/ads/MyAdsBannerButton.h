#pragma once

// The banner for the maker's earlier escape game: a tap opens its store page.

#include <string>

#include "ads/OutsideLinks.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class MyAdsBannerButton : public Component {
public:
    static constexpr const char* kTypeName = "MyAdsBannerButton";
    static void describe(TypeBuilder<MyAdsBannerButton>& t) {
        t.field("m_PageUrl", &MyAdsBannerButton::m_PageUrl)
            .handler<&MyAdsBannerButton::OnMyAdsBannerButton>("OnMyAdsBannerButton");
    }

    std::string m_PageUrl = OutsideLinks::kEarlierGamePage;

    void OnMyAdsBannerButton();
};

}  // namespace fw
