/*
 * Moves the game state on to a tester's checkpoint, one table row at a time. apply finds row k
 * through step, switches its hints and events on, runs its item operations in order and sets the
 * coin counts the row gives. A row holds only the change from the row before, so reaching
 * checkpoint n from a new game takes apply(1) to apply(n) in order. Only the coin counts are
 * written to the store here; the arrays and the bar change in memory.
 */
#include "state/SkipCheckpoints.h"

#include <algorithm>
#include <array>

#include "platform/device/Platform.h"
#include "platform/store/PreferenceStore.h"
#include "state/ApplicationController.h"

namespace fw {

namespace {

using App = ApplicationController;
using Op = SkipItemOp;
using K = SkipItemOp::Kind;
namespace I = Const::Item;
namespace E = Const::Event;
namespace H = Const::Hint;

Op get(int item) {
    return {K::Get, item};
}
Op use(int item) {
    return {K::Use, item};
}
Op put(int item) {
    return {K::Put, item};
}
// Mark sets an item held without giving it a slot: COIN1 to COIN3 are tracked one by one, while
// the bar holds the single COIN stack.
Op mark(int item) {
    return {K::Mark, item};
}

// The labels name what the tester plays next from that checkpoint.
const std::array<SkipStep, SkipCheckpoints::kDefinedCount>& steps() {
    // Row order is label, hints, events, item operations and two coin counts. An empty count
    // leaves the current one as it is, whereas 0 sets it to none.
    static const std::array<SkipStep, SkipCheckpoints::kDefinedCount> kSteps = {{
        {"ダーツハート\nの取得", {H::SHIKAKE1}, {}, {get(I::DARTS_SPADE), get(I::MEMO1)}, 0, 0},
        {"クッション\n図形入力", {}, {}, {get(I::DARTS_HEART)}, {}, {}},
        {"引き出し\nカギで解錠", {H::SHIKAKE2}, {E::SHIKAKE2}, {get(I::KEY1)}, {}, {}},
        {"箱仕掛け\n数字3桁", {}, {E::UNLOCK_KEY1}, {use(I::KEY1)}, {}, {}},
        {"隠し部屋\n椅子回転",
         {H::SHIKAKE6},
         {E::SHIKAKE6},
         {get(I::DARTS_DIA), use(I::MEMO1)},
         {},
         {}},
        {"箱ダイヤル\n回し", {H::SHIKAKE3}, {E::SHIKAKE3}, {}, {}, {}},
        {"ダーツボード\n箱ボタン押し",
         {H::SHIKAKE4},
         {E::SHIKAKE4},
         {get(I::DARTS_CLOVER)},
         {},
         {}},
        {"ダーツを\n投げる", {}, {E::SHIKAKE1}, {}, {}, {}},
        {"引き出し\n数字4桁",
         {H::SHIKAKE7},
         {E::THROW_DARTS},
         {mark(I::COIN1), get(I::COIN), use(I::DARTS_SPADE), use(I::DARTS_HEART), use(I::DARTS_DIA),
          use(I::DARTS_CLOVER)},
         1,
         {}},
        {"絵の下\nボタン押し", {}, {E::SHIKAKE7}, {get(I::TAMA_PUZZLE1)}, {}, {}},
        {"玉パズル\nパーツ設置", {H::SHIKAKE8}, {E::SHIKAKE8}, {get(I::TAMA_PUZZLE2)}, {}, {}},
        {"玉パズル", {}, {}, {use(I::TAMA_PUZZLE1), use(I::TAMA_PUZZLE2)}, {}, {}},
        {"箱\n数字6桁", {}, {E::BALL_NEJI, E::SHIKAKE9}, {mark(I::COIN2)}, 2, {}},
        {"天秤に\nコイン", {H::SHIKAKE5}, {E::SHIKAKE5}, {mark(I::COIN3)}, 3, {}},
        {"最後のカギ\n使う", {}, {}, {get(I::LAST_KEY), put(I::COIN)}, 0, 3},
        {"最後の\n仕掛け", {}, {E::DOOR}, {use(I::LAST_KEY)}, {}, {}},
        {"全クリア", {H::TOKEI, H::SHIKAKE10}, {E::SHIKAKE10}, {}, {}, {}},
    }};
    return kSteps;
}

// The first slot holding the item becomes empty; the others stay where they are.
void clearSlotOf(int itemNo) {
    auto& bar = App::itemTBL;
    const auto at = std::find(bar.begin(), bar.end(), itemNo);
    // An item that is not in the bar, such as one that found it full, changes nothing.
    if (at != bar.end()) *at = Const::EMPTY_SLOT;
}

bool validItem(int itemNo) {
    // Bounds the index into itemInfo, not the known ids: 14 to 19 pass as well.
    return itemNo >= 0 && itemNo < Const::STATE_COUNT;
}

}  // namespace

const SkipStep& SkipCheckpoints::step(int k) {
    // Numbers outside the table share one empty row, so apply does nothing for them and label
    // returns an empty string. Checkpoint 9 is element 8.
    static const SkipStep kNothing{"", {}, {}, {}, {}, {}};
    if (k < 1 || k > kDefinedCount) return kNothing;
    return steps()[static_cast<std::size_t>(k - 1)];
}

std::string SkipCheckpoints::label(int n) {
    return step(n).label;
}

void SkipCheckpoints::apply(int k) {
    const SkipStep& s = step(k);
    // Hints, events and Mark use the table's ids directly as indexes, so each must be below
    // STATE_COUNT.
    for (int hint : s.hints) App::hintInfo[hint] = Const::HintInfo::ON;
    for (int event : s.events) App::eventInfo[event] = Const::EventInfo::ON;
    for (const Op& op : s.items) {
        switch (op.kind) {
            case K::Get:
                GetStateItem(op.item);
                break;
            case K::Use:
                DeleteItemState(op.item);
                break;
            case K::Put:
                PutItemState(op.item);
                break;
            case K::Mark:
                App::itemInfo[op.item] = Const::ItemInfo::GET_ITEM;
                break;
        }
    }
    if (!s.itemCoinCount && !s.tenbinCoinCount) return;
    auto& prefs = Platform::prefs();
    if (s.itemCoinCount) {
        App::itemCoinCount = *s.itemCoinCount;
        prefs.setInt(Const::PrefsKey::ItemCoinCount, App::itemCoinCount);
    }
    if (s.tenbinCoinCount) {
        App::tenbinCoinCount = *s.tenbinCoinCount;
        prefs.setInt(Const::PrefsKey::TenbinCoinCount, App::tenbinCoinCount);
    }
    prefs.flush();
}

void SkipCheckpoints::GetStateItem(int itemNo) {
    if (!validItem(itemNo)) return;
    App::itemInfo[itemNo] = Const::ItemInfo::GET_ITEM;
    // From 1, 99, 4, 2, 99, 99 a Get of 3 gives 1, 4, 2, 3, 99, 99: the gap closes before the item
    // goes in behind the rest.
    auto& bar = App::itemTBL;
    // Compact: the held items keep their order at the front.
    const auto end = std::stable_partition(bar.begin(), bar.end(),
                                           [](int slot) { return slot != Const::EMPTY_SLOT; });
    // A full bar keeps the item marked held but nowhere to be seen.
    if (end != bar.end()) *end = itemNo;
}

// The emptied slot stays as a gap until the next Get closes it.
void SkipCheckpoints::DeleteItemState(int itemNo) {
    if (!validItem(itemNo)) return;
    App::itemInfo[itemNo] = Const::ItemInfo::DELETE_ITEM;
    clearSlotOf(itemNo);
}

// Differs from DeleteItemState only in the state left behind: PUT_ITEM instead of DELETE_ITEM.
void SkipCheckpoints::PutItemState(int itemNo) {
    if (!validItem(itemNo)) return;
    App::itemInfo[itemNo] = Const::ItemInfo::PUT_ITEM;
    clearSlotOf(itemNo);
}

}  // namespace fw
