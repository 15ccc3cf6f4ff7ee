#pragma once

// A shared library opened by name at run time, for the large ones that only some
// runs need: nothing of them is mapped until the first use. The library stays
// open for the rest of the process (their threads and exit hooks may outlive
// any one user).
//
// Not for several threads at once: hold it in a function-local static (with the
// functions taken from it), whose first use C++ makes thread-safe.

#include <string>
#include <vector>

namespace fw {

class SharedLibrary {
public:
    // A function's address; converts to the function pointer type of its declaration
    // (`decltype(&Mix_OpenAudio) open = library.function("Mix_OpenAudio")`), null when absent.
    struct Address {
        void* address = nullptr;
        template <class F>
        operator F() const {
            return reinterpret_cast<F>(address);
        }
    };

    // `topic` begins the log line ("audio"); `withoutIt` says what the game does without it.
    SharedLibrary(std::string soname, std::string topic, std::string withoutIt);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool opened() const { return handle_ != nullptr; }
    Address function(const char* name);
    // Opened with every function asked for; otherwise one log line (the first time) says
    // what is missing.
    bool complete();
    // Why the library cannot be used: the loader's message, or the functions it lacks.
    std::string error() const;

private:
    std::string soname_;
    std::string topic_;
    std::string withoutIt_;
    std::string openError_;
    std::vector<std::string> missing_;
    void* handle_ = nullptr;
    bool reported_ = false;
};

}  // namespace fw
