#include "localization/CallbackList.h"

#include <vector>

namespace fw {

CallbackList::Handle CallbackList::nextHandle_ = 1;

CallbackList::CallbackList() {
    add([] {});
}

CallbackList::Handle CallbackList::add(Callback callback) {
    const Handle handle = nextHandle_++;
    callbacks_.emplace(handle, std::move(callback));
    return handle;
}

bool CallbackList::remove(Handle handle) {
    return callbacks_.erase(handle) > 0;
}

void CallbackList::invoke() {
    std::vector<Handle> pending;
    pending.reserve(callbacks_.size());
    for (const auto& entry : callbacks_) pending.push_back(entry.first);
    for (const Handle handle : pending) {
        const auto it = callbacks_.find(handle);
        if (it == callbacks_.end()) continue;  // removed by an earlier callback
        // A copy: the callback may remove itself, destroying the stored one.
        const Callback callback = it->second;
        callback();
    }
}

}  // namespace fw
