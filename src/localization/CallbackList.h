#pragma once

// An ordered list of parameterless callbacks, each removable by the handle
// add() returned. It starts with one do-nothing callback so it is never empty.
// Invoking is safe while callbacks add or remove entries: the callbacks present
// when invoke() began run in subscription order, skipping any removed since.

#include <cstdint>
#include <functional>
#include <map>

namespace fw {

class CallbackList {
public:
    using Callback = std::function<void()>;
    using Handle = std::uint64_t;  // 0 is never issued

    CallbackList();

    Handle add(Callback callback);
    // False when the handle is not (or no longer) in this list.
    bool remove(Handle handle);
    void invoke();
    std::size_t size() const { return callbacks_.size(); }

private:
    // Handles only grow, so the map's order is the subscription order. They are
    // unique across all lists: a handle kept from an unloaded list never
    // removes someone else's callback from a newer one.
    static Handle nextHandle_;
    std::map<Handle, Callback> callbacks_;
};

}  // namespace fw
