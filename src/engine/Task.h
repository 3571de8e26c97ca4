#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A timed step sequence of the game written as a C++20 coroutine:
//   Task Settle(GameScene* s) { co_await Wait(0.1); s->ApplyGravity(); co_await Wait(0.5); }
// A Task is lazy and move-only; it owns its coroutine frame. It runs when it is started on a
// scene object (GameObject::StartTask), which then owns it: destroying or deactivating the object
// stops it. A Task may also co_await another Task, which then runs as part of it.
class [[nodiscard]] Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        FinalAwaiter() {}
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a task runs it inside the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() noexcept {}

  private:
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Handle of a started task: lets its starter stop it (the countdown). Cheap to copy; stopping a
// task that has ended does nothing.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(uint64_t id) : id_(id) {}
    void Stop();
    bool Running() const;
    bool Valid() const { return id_ != 0; }
    uint64_t Id() const { return id_; }

  private:
    uint64_t id_ = 0;
};

// Resumes after `seconds` of game time (at the first frame at or after that time).
struct Wait {
    explicit Wait(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
    double seconds_;
};

// Resumes in the next frame.
struct NextFrame {
    NextFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> pred) : pred_(std::move(pred)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
    std::function<bool()> pred_;
};

}  // namespace engine
