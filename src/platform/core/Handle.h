// Checked references to things that may be destroyed (scene objects, components).
// An owner keeps a LifeToken; a Handle<T> reads as null once the token is gone. Test a handle
// (or call Get) before use: reaching through one whose target is gone is a programming fault
// and asserts.
#pragma once

#include <memory>

#include "platform/base/Assert.h"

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
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Set to a target that is gone since (a never-set handle is not expired): for the error
    // that names what was lost.
    bool Expired() const { return ptr_ && !Get(); }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

private:
    T* Checked() const {
        T* p = Get();
        CS_ASSERT(p, "reached through a handle whose target is gone or was never set");
        return p;
    }
    T* ptr_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace cs
