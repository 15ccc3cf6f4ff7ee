#pragma once

// The pages with a looping demonstration: a pointing hand moves over a small
// scene step by step and the scene reacts. The sequence is built once; showing
// the page puts the scene in its starting pose and plays from the beginning,
// hiding it pauses. It loops endlessly, so it never keeps a script waiting
// for the screen to come to rest.

#include <functional>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/tween/TweenHandle.h"
#include "ui/HowToPlayPage.h"

namespace fw {

class HowToPlayDemoPage : public HowToPlayPage {
public:
    GameObject* m_TapImageObj = nullptr;  // the pointing hand
    TweenHandle sequence;

    // Puts the demonstration in its starting pose.
    virtual void AnimationInitProc() = 0;

protected:
    struct Step {
        float wait;  // before the move
        Vec3 target;
        float duration;
        std::function<void()> then;
        bool xOnly = false;  // the hand keeps its height
    };
    virtual std::vector<Step> steps() = 0;

    template <class T>
    static void describeDemo(TypeBuilder<T>& t) {
        describePage(t);
        t.field("m_TapImageObj", &HowToPlayDemoPage::m_TapImageObj);
    }

    static void show(GameObject* object, bool shown);
    void place(Vec3 position);

    void awake() override;
    void shown() override;
    void hidden() override;

private:
    void build();
};

}  // namespace fw
