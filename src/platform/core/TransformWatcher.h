// Something that is told whenever its transform, or one above it, changes (moved, turned,
// scaled, given another parent): a renderer's drawing uses it to be drawn again only then.
// A transform nobody watches pays nothing for it. A copy watches nothing.
#pragma once

namespace cs {

class Transform;

class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) {}
    TransformWatcher& operator=(const TransformWatcher&) { return *this; }
    virtual ~TransformWatcher();  // leaves the list it is on

    // Called from inside the change, before anything reads the new world values.
    virtual void TransformChanged() = 0;

private:
    friend class Transform;
    Transform* watched_ = nullptr;  // the transform whose list it is on
    TransformWatcher* nextWatcher_ = nullptr;
};

}  // namespace cs
