#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace fw {

SharedLibrary::SharedLibrary(std::string soname, std::string topic, std::string withoutIt)
    : soname_(std::move(soname)), topic_(std::move(topic)), withoutIt_(std::move(withoutIt)) {
    handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        openError_ = why != nullptr ? why : soname_ + " cannot be opened";
    }
}

SharedLibrary::Address SharedLibrary::function(const char* name) {
    void* address = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
    if (address == nullptr && handle_ != nullptr) missing_.emplace_back(name);
    return {address};
}

bool SharedLibrary::complete() {
    const bool ok = opened() && missing_.empty();
    if (!ok && !reported_) {
        reported_ = true;
        Log::write(topic_ + ": " + error() + "; " + withoutIt_);
    }
    return ok;
}

std::string SharedLibrary::error() const {
    if (!opened()) return openError_;
    if (missing_.empty()) return {};
    std::string lacks = soname_ + " lacks";
    for (std::size_t i = 0; i < missing_.size(); ++i) lacks += (i == 0 ? " " : ", ") + missing_[i];
    return lacks;
}

}  // namespace fw
