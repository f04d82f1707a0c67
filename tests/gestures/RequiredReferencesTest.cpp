// The references the gestures cannot work without are checked when a scene is built: a scene
// that leaves one unset logs it, naming the scene, the object and Type.field, while a scene
// that leaves only the optional ones unset loads without a word.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gestures/DragGen.h"
#include "gestures/Dragobj.h"
#include "gestures/MoveShelf.h"
#include "gestures/StickerHandles.h"
#include "gestures/swipbehave.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Button.h"
#include "testworld/TestWorld.h"

namespace cs::gestures_test {
namespace {

// Every gesture of the free-style screens with every required reference set; the optional
// ones (Dragobj.Cage, DragGen.Indicator, swipbehave.Papercut, ObjectScript.dragobj) are left
// out. `leaveOut` names the one reference to leave unset ("" for none).
void BuildGestures(Engine& engine, const std::string& leaveOut) {
    // True for each reference except the one to omit. The comparison is by content against
    // std::string, so a name that matches no call below leaves every reference set, and a misspelt
    // case then fails for want of an error.
    auto set = [&](const char* field) { return leaveOut != field; };
    SceneObject& canvas = engine.CreateObject("Canvas");
    SceneObject& content = engine.CreateObject("Content", &canvas.GetTransform());
    auto& next = engine.CreateObject("Next", &canvas.GetTransform()).Add<Button>();
    auto& priv = engine.CreateObject("Priv", &canvas.GetTransform()).Add<Button>();
    // The parent matters here: the cases expect this object as "Canvas/Shelf", so moving or
    // renaming it means changing them too.
    auto& shelf = engine.CreateObject("Shelf", &canvas.GetTransform()).Add<MoveShelf>();
    if (set("MoveShelf.target")) shelf.target = &content;
    if (set("MoveShelf.Next")) shelf.Next = &next;
    if (set("MoveShelf.Priv")) shelf.Priv = &priv;

    SceneObject& panel = engine.CreateObject("PP");
    // Reported by its path as well, "PP/Sticker", while the handles further down are root objects
    // and go by their bare names.
    SceneObject& sticker = engine.CreateObject("Sticker", &panel.GetTransform());
    auto& picture = engine.CreateObject("Picture", &sticker.GetTransform()).Add<SpriteRenderer>();
    auto& drag = sticker.Add<Dragobj>();
    if (set("Dragobj.spriteRenderer")) drag.spriteRenderer = &picture;

    SceneObject* target = &sticker;
    auto& rotate = engine.CreateObject("Rotate").Add<RotateonTab>();
    if (set("RotateonTab.target")) rotate.target = target;
    auto& scale = engine.CreateObject("Scale").Add<ScaleonTab>();
    // This type has two required references with a condition each, so omitting dragobj still sets
    // target and exactly one stays unset.
    if (set("ScaleonTab.target")) scale.target = target;
    if (set("ScaleonTab.dragobj")) scale.dragobj = &drag;
    auto& experi = engine.CreateObject("Experi").Add<ScaleExperi>();
    if (set("ScaleExperi.target")) experi.target = target;
    auto& turn = engine.CreateObject("Turn").Add<ObjectScript>();
    if (set("ObjectScript.target")) turn.target = target;

    auto& path = engine.CreateObject("Path").Add<SplinePath>();
    SceneObject& cumb = engine.CreateObject("DragCumb");
    // The follower's path is not one of the cases, so it is set unconditionally and cannot add a
    // second complaint about the scene.
    cumb.Add<SplineFollower>().path = &path;
    auto& swipe = engine.CreateObject("DragingScreen").Add<swipbehave>();
    if (set("swipbehave.cumb")) swipe.cumb = &cumb;

    engine.CreateObject("Tool").Add<DragGen>();
}

// One omitted reference. The field text is used twice, to choose what BuildGestures skips and to
// form the expected message, so it must match a set() call letter for letter.
struct MissingCase {
    const char* field;  // Type.field left unset
    const char* object;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside MissingCase.
// Without it a failure would print the struct's raw bytes, here two pointers.
void PrintTo(const MissingCase& testCase, std::ostream* os) {
    *os << testCase.field;
}

class RequiredReferencesTest : public ::testing::TestWithParam<MissingCase> {};

// Builds the scene with one reference missing and requires that complaint to be the first error in
// the log, word for word.
TEST_P(RequiredReferencesTest, TheLoadNamesTheSceneTheObjectAndTheField) {
    TestWorld w;
    std::string field = GetParam().field;
    w.engine().Scenes().Register("FreeStyle",
                                 [field](Engine& engine) { BuildGestures(engine, field); });
    w.engine().Scenes().Load("FreeStyle");
    w.Frames(1);

    // For the Dragobj case this gives: scene 'FreeStyle': object 'PP/Sticker':
    // Dragobj.spriteRenderer is not set.
    std::string expected = std::string("scene 'FreeStyle': object '") + GetParam().object +
                           "': " + field + " is not set";
    // Has to be an ASSERT, since front() on an empty log would be undefined.
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_EQ(w.Errors().front(), expected);
    // rfind with position 0 only matches at the very start, so npos means the entry is not a scene
    // complaint. Later errors of another form are tolerated.
    for (size_t i = 1; i < w.Errors().size(); ++i)
        EXPECT_EQ(w.Errors()[i].rfind("scene '", 0), std::string::npos)
            << "only one reference is missing: " << w.Errors()[i];
}

// Each row pairs a set() name in BuildGestures with the path of the object that carries the
// component. A new required reference needs both a set() there and a row here.
INSTANTIATE_TEST_SUITE_P(Fields, RequiredReferencesTest,
                         ::testing::Values(MissingCase{"MoveShelf.target", "Canvas/Shelf"},
                                           MissingCase{"MoveShelf.Next", "Canvas/Shelf"},
                                           MissingCase{"MoveShelf.Priv", "Canvas/Shelf"},
                                           MissingCase{"Dragobj.spriteRenderer", "PP/Sticker"},
                                           MissingCase{"RotateonTab.target", "Rotate"},
                                           MissingCase{"ScaleonTab.target", "Scale"},
                                           MissingCase{"ScaleonTab.dragobj", "Scale"},
                                           MissingCase{"ScaleExperi.target", "Experi"},
                                           MissingCase{"ObjectScript.target", "Turn"},
                                           MissingCase{"swipbehave.cumb", "DragingScreen"}),
                         [](const auto& info) {
                             std::string name = info.param.field;
                             // Test names may hold only letters, digits and underscores, so
                             // "MoveShelf.target" becomes "MoveShelf_target". A field without a
                             // dot would make replace throw.
                             name.replace(name.find('.'), 1, "_");
                             return name;
                         });

// The counterpart of the cases above: it runs 30 frames, so an optional reference used without a
// check during updates would show up too, not just one reported by the load.
TEST(RequiredReferences, WithOnlyTheOptionalOnesUnsetTheSceneLoadsAndRunsQuietly) {
    TestWorld w;
    w.engine().Scenes().Register("FreeStyle", [](Engine& engine) { BuildGestures(engine, ""); });
    w.engine().Scenes().Load("FreeStyle");
    w.Frames(30);
    // An empty log would also result if nothing had loaded, so the active scene and one of its
    // objects are checked first.
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "FreeStyle");
    EXPECT_NE(w.engine().Find("DragingScreen"), nullptr);
    // The streamed text is evaluated only on failure, when the log has an entry, so front() is
    // never called on an empty one.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs::gestures_test
