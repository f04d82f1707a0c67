/*
 * Builds the interface of the advert countdown and hands its pieces to an AddTimerScripts
 * component. AddAdvertTimers makes the canvas and a holder, loads the digit sprites and calls
 * CountdownPanel twice; each call returns the digit image and writes the panel's object into the
 * field passed by reference.
 */
#include "scenes/AdvertTimersPart.h"

#include <string>

#include "ads/AddTimerScripts.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {
constexpr Vec2 kCardSize{620, 560};
constexpr Vec2 kDigitSize{160, 200};
constexpr Vec2 kDigitAt{0, -10};
constexpr Vec2 kNoteAt{0, -190};
constexpr Vec2 kNoteSize{520, 80};
constexpr int kNoteFont = 36;
constexpr int kCanvasOrder = 80;  // above every scene's panels and exit canvas

const char* DigitFile(int digit) {
    // Static, so the returned c_str pointers stay valid after the call. digit must be 0 to 2,
    // which also limits kCountdownSteps to 3.
    static const std::string files[] = {"front/countdown/digit_0.svg",
                                        "front/countdown/digit_1.svg",
                                        "front/countdown/digit_2.svg"};
    return files[digit].c_str();
}

// A hidden panel "name" whose card shows the digit image "digitName".
UiImage& CountdownPanel(Engine& engine, SceneObject& parent, const char* name,
                        const char* digitName, Handle<SceneObject>& panelField) {
    PanelDef def;
    def.name = name;
    def.title = "Advert in";
    def.size = kCardSize;
    PanelParts parts = MakePanel(engine, parent, def);
    UiImage& digit =
        Kit::MakePicture(engine, *parts.card, digitName, DigitFile(2), kDigitAt, kDigitSize);
    UiElementDef note;
    note.name = std::string(name) + "Note";
    note.anchoredPosition = kNoteAt;
    note.sizeDelta = kNoteSize;
    UiText& text = CreateUiElement(engine, *parts.card, note).Add<UiText>("then back to play");
    text.fontSize = kNoteFont;
    text.SetColor(Kit::Ink);
    // The backdrop is what gets hidden and handed back, so showing the panel means making this
    // same object active.
    parts.backdrop->SetActive(false);
    panelField = parts.backdrop;
    return digit;
}
}  // namespace

AddTimerScripts& AddAdvertTimers(Engine& engine) {
    SceneObject& canvas = CreateCanvas(engine, "AdvertCanvas", kCanvasOrder).Object();
    SceneObject& holder = CreateUiElement(engine, canvas, Stretched("AddTimerScripts"));
    // Sits on the parent of both panels, so hiding a panel does not switch the component off.
    AddTimerScripts& timers = holder.Add<AddTimerScripts>();
    for (int digit = 0; digit < AddTimerScripts::kCountdownSteps; ++digit)
        timers.spNumber.push_back(Kit::LoadUiSprite(engine, DigitFile(digit)));
    timers.NumberImage = &CountdownPanel(engine, holder, "AdsCountDownTimer", "NumberImage",
                                         timers.AdsCountDownTimer);
    timers.NumberImageFixed = &CountdownPanel(engine, holder, "AdsCountDownTimerFixed",
                                              "NumberImageFixed", timers.AdsCountDownTimerFixed);
    return timers;
}

}  // namespace cs
