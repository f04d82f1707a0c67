// Inside the tween library: the tween that moves a position through waypoints (straight or
// Catmull-Rom) at an even speed, through an accessor of Vec3 (Get() and Set(Vec3)). It ends
// exactly on the last waypoint; an accessor must stay valid for as long as the tween lives.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/CatmullRom.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"
#include "platform/tween/TweenCore.h"

namespace cs::tween_detail {

// Moves through waypoints from the position it starts at, at an even speed along the way.
template <class Access>
class PathTween : public TweenCore {
public:
    static constexpr int kSamplesPerCurve = 16;  // arc-length table entries per curved segment

    PathTween(Access access, std::vector<Vec3> waypoints, PathType type)
        : access_(std::move(access)), waypoints_(std::move(waypoints)), type_(type) {}

protected:
    void Startup() override {
        Vec3 from = access_.Get();
        points_.clear();
        points_.push_back(from);
        for (Vec3 w : waypoints_) points_.push_back(relative ? from + w : w);
        BuildTable();
    }
    void Render(int loop, double time) override {
        double p = Progress(loop, time);
        if (p >= 1.0) return access_.Set(points_.back());
        if (p <= 0.0) return access_.Set(points_.front());
        access_.Set(At(Clamp01(Evaluate(ease, static_cast<float>(p)))));
    }

private:
    struct Sample {
        float length;  // from the start of the path
        int segment;
        float u;  // 0..1 along the segment
    };

    Vec3 Point(int seg, float u) const {
        const Vec3& p1 = points_[seg];
        const Vec3& p2 = points_[seg + 1];
        if (type_ == PathType::Linear) return Lerp(p1, p2, u);
        return CatmullRomPoint(points_, seg, u);
    }

    void BuildTable() {
        table_.clear();
        table_.push_back({0, 0, 0});
        int samples = type_ == PathType::Linear ? 1 : kSamplesPerCurve;
        float length = 0;
        for (int s = 0; s + 1 < static_cast<int>(points_.size()); ++s) {
            Vec3 prev = Point(s, 0);
            for (int k = 1; k <= samples; ++k) {
                float u = static_cast<float>(k) / samples;
                Vec3 q = Point(s, u);
                length += Distance(prev, q);
                table_.push_back({length, s, u});
                prev = q;
            }
        }
    }

    Vec3 At(float e) const {
        if (table_.size() < 2 || table_.back().length <= 0) return points_.back();
        float want = e * table_.back().length;
        size_t hi = 1;
        size_t lo = 1, top = table_.size() - 1;
        while (lo < top) {  // first sample at or past `want`
            size_t mid = (lo + top) / 2;
            if (table_[mid].length < want)
                lo = mid + 1;
            else
                top = mid;
        }
        hi = lo;
        const Sample& a = table_[hi - 1];
        const Sample& b = table_[hi];
        float span = b.length - a.length;
        float f = span > 0 ? (want - a.length) / span : 1.0f;
        float ua = a.segment == b.segment ? a.u : 0.0f;
        return Point(b.segment, Lerp(ua, b.u, Clamp01(f)));
    }

    Access access_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    std::vector<Vec3> points_;
    std::vector<Sample> table_;
};

}  // namespace cs::tween_detail
