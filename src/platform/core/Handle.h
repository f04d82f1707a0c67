// Checked references to things that may be destroyed (scene objects, components).
// An owner keeps a LifeToken; a Handle<T> reads as null once the token is gone.
#pragma once

#include <memory>

namespace cs {

class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    ~LifeToken() { *alive_ = false; }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    void Kill() { *alive_ = false; }
    std::weak_ptr<bool> Watch() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) alive_ = p->Life().Watch();
    }
    T* Get() const {
        auto a = alive_.lock();
        return (a && *a) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace cs
