#include <gtest/gtest.h>

#include <string>

#include "localization/CallbackList.h"

namespace fw {
namespace {

TEST(CallbackListTest, CallbacksMayRemoveThemselvesAndOthersWhileRunning) {
    CallbackList list;
    EXPECT_EQ(list.size(), 1u);  // the do-nothing callback
    std::string calls;
    CallbackList::Handle b = 0;
    CallbackList::Handle c = 0;
    list.add([&] { calls += 'a'; });
    b = list.add([&] {
        calls += 'b';
        list.remove(b);                   // itself: its own storage goes while it runs
        list.remove(c);                   // a later one: must not run
        list.add([&] { calls += 'd'; });  // a new one: from the next call on
    });
    c = list.add([&] { calls += 'c'; });

    list.invoke();
    EXPECT_EQ(calls, "ab");
    calls.clear();
    list.invoke();
    EXPECT_EQ(calls, "ad");
    EXPECT_FALSE(list.remove(b));
}

TEST(CallbackListTest, AHandleFromAnotherListRemovesNothing) {
    CallbackList first;
    CallbackList second;
    const CallbackList::Handle h = first.add([] {});
    second.add([] {});
    EXPECT_FALSE(second.remove(h));
    EXPECT_EQ(second.size(), 2u);
}

}  // namespace
}  // namespace fw
