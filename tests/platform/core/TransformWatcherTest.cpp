// A transform's watchers hear every change of it and of the transforms above it, and nothing
// after they leave: taken off (first, middle or last of its list), moved to another transform,
// destroyed themselves, or outliving the transform.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/TransformWatcher.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

struct Counting : TransformWatcher {
    int heard = 0;
    void TransformChanged() override { ++heard; }
};

std::vector<int> Heard(const std::vector<std::unique_ptr<Counting>>& all) {
    std::vector<int> out;
    for (const auto& c : all) out.push_back(c ? c->heard : -1);
    return out;
}

TEST(TransformWatcher, HearsItsTransformAndThoseAboveUntilItLeaves) {
    TestWorld w;
    Transform& top = w.Create("top").GetTransform();
    Transform& mid = w.Create("mid", &top.Object()).GetTransform();
    Transform& side = w.Create("side").GetTransform();
    std::vector<std::unique_ptr<Counting>> all;
    for (int i = 0; i < 4; ++i) {
        all.push_back(std::make_unique<Counting>());
        mid.AddWatcher(*all.back());
    }
    mid.AddWatcher(*all[0]);  // already on it: still heard once
    mid.SetLocalPosition({1, 0, 0});
    top.SetLocalRotation(10);
    top.SetLocalScale({2, 2, 1});
    side.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Heard(all), (std::vector<int>{3, 3, 3, 3}));

    mid.RemoveWatcher(*all[2]);   // in the middle of the list
    mid.RemoveWatcher(*all[3]);   // the last added: the head of the list
    side.RemoveWatcher(*all[0]);  // not on that one: nothing happens
    all[1].reset();               // destroyed while on the list
    mid.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(Heard(all), (std::vector<int>{4, -1, 3, 3}));

    side.AddWatcher(*all[0]);  // moves it over
    mid.SetParent(&side, true);
    mid.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(Heard(all), (std::vector<int>{4, -1, 3, 3})) << "no longer on mid";
    side.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Heard(all), (std::vector<int>{5, -1, 3, 3}));

    w.engine().Destroy(&side.Object());
    w.Frames(1);
    all[0].reset();  // outlived the transform it watched: leaving is safe
    EXPECT_EQ(all[2]->heard, 3);
}

}  // namespace
}  // namespace cs
