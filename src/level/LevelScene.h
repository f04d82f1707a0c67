// LevelScene: the controller of the level scene. When enabled it reads "LevelNumber" and
// runs that level's row of the level table (LevelFun1): the case is shown and every tool of
// the level is armed with its pictures and landing places. Each tool calls one operation
// when its step ends (LevelFun2, LevelFun3, LevelStiker, playPartical), which reveals the
// next tool; playPartical celebrates and opens the reward panel 1.5 s later.
//
// Scene references are set by the scene builder and must be present unless noted (the engine
// checks them when the scene is built, see RequireFields); an operation that meets one that
// is not set, or whose target has been destroyed since, logs an error naming the controller's
// object and the field and drops the rest of its work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gestures/LevelGate.h"
#include "level/LevelTable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {

using SpriteRef = SpritePtr;

// Implemented by the tools the level controller arms with a landing place: the glue gun on
// panalObjs[2], the accessory (`Accessories`) and the sticker panel on panalObjs[4].
class LevelLanding {
public:
    virtual ~LevelLanding() = default;
    // Where the tool lands, a local position of its panel.
    virtual void SetLevelLanding(Vec3 local) = 0;
};

// Implemented by the spray bottle behaviour on panalObjs[5] for glitter levels.
class LevelSprayLoad {
public:
    virtual ~LevelSprayLoad() = default;
    virtual void LoadSpray(SceneObject* particles, const SpriteRef& bottle) = 0;
};

class LevelScene : public Behaviour, public LevelGate {
public:
    static Handle<LevelScene> instance;

    // ---- set by the scene builder (arrays indexed from 0) ----
    std::vector<Handle<SceneObject>> PhoneCase;  // 6 cases; child 1 is the paint/glitter layer
    Handle<SceneObject> Mask;               // carries the SpriteMask that clips paint and patterns
    std::vector<SpriteRef> masks;           // mask outline per case
    Handle<SpriteRenderer> PattranPanal;    // the pattern preview on the case
    std::vector<SpriteRef> Pattren_images;  // >= 24
    // 0 pattern tool, 1 spray bottle, 2 glue gun, 3 accessory panel, 4 sticker panel,
    // 5 glitter bottle
    std::vector<Handle<SceneObject>> panalObjs;
    std::vector<Handle<SceneObject>> Steps;  // Steps[0]: the glue spot
    Handle<SceneObject> prefab;              // paint spot template (sprite renderer)
    std::vector<SpriteRef> PrefabImg;
    std::vector<cs::Color> paintcolor;
    std::vector<Handle<SceneObject>> forGliter;  // 6 glitter overlays
    std::vector<SpriteRef> GliterImages;
    std::vector<Handle<SceneObject>> ParticalsSpray;  // 6 glitter particle objects
    std::vector<SpriteRef> BotolImg;
    Handle<SceneObject> Can;
    std::vector<SpriteRef> images;             // >= 8
    std::vector<Handle<SceneObject>> bgcolor;  // 8 background layers (sprite renderers)
    Handle<SceneObject> Accessories;           // carries the level accessory behaviour
    Handle<SceneObject> AccessoriesIndicator;
    std::vector<SpriteRef> Access_images;   // >= 24
    std::vector<SpriteRef> Sticker_images;  // >= 20
    Handle<SceneObject> StikerInd;
    Handle<SceneObject> uper;  // overlay above the case; child 1 has a sprite renderer
    SpriteRef Color;           // put on uper's child 1 in level 23
    Handle<SceneObject> ProgressBar;
    Handle<SceneObject> Particals;
    Handle<SceneObject> RewardPanal;
    Handle<SceneObject> CoinPanal;  // optional: skipped when not set or gone
    Handle<SceneObject> homebtn;    // optional: skipped when not set or gone
    Handle<SceneObject> spriteMask;
    Handle<SceneObject> accessory;
    Handle<SceneObject> stricker;

    // ---- run-time state ----
    Handle<SceneObject> mobile;  // the case of this level
    int LvlNumber = 0;
    Vec3 AccessLocation{};
    Vec3 StikerLocation{};
    bool IsStiker = false;
    bool IsVoiceOverPlay = false;
    bool move = true;

    // ---- step operations the tools call ----
    void LevelFun1();
    void LevelFun2(int step);
    void LevelFun3();
    void LevelStiker();
    void playPartical();

    // ---- buttons ----
    void LevelSelection();
    void LoadNextScene();

    // ---- per-level set-up ----
    void SetCase(int caseIndex, Vec3 previewScale);
    void SetCasePostion(int caseIndex);
    void SetColor(int spotPicture, int colour, int can = 0);
    void SetGliter(int glitter, int caseIndex);
    void SetPetran(int pattern);
    void SetAccessories(int accessory, Vec3 glueGunLanding, Vec3 glueSpot, Vec3 accessoryLanding);
    void SetStikers(int sticker, Vec3 hint, Vec3 landing);

    // ---- delayed banner calls of the start-up ----
    void hidebottomBanner();
    void hidebottomBannertwo();

    // ---- the gate of the tools that fly home ----
    bool MovePermitted() const override { return move; }
    void PermitMove() override { move = true; }
    bool AccessoryCollided() const override;

    void OnEnabled() override;
    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // Each returns false (with fault_ naming what was missing) when a reference is absent.
    bool DoSetCase(int caseIndex, Vec3 previewScale);
    bool DoSetCasePosition(int caseIndex);
    bool DoSetColor(int spotPicture, int colour);
    bool DoSetGlitter(int glitter, int caseIndex);
    bool DoSetPattern(int pattern);
    bool DoSetStickers(int sticker, Vec3 hint, Vec3 landing);
    bool DoSetAccessories(int accessory, Vec3 glueGunLanding, Vec3 glueSpot, Vec3 accessoryLanding);
    bool DoSetAccessories(int accessory, Vec3 glueGunLanding, Vec3 glueSpot, Vec3 accessoryLanding,
                          std::optional<Vec3> hintPosition);
    bool RunRow(const LevelRow& row);
    bool RunCaseExtra(CaseExtra extra);
    bool AfterBottle();
    bool RunAfterBottle(const AfterBottleAction& action, const LevelRow& row);
    SceneObject* TargetOf(StepTarget target, int index);

    SceneObject* ObjectAt(const std::vector<Handle<SceneObject>>& list, int index,
                          const char* field);
    template <class T>
    T* Referenced(const Handle<T>& ref, const char* field);
    SceneObject* ChildOf(SceneObject* object, int index, const char* field);
    // The entry `index` of a list of pictures or colours.
    template <class T>
    const T* EntryAt(const std::vector<T>& list, int index, const char* field);
    SpriteRenderer* RendererOf(SceneObject* object);
    bool Shown(SceneObject* object, bool on);
    bool SetSprite(SceneObject* object, const SpriteRef* sprite);
    bool Fade(SceneObject* object, float alpha, float seconds);
    bool Fault(const std::string& what);
    void Report(const char* operation);

    Routine OpenRewardPanel();

    std::string fault_;
};

}  // namespace cs
