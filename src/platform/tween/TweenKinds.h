// Inside the tween library: the kinds of tween. A value tween reads and writes one value
// through an accessor (a struct with Get() and Set(T)); a jump and a path tween move a
// position. Every kind writes its exact end value when its progress reaches 1.
#pragma once

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"

namespace cs::tween_detail {

inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return Lerp(a, b, t);
}
inline Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

// The signed turn from `from` to `to` the short way round, in (-180, 180] degrees.
inline float ShortTurn(float from, float to) {
    float d = std::remainder(to - from, 360.0f);
    return d <= -180.0f ? d + 360.0f : d;
}

template <class T, class Access>
class ValueTween : public TweenCore {
  public:
    // shortestAngle: T is an angle in degrees that turns the short way to an absolute end.
    ValueTween(Access access, T end, bool shortestAngle = false)
        : access_(std::move(access)), endInput_(end), shortestAngle_(shortestAngle) {}

    bool MakeFrom() override {
        T current = access_.Get();
        start_ = relative ? Add(current, endInput_) : endInput_;
        end_ = current;
        AdjustAngle();
        started = true;
        isFrom = true;
        access_.Set(start_);
        return true;
    }

  protected:
    void Startup() override {
        if (isFrom) return;
        start_ = access_.Get();
        end_ = relative ? Add(start_, endInput_) : endInput_;
        AdjustAngle();
    }
    void Render(int loop, double time) override {
        double p = Progress(loop, time);
        if (p >= 1.0)
            access_.Set(end_);
        else if (p <= 0.0)
            access_.Set(start_);
        else
            access_.Set(Mix(start_, end_, Evaluate(ease, static_cast<float>(p))));
    }

  private:
    // The end stays exactly as asked; the start is turned so the way there is short.
    void AdjustAngle() {
        if constexpr (std::is_same_v<T, float>) {
            if (shortestAngle_ && !relative) start_ = end_ - ShortTurn(start_, end_);
        }
    }

    Access access_;
    T endInput_;
    T start_{}, end_{};
    bool shortestAngle_ = false;
};

// Hops along the way from the start to the end: `jumps` arcs of height `power` (world or
// local units) on top of the eased straight line.
template <class Access>
class JumpTween : public TweenCore {
  public:
    JumpTween(Access access, Vec3 end, float power, int jumps)
        : access_(std::move(access)),
          endInput_(end),
          power_(power),
          jumps_(jumps < 1 ? 1 : jumps) {}

  protected:
    void Startup() override {
        start_ = access_.Get();
        end_ = relative ? start_ + endInput_ : endInput_;
    }
    void Render(int loop, double time) override {
        double p = Progress(loop, time);
        if (p >= 1.0) return access_.Set(end_);
        if (p <= 0.0) return access_.Set(start_);
        float e = Evaluate(ease, static_cast<float>(p));
        Vec3 v = Lerp(start_, end_, e);
        float u = e * static_cast<float>(jumps_);
        float f = u - std::floor(u);
        v.y += power_ * 4.0f * f * (1.0f - f);
        access_.Set(v);
    }

  private:
    Access access_;
    Vec3 endInput_, start_, end_;
    float power_;
    int jumps_;
};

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
        // Uniform Catmull-Rom; the ends are continued by reflection.
        Vec3 p0 = seg > 0 ? points_[seg - 1] : p1 + (p1 - p2);
        Vec3 p3 = seg + 2 < static_cast<int>(points_.size()) ? points_[seg + 2] : p2 + (p2 - p1);
        float u2 = u * u, u3 = u2 * u;
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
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
