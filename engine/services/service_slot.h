#pragma once
// Holds the implementation in use for one service: a real SDK when one was
// set, else our stand-in, made on first use.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class ServiceSlot {
public:
    explicit ServiceSlot(std::function<std::unique_ptr<T>()> makeDefault) : makeDefault_(std::move(makeDefault)) {}

    T& Get() {
        if (!impl_) impl_ = makeDefault_();
        return *impl_;
    }
    // Null until something was made or set.
    T* Peek() const { return impl_.get(); }
    // Null goes back to the stand-in on next use.
    void Set(std::unique_ptr<T> impl) { impl_ = std::move(impl); }

private:
    std::function<std::unique_ptr<T>()> makeDefault_;
    std::unique_ptr<T> impl_;
};

}  // namespace engine
