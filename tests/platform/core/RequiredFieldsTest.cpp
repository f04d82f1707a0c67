// Required references: a scene or a template built with a behaviour that lacks one is
// reported once, naming the scene, the object's path and Type.field, before any hook runs;
// a behaviour with all of them set is not reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// What the fixtures below wire up: a mask by handle, a target by pointer, two case parts.
struct Wiring {
    bool mask = true;
    bool target = true;
    int parts = 2;
    bool lastPartSet = true;
};

const TestWorld* g_world = nullptr;
int g_errorsAtFirstCreate = -1;  // errors logged when the first OnCreated ran

class Decorator : public Behaviour {
public:
    Handle<SceneObject> Mask;
    SceneObject* Target = nullptr;
    std::vector<Handle<SceneObject>> PhoneCase;

    void RequireFields(RequiredFields& f) const override {
        f.Need("Mask", Mask);
        f.Need("Target", Target);
        f.NeedAll("PhoneCase", PhoneCase, 2);
    }
    void OnCreated() override {
        if (g_errorsAtFirstCreate < 0 && g_world)
            g_errorsAtFirstCreate = static_cast<int>(g_world->Errors().size());
    }
};

// Root/Tool carries the decorator, wired as told; the other objects are what it points at.
SceneObject& Build(Engine& e, const Wiring& wiring) {
    SceneObject& root = e.CreateObject("Root");
    SceneObject& part = e.CreateObject("Part", &root.GetTransform());
    SceneObject& tool = e.CreateObject("Tool", &root.GetTransform());
    auto& d = tool.Add<Decorator>();
    if (wiring.mask) d.Mask = &part;
    if (wiring.target) d.Target = &part;
    for (int i = 0; i < wiring.parts; ++i)
        d.PhoneCase.emplace_back(i + 1 == wiring.parts && !wiring.lastPartSet ? nullptr : &part);
    return root;
}

}  // namespace

TEST(RequiredFields, ASceneIsReportedOncePerMissingFieldBeforeAnyHook) {
    struct Case {
        const char* name;
        Wiring wiring;
        std::vector<std::string> errors;
    };
    const std::string at = "scene 'Shop': object 'Root/Tool': Decorator.";
    const Case cases[] = {
        {"all set", {}, {}},
        {"no mask", {false, true, 2, true}, {at + "Mask is not set"}},
        {"no target", {true, false, 2, true}, {at + "Target is not set"}},
        {"one part short",
         {true, true, 1, true},
         {at + "PhoneCase (needs 2 entries, has 1) is not set"}},
        {"a part unset", {true, true, 2, false}, {at + "PhoneCase[1] is not set"}},
        {"two missing",
         {false, false, 2, true},
         {at + "Mask is not set", at + "Target is not set"}},
    };
    for (const Case& c : cases) {
        TestWorld w;
        g_world = &w;
        g_errorsAtFirstCreate = -1;
        Wiring wiring = c.wiring;
        w.engine().Scenes().Register("Shop", [wiring](Engine& e) { Build(e, wiring); });
        w.engine().Scenes().Load("Shop");
        w.Frames(3);
        EXPECT_EQ(w.Errors(), c.errors) << c.name;
        EXPECT_EQ(g_errorsAtFirstCreate, static_cast<int>(c.errors.size()))
            << c.name << ": reported before the first hook";
        g_world = nullptr;
    }
}

TEST(RequiredFields, ATemplateInstantiatedWithAMissingFieldIsReportedToo) {
    TestWorld w;
    w.engine().Scenes().Register("Studio", [](Engine& e) { e.CreateObject("Stage"); });
    w.engine().Scenes().Load("Studio");
    w.Frames(1);
    ASSERT_TRUE(w.Errors().empty());

    Template sticker{"Sticker", [](Engine& e) -> SceneObject& {
                         Wiring wiring;
                         wiring.target = false;
                         return Build(e, wiring);
                     }};
    SceneObject& made = w.engine().Instantiate(sticker, &w.engine().Find("Stage")->GetTransform());
    EXPECT_EQ(made.Name(), "Root");
    EXPECT_EQ(w.Errors(),
              std::vector<std::string>{
                  "scene 'Studio': object 'Stage/Root/Tool': Decorator.Target is not set"});

    Template whole{"Whole", [](Engine& e) -> SceneObject& { return Build(e, {}); }};
    w.engine().Instantiate(whole);
    EXPECT_EQ(w.Errors().size(), 1u) << "a fully wired template adds nothing";
}
