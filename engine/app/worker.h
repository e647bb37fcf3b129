#pragma once
// Work on a thread of its own, for loading ahead. SDL keeps per-thread state
// (the text of its last error) that it frees only for threads it made itself,
// so every worker hands that back before it ends.
#include <SDL_thread.h>

#include <future>
#include <utility>

namespace engine {

template <class Work>
auto RunOnWorker(Work work) {
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        struct ThreadEnd {
            ~ThreadEnd() { SDL_TLSCleanup(); }
        } end;
        return work();
    });
}

}  // namespace engine
