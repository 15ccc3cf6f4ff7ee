#pragma once

// A combination lock of digit buttons: each tap advances one digit (9 wraps to
// 0) and the lock opens on the tap that makes every digit show the combination,
// once the player has seen the clue. The digits live in a puzzle-state string
// between visits. Each screen of the family gives its row of settings.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class GameObject;

struct SequenceEntryRow {
    std::string_view wallTag;
    std::string* puzzleState;      // one of the application state's strings
    std::string_view combination;  // one character per digit button
    int eventId;
    int clueFlag;
    int usedItem;  // used up on solving; -1 for none
    int backUnsolved;
    int backSolved;
};

class SequenceEntryScreen : public Component {
public:
    GameObject* m_LockImageObj = nullptr;
    std::vector<int> m_ButtonNo;

    void ButtonProc(int _buttonNo);
    int CountUpButtonNo(int _buttonNo) const;
    void CheckNo();

protected:
    explicit SequenceEntryScreen(const SequenceEntryRow& row) : row_(row) {}

    void awake() override;
    void onDestroy() override;
    void BackProc();
    virtual void DrawDigit(int index) = 0;

private:
    int digitCount() const { return static_cast<int>(row_.combination.size()); }
    bool solved() const;

    const SequenceEntryRow& row_;
};

}  // namespace fw
