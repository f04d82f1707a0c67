// What the player sees of the simulated adverts: the full-screen advert card over the scene
// while one plays, and the banners in their places. A plain grey "Advert" look, nothing like
// the game's own art, so a screenshot never leaves a doubt about what is the game.
//
// The card swallows every press meant for the scene beneath. Its close button (bound to the
// operation "CloseAd", so scripts can `tap op:CloseAd`) closes the advert; while a rewarded
// advert or a rewarded interstitial still owes its watch time the card counts down to the reward.
// Banners: a strip across the top or the bottom of the screen, the big banner a rectangle in the
// lower half. The objects are built the first time something shows and kept across scenes; nothing
// is built in a run without adverts.
//
// In a window, the consent form and the review dialog (SystemDialogs) are drawn the same
// plain way, a card with the question and two buttons, until the player answers.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

namespace cs {

class UiText;

// The card's close button calls CloseAd; the dialog's buttons AnswerYes and AnswerNo.
class AdvertCloser : public Behaviour {
public:
    void CloseAd();
    void AnswerYes();
    void AnswerNo();
    const OperationTable* Operations() const override;
};

class AdvertScreen : public EngineSystem {
public:
    static constexpr int kSortOrder = 31000;  // over every scene canvas and the save notice
    static constexpr const char* kCardName = "AdvertCard";

    explicit AdvertScreen(Engine& engine) : engine_(engine) {}
    void Step(FrameStage stage, float dt) override;

private:
    void Build();
    Engine& engine_;
    Handle<SceneObject> canvas_;
    Handle<SceneObject> card_;
    Handle<UiText> cardKind_;
    Handle<UiText> cardCount_;
    Handle<SceneObject> banners_[3];  // top, bottom, big rectangle
    Handle<SceneObject> dialog_;
    Handle<UiText> dialogText_;
    Handle<UiText> dialogYes_;
    Handle<UiText> dialogNo_;
};

void InstallAdvertScreen(Engine& engine);

}  // namespace cs
