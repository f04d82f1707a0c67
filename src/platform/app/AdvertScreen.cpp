/*
 * Shows simulated adverts and the system dialogs on one canvas of its own. Each Step reads the
 * current card, the banner list and the open dialog from AdNetworks and SystemDialogs and sets the
 * objects to match, so no advert state is kept here. Presses go the other way: the buttons call
 * AdvertCloser, which passes them to those services, and a later Step shows the result. Build must
 * run before the handles hold anything, and Step sees to that the first time there is something to
 * show.
 */
#include "platform/app/AdvertScreen.h"

#include <cmath>

#include "platform/services/AdNetworks.h"
#include "platform/services/SystemDialogs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {
const Color kBackdrop = Color::Hex("#202124");
const Color kCardFace = Color::Hex("#F1F3F4");
const Color kBannerFace = Color::Hex("#DADCE0");
const Color kInk = Color::Hex("#3C4043");
constexpr float kBannerHeight = 150;         // reference pixels
constexpr float kBigBannerWidth = 900;       // reference pixels
constexpr float kBigBannerHeight = 750;      // reference pixels
constexpr float kBigBannerFromBottom = 260;  // reference pixels
constexpr const char* kFont = "Quicksand-Regular";

SceneObject& Block(Engine& engine, SceneObject& parent, const UiElementDef& def, Color colour) {
    SceneObject& o = CreateUiElement(engine, parent, def);
    o.Add<UiImage>().SetColor(colour);
    return o;
}

UiText& Label(Engine& engine, SceneObject& parent, const char* name, const std::string& text,
              int size, Vec2 at, Vec2 box) {
    UiElementDef def;
    def.name = name;
    def.anchoredPosition = at;
    def.sizeDelta = box;
    auto& label = CreateUiElement(engine, parent, def).Add<UiText>(text);
    label.font = kFont;
    label.fontSize = size;
    label.SetColor(kInk);
    return label;
}

// The label a kit button made for itself.
UiText* FindLabel(SceneObject& button) {
    // The loop ends at the first null child. The search goes depth first: a child's own text wins
    // over text deeper inside it, and the button object itself is not looked at.
    for (size_t i = 0; SceneObject* child = button.Child(static_cast<int>(i)); ++i) {
        if (UiText* t = child->Get<UiText>()) return t;
        if (UiText* t = FindLabel(*child)) return t;
    }
    return nullptr;
}

const char* KindText(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::AppOpen:
            return "App open";
        default:
            return "Interstitial";
    }
}
}  // namespace

void AdvertCloser::CloseAd() {
    Object().GetEngine().System<AdNetworks>().CloseAd();
}
void AdvertCloser::AnswerYes() {
    Object().GetEngine().System<SystemDialogs>().Answer(true);
}
void AdvertCloser::AnswerNo() {
    Object().GetEngine().System<SystemDialogs>().Answer(false);
}

// The names must match the operation strings given to the buttons in Build. The table is static,
// so it is made on the first call, shared by all instances, and the returned pointer stays valid.
const OperationTable* AdvertCloser::Operations() const {
    static const OperationTable table = OperationTable::Of<AdvertCloser>()
                                            .Add("CloseAd", &AdvertCloser::CloseAd)
                                            .Add("AnswerYes", &AdvertCloser::AnswerYes)
                                            .Add("AnswerNo", &AdvertCloser::AnswerNo);
    return &table;
}

