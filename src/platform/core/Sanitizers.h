#pragma once

// Whether this build runs under AddressSanitizer or ThreadSanitizer: such a
// build frees everything before it ends, so the leak checker sees the whole run.

namespace fw {

constexpr bool builtWithSanitizers() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

}  // namespace fw
