// Inside the tween library: the timeline of a sequence. It holds its child tweens and
// callbacks by start time and moves them when it moves, forward or (yoyo) backward; a child
// belongs to one sequence and is moved by nothing else. Game code holds cs::Sequence handles.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace cs::tween_detail {

class SequenceCore : public TweenCore {
public:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        int order = 0;
        bool fired = false;
    };

    bool IsSequence() const override { return true; }
    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> fn);
    void Shift(double seconds);  // moves every entry later
    double lastStart = 0;

    void Rewind() override;
    int KillNested(const void* key, bool complete) override;
    void ForEachNested(const std::function<void(TweenCore&)>& fn) override;

protected:
    void Startup() override;
    void Render(int loop, double time) override;
    void OnLoopBoundary(int nextLoop) override;

private:
    void MoveTo(double time);
    std::vector<Entry> entries_;
    double time_ = 0;  // where the children were last put
    int nextOrder_ = 0;
};

}  // namespace cs::tween_detail
