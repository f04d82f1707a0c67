// A list of callbacks with subscriptions that release themselves: a Subscription removes
// its callback when it is destroyed or reset (keep it as a member of the listener).
// Callbacks added or removed while the list is being called take effect on the next call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace cs {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> release) : release_(std::move(release)) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& o) noexcept : release_(std::move(o.release_)) {
        o.release_ = nullptr;
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            release_ = std::move(o.release_);
            o.release_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    void Reset() {
        if (release_) release_();
        release_ = nullptr;
    }
    bool Active() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    [[nodiscard]] Subscription Add(Fn fn) {
        int id = nextId_++;
        (*fns_)[id] = std::move(fn);
        std::weak_ptr<std::map<int, Fn>> weak = fns_;
        return Subscription([weak, id] {
            if (auto m = weak.lock()) m->erase(id);
        });
    }
    void Call(Args... args) const {
        std::vector<Fn> copy;
        for (auto& [id, f] : *fns_) copy.push_back(f);
        for (auto& f : copy) f(args...);
    }
    size_t Count() const { return fns_->size(); }
    void Clear() { fns_->clear(); }

private:
    std::shared_ptr<std::map<int, Fn>> fns_ = std::make_shared<std::map<int, Fn>>();
    int nextId_ = 1;
};

}  // namespace cs
