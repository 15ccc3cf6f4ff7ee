/*
 * Holds four alternative images of the same board, of which awake leaves at most one visible; with
 * neither piece placed and SHIKAKE9 off, none shows.
 */
#pragma once

// The ball board from a distance: shows how far the puzzle has come.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen330 : public Component {
public:
    static constexpr const char* kTypeName = "Screen330";
    static void describe(TypeBuilder<Screen330>& t) {
        t.field("m_Parts1ImageObj", &Screen330::m_Parts1ImageObj)
            .field("m_Parts2ImageObj", &Screen330::m_Parts2ImageObj)
            .field("m_Parts1and2ImageObj", &Screen330::m_Parts1and2ImageObj)
            .field("m_KanseiImageObj", &Screen330::m_KanseiImageObj);
    }

    // Shown when only TAMA_PUZZLE1 has been placed.
    GameObject* m_Parts1ImageObj = nullptr;
    GameObject* m_Parts2ImageObj = nullptr;
    // A separate picture for both pieces, used instead of showing the two single ones together.
    GameObject* m_Parts1and2ImageObj = nullptr;
    GameObject* m_KanseiImageObj = nullptr;

protected:
    void awake() override;
};

}  // namespace fw
