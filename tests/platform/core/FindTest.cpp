// Finding an object by name: the first active one of that name in creation order, whatever
// was renamed, switched off or destroyed since.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// What Find must answer, read off the engine's own list of every object.
SceneObject* FirstActiveNamed(Engine& engine, const std::string& name) {
    SceneObject* found = nullptr;
    engine.ForEachObject([&](SceneObject& o) {
        if (!found && o.ActiveInHierarchy() && !o.IsDestroyed() && o.Name() == name) found = &o;
    });
    return found;
}

}  // namespace

TEST(Find, ARenamedObjectTakesItsPlaceByCreationNotByRename) {
    TestWorld w;
    SceneObject& first = w.Create("a");
    SceneObject& second = w.Create("b");
    SceneObject& third = w.Create("b");
    EXPECT_EQ(w.engine().Find("b"), &second);
    first.SetName("b");  // made before both: found before them
    EXPECT_EQ(w.engine().Find("b"), &first);
    EXPECT_EQ(w.engine().Find("a"), nullptr);
    first.SetActive(false);
    EXPECT_EQ(w.engine().Find("b"), &second);
    second.SetName("c");
    EXPECT_EQ(w.engine().Find("b"), &third);
    EXPECT_EQ(w.engine().Find("c"), &second);
    // Back to its old name: still behind the one made before it.
    third.SetName("a");
    third.SetName("b");
    first.SetActive(true);
    EXPECT_EQ(w.engine().Find("b"), &first);
}

TEST(Find, AChildIsFoundOnlyWhileItsParentIsOnAndUntilItIsDestroyed) {
    TestWorld w;
    SceneObject& parent = w.Create("parent");
    SceneObject& child = w.engine().CreateObject("child", &parent.GetTransform());
    EXPECT_EQ(w.engine().Find("child"), &child);
    parent.SetActive(false);
    EXPECT_EQ(w.engine().Find("child"), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(w.engine().Find("child"), &child);
    w.engine().Destroy(&parent);
    EXPECT_EQ(w.engine().Find("parent"), nullptr) << "queued for destruction";
    w.Frames(1);
    EXPECT_EQ(w.engine().Find("child"), nullptr);
    EXPECT_EQ(w.engine().Find("parent"), nullptr);
    SceneObject& again = w.Create("child");
    EXPECT_EQ(w.engine().Find("child"), &again);
}

// Many objects sharing few names, made, renamed, switched and destroyed in a fixed random
// order: after every step each name finds what a scan of all objects finds.
TEST(Find, AgreesWithAScanOfEveryObjectThroughAnyChanges) {
    TestWorld w;
    Engine& engine = w.engine();
    const std::vector<std::string> names = {"Panel", "Tool", "Hint", "Spot"};
    std::vector<Handle<SceneObject>> made;
    std::mt19937 random(11);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    auto anyLive = [&]() -> SceneObject* {
        if (made.empty()) return nullptr;
        return made[pick(made.size())].Get();
    };
    for (int step = 0; step < 600; ++step) {
        switch (pick(6)) {
            case 0:
            case 1: {
                SceneObject* parent = pick(3) == 0 ? anyLive() : nullptr;
                made.emplace_back(&engine.CreateObject(names[pick(names.size())],
                                                       parent ? &parent->GetTransform() : nullptr));
                break;
            }
            case 2:
                if (SceneObject* o = anyLive()) o->SetName(names[pick(names.size())]);
                break;
            case 3:
                if (SceneObject* o = anyLive()) o->SetActive(!o->ActiveSelf());
                break;
            case 4:
                if (SceneObject* o = anyLive(); o && !o->IsDestroyed()) engine.Destroy(o);
                break;
            case 5:
                w.Frames(1);
                break;
        }
        for (const std::string& name : names)
            ASSERT_EQ(engine.Find(name), FirstActiveNamed(engine, name))
                << "'" << name << "' after step " << step;
    }
}