// The dialog and the banners are hidden as they are made, but the card is left active. Step goes
// on after calling this and sets the card's state in the same pass.
void AdvertScreen::Build() {
    Canvas& canvas = CreateCanvas(engine_, "AdvertCanvas", kSortOrder);
    SceneObject& root = canvas.Object();
    engine_.KeepAcrossScenes(root);
    canvas_ = &root;

    SceneObject& card = Block(engine_, root, Stretched(kCardName), kBackdrop);  // swallows presses
    card_ = &card;
    UiElementDef face;
    face.name = "AdvertFace";
    face.sizeDelta = {880, 1300};
    SceneObject& faceObject = Block(engine_, card, face, kCardFace);
    Label(engine_, faceObject, "AdvertTitle", "Advert", 96, {0, 420}, {800, 140});
    cardKind_ = &Label(engine_, faceObject, "AdvertKind", "", 48, {0, 250}, {800, 80});
    cardCount_ = &Label(engine_, faceObject, "AdvertCount", "", 40, {0, 0}, {800, 80});
    auto& closer = card.Add<AdvertCloser>();
    ButtonDef close;
    close.name = "AdvertClose";
    close.label = "Close";
    close.style = ButtonStyle::White;
    close.position = {0, -460};
    close.size = {360, 130};
    close.target = &closer;
    close.operation = "CloseAd";
    MakeButton(engine_, faceObject, close);

    SceneObject& dialog = Block(engine_, root, Stretched("SystemDialog"), kBackdrop);
    dialog_ = &dialog;
    auto& answers = dialog.Add<AdvertCloser>();
    UiElementDef box;
    box.name = "SystemDialogFace";
    box.sizeDelta = {880, 620};
    SceneObject& boxObject = Block(engine_, dialog, box, kCardFace);
    dialogText_ = &Label(engine_, boxObject, "SystemDialogText", "", 44, {0, 140}, {800, 220});
    dialogText_->wrap = true;
    // The first pass makes the No button at x -200, the second the Yes button at +200. At 340 wide
    // they cover -370 to -30 and 30 to 370, which leaves a gap of 60 between them.
    for (int yes = 0; yes < 2; ++yes) {
        ButtonDef b;
        b.name = yes ? "SystemDialogYes" : "SystemDialogNo";
        // A placeholder: the wording depends on which dialog is open, so Step writes it through
        // the label handles stored below.
        b.label = " ";
        b.style = ButtonStyle::White;
        b.position = {yes ? 200.0f : -200.0f, -180};
        b.size = {340, 120};
        b.target = &answers;
        b.operation = yes ? "AnswerYes" : "AnswerNo";
        Button& button = MakeButton(engine_, boxObject, b);
        (yes ? dialogYes_ : dialogNo_) = FindLabel(button.Object());
    }
    dialog.SetActive(false);

    // The order is the index into banners_, and Step uses a banner's place as that same index, so
    // the two must agree.
    const char* names[3] = {"AdvertBannerTop", "AdvertBannerBottom", "AdvertBigBanner"};
    for (int i = 0; i < 3; ++i) {
        UiElementDef def;
        def.name = names[i];
        if (i < 2) {
            // The anchors span the full width, so a sizeDelta of 0 in x means as wide as the
            // canvas. Anchor and pivot share the same y, which keeps the strip inside the edge it
            // sits on.
            def.anchorMin = {0, i == 0 ? 1.0f : 0.0f};
            def.anchorMax = {1, i == 0 ? 1.0f : 0.0f};
            def.pivot = {0.5f, i == 0 ? 1.0f : 0.0f};
            def.sizeDelta = {0, kBannerHeight};
        } else {
            def.anchorMin = def.anchorMax = {0.5f, 0};
            // With the pivot on the lower edge, the big banner reaches from 260 to 260 + 750 =
            // 1010 above the bottom.
            def.pivot = {0.5f, 0};
            def.anchoredPosition = {0, kBigBannerFromBottom};
            def.sizeDelta = {kBigBannerWidth, kBigBannerHeight};
        }
        SceneObject& banner = Block(engine_, root, def, kBannerFace);
        Label(engine_, banner, "AdvertBannerText", "Advert", 44, {0, 0}, {600, 100});
        banner.SetActive(false);
        banners_[i] = &banner;
    }
}

void AdvertScreen::Step(FrameStage, float) {
    auto& networks = engine_.System<AdNetworks>();
    const AdNetworks::Card* card = networks.CurrentCard();
    const SystemDialogs::Kind asking = engine_.System<SystemDialogs>().Open();
    // Once the canvas exists this exit is no longer taken, because the steps below must still run
    // to hide what has ended.
    if (!card && networks.Banners().empty() && asking == SystemDialogs::Kind::None && !canvas_)
        return;
    if (!canvas_) Build();

    if (SceneObject* dialog = dialog_.Get()) {
        const bool open = asking != SystemDialogs::Kind::None;
        if (dialog->ActiveSelf() != open) dialog->SetActive(open);
        // Any kind other than Consent gets the rating wording, including None, when the text goes
        // into a hidden dialog.
        const bool consent = asking == SystemDialogs::Kind::Consent;
        if (UiText* t = dialogText_.Get())
            t->SetText(consent ? "Allow personalised adverts? You can change this later."
                               : "Enjoying Case Studio? Rate it in the store.");
        if (UiText* t = dialogYes_.Get()) t->SetText(consent ? "Allow" : "Rate");
        if (UiText* t = dialogNo_.Get()) t->SetText(consent ? "Don't allow" : "Not now");
    }

    bool shown[3] = {false, false, false};
    // The place must convert to 0, 1 or 2. Two banners in one place set the same flag and show as
    // one.
    for (const AdNetworks::Banner& b : networks.Banners()) shown[static_cast<int>(b.place)] = true;
    for (int i = 0; i < 3; ++i)
        if (SceneObject* banner = banners_[i].Get(); banner && banner->ActiveSelf() != shown[i])
            banner->SetActive(shown[i]);

    SceneObject* cardObject = card_.Get();
    if (!cardObject) return;
    if (cardObject->ActiveSelf() != (card != nullptr)) cardObject->SetActive(card != nullptr);
    if (!card) return;
    if (UiText* kind = cardKind_.Get()) kind->SetText(KindText(card->format));
    if (UiText* count = cardCount_.Get()) {
        // Rounded up, so 30 seconds with 12.4 watched shows 18, and 1 stays until the time is
        // through. The small subtraction absorbs rounding error: a remainder of 1.0000000002 gives
        // 1, not 2.
        const int left = static_cast<int>(std::ceil(card->length - card->seconds - 1e-6));
        if (AdPaysReward(card->format))
            count->SetText(left > 0 ? "Reward in " + std::to_string(left) : "Reward earned");
        else
            count->SetText("");
    }
}

// Step runs in both stages and ignores which one it is in; a second pass over unchanged state sets
// the same values again.
void InstallAdvertScreen(Engine& engine) {
    engine.AddSystem<AdvertScreen>(std::make_unique<AdvertScreen>(engine),
                                   {FrameStage::Input, FrameStage::Tweens});
}

}  // namespace cs
