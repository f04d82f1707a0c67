// Timed routines: C++20 coroutines that wait for seconds, the next frame or the end of
// the frame and resume on the main thread.
//
//   Routine Blink() { while (true) { co_await WaitSeconds{0.5}; Toggle(); } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It belongs to an owner (a behaviour) and
// is destroyed when the owner stops it, stops all its routines, or goes away. A routine
// may stop itself or its owner's other routines; the frame is freed once it is suspended.
// Member-function routines are safe (the owner outlives them); a lambda routine must take
// what it needs as parameters, never as captures.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

namespace cs {

class RoutineRunner;

class Routine {
public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        uint64_t id = 0;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_{};
};

// Identifies a started routine; 0 is "none".
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes after the frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the predicate holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

class RoutineRunner {
public:
    explicit RoutineRunner(std::function<double()> now) : now_(std::move(now)) {}
    ~RoutineRunner();

    RoutineId Start(const void* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    bool IsRunning(RoutineId id) const { return records_.count(id.value) != 0; }
    size_t Count() const { return records_.size(); }
    size_t CountOf(const void* owner) const;

    // Resumes routines waiting for time or for the next frame.
    void RunFrame();
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFrame();
    void Clear();

    // Used by the wait objects.
    void WaitFor(uint64_t id, double seconds);
    void WaitNextFrame(uint64_t id);
    void WaitEndOfFrame(uint64_t id);
    void WaitUntilTrue(uint64_t id, std::function<bool()> predicate);

private:
    struct Record {
        Routine::Handle handle;
        const void* owner;
        bool running = false;
        bool stopped = false;
        std::function<bool()> until;
    };
    struct Timed {
        double due;
        uint64_t seq;
        uint64_t id;
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    void Resume(uint64_t id);
    void Finish(uint64_t id);

    std::function<double()> now_;
    std::unordered_map<uint64_t, Record> records_;
    std::unordered_map<const void*, std::vector<uint64_t>> byOwner_;
    std::vector<Timed> timed_;  // min-heap
    std::vector<uint64_t> nextFrame_, endOfFrame_, until_;
    uint64_t nextId_ = 1, seq_ = 0;
};

}  // namespace cs
