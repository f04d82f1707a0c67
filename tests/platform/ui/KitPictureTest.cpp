// Every kit element on one screen through the GL renderer (headless): rounded faces are
// filled to their corners' curve and no further, icons are tinted, the panel dims what lies
// behind it. Set CS_KIT_PICTURE=file.png to keep the picture. Skipped without GL ES 3.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Boot.h"
#include "platform/app/Screenshot.h"
#include "platform/core/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/services/DailyReward.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DailyRewardPanel.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitCounter.h"
#include "platform/ui/KitLevelButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitSwitch.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {

// Lays kit elements out at fixed places, draws them into an offscreen target and compares single
// pixels with colours worked out by hand. Both tests boot an engine with real backends, stop early
// when there is no GPU, set the screen size, build the scene, run one frame and then render and
// read back. The checked points follow from the positions and sizes given in the layout, so moving
// or resizing an element means working out its points again.
constexpr int kW = 540, kH = 960;  // half the reference screen

// Gives the buttons something to bind to. They name their operation by string, so "Any" has to be
// in this table.
class Sink : public Behaviour {
public:
    void Any() {}
    const OperationTable* Operations() const override {
        static const OperationTable table = OperationTable::Of<Sink>().Add("Any", &Sink::Any);
        return &table;
    }
};

TEST(KitPicture, EveryElementOnOneScreen) {
    Engine engine;
    BootOptions options;
    options.memoryStore = true;
    options.nullBackends = false;
    InstallSystems(engine, options);
    Renderer& gl = engine.System<Renderer>();
    if (!gl.HasGpu()) GTEST_SKIP() << "no GL ES 3 here";
    Camera::Main().SetScreenSize(kW, kH);

    Canvas& canvas = CreateCanvas(engine, "Canvas");
    SceneObject& root = canvas.Object();
    CreateUiElement(engine, root, Stretched("Back")).Add<UiImage>().SetColor(Kit::Blush);
    Sink& sink = engine.CreateObject("Sink").Add<Sink>();

    CounterDef cd;
    cd.icon = "ui/coin.svg";
    cd.position = {340, 860};
    cd.text = "1250";
    MakeCounter(engine, root, cd);
    MakeCounter(engine, root, [] {
        CounterDef k;
        k.name = "Keys";
        k.icon = "ui/key.svg";
        k.position = {-340, 860};
        k.text = "2/3";
        return k;
    }());

    // styles, labels and icons are read with the same index, so the three lists must stay equally
    // long and in step. The empty last icon shows a button with a label alone.
    const ButtonStyle styles[] = {ButtonStyle::Pink, ButtonStyle::Violet, ButtonStyle::Gold,
                                  ButtonStyle::Green, ButtonStyle::White};
    const char* labels[] = {"Play", "Levels", "Shop", "Next", "No thanks"};
    const char* icons[] = {"ui/play.svg", "ui/levels.svg", "ui/shop.svg", "ui/check.svg", ""};
    for (int i = 0; i < 5; ++i) {
        ButtonDef d;
        d.name = std::string("Button") + labels[i];
        d.label = labels[i];
        d.icon = icons[i];
        d.position = {-240, 620 - i * 190.0f};
        d.style = styles[i];
        d.target = &sink;
        d.operation = "Any";
        MakeButton(engine, root, d);
    }
    const char* round[] = {"home", "settings", "close",      "star",  "privacy",
                           "back", "exit",     "free_style", "video", "lock"};
    for (int i = 0; i < 10; ++i) {
        ButtonDef d;
        d.name = std::string("Round_") + round[i];
        d.icon = std::string("ui/") + round[i] + ".svg";
        d.size = {140, 140};
        // Two columns and five rows: the remainder picks the column and the whole-number division
        // the row. For i = 3 that is column 1, row 1, at (330, 450).
        d.position = {160 + (i % 2) * 170.0f, 620 - (i / 2) * 170.0f};
        d.style = i % 2 ? ButtonStyle::Violet : ButtonStyle::Pink;
        d.target = &sink;
        d.operation = "Any";
        MakeButton(engine, root, d);
    }
    const char* pairs[][3] = {{"Sound", "sound_on", "sound_off"},
                              {"Music", "music_on", "music_off"},
                              {"Vibration", "vibration_on", "vibration_off"}};
    for (int i = 0; i < 3; ++i) {
        SwitchDef s;
        s.name = pairs[i][0];
        s.label = pairs[i][0];
        s.iconOn = std::string("ui/") + pairs[i][1] + ".svg";
        s.iconOff = std::string("ui/") + pairs[i][2] + ".svg";
        s.position = {-300 + i * 300.0f, -330};
        s.target = &sink;
        s.onOperation = s.offOperation = "Any";
        SwitchParts p = MakeSwitch(engine, root, s);
        // The two halves are switched by hand, without a press, so that both looks appear in the
        // picture.
        if (i == 1) {  // one of them shown off
            p.on->SetActive(false);
            p.off->SetActive(true);
        }
    }
    for (int i = 0; i < 4; ++i) {
        LevelButtonDef l;
        l.level = i + 1;
        l.position = {-390 + i * 260.0f, -620};
        l.target = &sink;
        l.rewarded = i == 3;
        LevelButtonParts p = MakeLevelButton(engine, root, l);
        // The first two tiles appear open and the last two locked, the fourth of them also
        // rewarded.
        if (i < 2) p.lock->SetActive(false);
    }
    // A small panel over the bottom, dimming the rest of the screen.
    PanelDef pd;
    pd.name = "Exit";
    pd.title = "Quit?";
    pd.size = {700, 260};
    pd.closeTarget = &sink;
    pd.closeOperation = "Any";
    PanelParts panel = MakePanel(engine, root, pd);
    // The card is 260 high, so centred at -830 it spans -960 to -700: it rests on the bottom of
    // the screen and leaves the other elements in view.
    panel.card->Get<RectTransform>()->SetAnchoredPosition({0, -830});
    // A known backdrop colour and alpha make the dimmed colours below computable.
    panel.backdrop->Get<UiImage>()->SetColor({0.18f, 0.08f, 0.14f, 0.25f});

    engine.RunFrames(1);
    if (const char* keep = std::getenv("CS_KIT_PICTURE")) SaveScreenshot(engine, keep);

    RenderTargetPtr target = gl.GetTemporary(kW, kH, false, true);
    // Draws the scene once more, into a target of known size whose pixels can be read. The pixels
    // are copied into img, so the target can go back before the checks.
    gl.RenderFrame(target.get());
    Image img;
    ASSERT_TRUE(gl.ReadPixels(*target, img));
    gl.ReleaseTemporary(target);
    // Canvas point (reference pixels, centre origin) -> picture pixel.
    auto at = [&](Vec2 c) {
        // Moves the origin to the top left, turns y downwards and halves both, as the picture is
        // half the reference size. (-100, 620) becomes pixel (220, 170).
        int x = static_cast<int>((c.x + 540) / 2), y = static_cast<int>((960 - c.y) / 2);
        return img.Pixel(x, y);
    };
    // Compares 0 to 255 bytes with 0 to 1 colour parts, channel by channel; alpha is ignored.
    auto near = [](const uint8_t* p, Color c, int tol) {
        return std::abs(p[0] - c.r * 255) < tol && std::abs(p[1] - c.g * 255) < tol &&
               std::abs(p[2] - c.b * 255) < tol;
    };
    // What lies behind the backdrop keeps 0.75 of its colour and takes 0.25 of the backdrop's. For
    // red that is 0.75 + 0.045 = 0.795, about 203 of 255.
    const Color dimmedBlush{1.0f * 0.75f + 0.18f * 0.25f, 0.91f * 0.75f + 0.08f * 0.25f,
                            0.945f * 0.75f + 0.14f * 0.25f, 1};
    const Color dimmedPink{1.0f * 0.75f + 0.045f, 0.36f * 0.75f + 0.02f, 0.54f * 0.75f + 0.035f, 1};
    // The Play button (420 x 150 at (-240, 620), radius 60): its face right of the label,
    // its very corner outside the curve, its edge a darker band under the face.
    EXPECT_TRUE(near(at({-100, 620}), dimmedPink, 24));
    // The point is 4 units in from both sides. The corner's circle is centred 150 across and 15 up
    // from the middle of the button, so the point is 56 away on each axis, about 79 in all and
    // beyond the radius of 60.
    EXPECT_TRUE(near(at({-240 - 206, 620 + 71}), dimmedBlush, 24)) << "corner is rounded";
    // Here the offsets from the circle's centre are 20 and 45, about 49 in all and within the
    // radius.
    EXPECT_TRUE(near(at({-240 - 170, 620 + 60}), dimmedPink, 24)) << "inside the curve";
    // Half the height is 75, so 78 below the middle is just past the face, on the edge.
    const uint8_t* edge = at({-100, 620 - 78});
    EXPECT_LT(edge[0], at({-100, 620})[0] - 40) << "the bottom edge is darker";
    // The icon of the Play button is white over the face.
    const uint8_t* icon = at({-240 - 210 + 82, 620});
    // Green tells the icon from the face: dimmed pink has about 74, dimmed white about 196.
    EXPECT_GT(icon[1], 170);
    // The panel's card is white and not dimmed.
    EXPECT_TRUE(near(at({-200, -880}), Kit::White, 10));
}

TEST(KitPicture, DailyRewardPanel) {
    Engine engine;
    BootOptions options;
    options.memoryStore = true;
    options.nullBackends = false;
    InstallSystems(engine, options);
    Renderer& gl = engine.System<Renderer>();
    if (!gl.HasGpu()) GTEST_SKIP() << "no GL ES 3 here";
    Camera::Main().SetScreenSize(kW, kH);
    const int64_t day = Clock::DayNumber(2026, 6, 1);
    engine.GetClock().SetStartDate(day, 9 * 3600.0);
    auto& reward = engine.System<DailyReward>();
    reward.SetPayer([](int) {});
    // Claims on the first day and then moves the clock on by one, so the calendar has a claimed
    // day behind it and the second tile is today. The payer is set first and does nothing, as only
    // the look matters here.
    reward.Claim();
    engine.GetClock().SetStartDate(day + 1, 9 * 3600.0);

    Canvas& canvas = CreateCanvas(engine, "Canvas");
    CreateUiElement(engine, canvas.Object(), Stretched("Back")).Add<UiImage>().SetColor(Kit::Sky);
    SceneObject& panel = MakeDailyRewardPanel(engine, canvas.Object());
    // The panel is built hidden, so without this call the frame would not show it.
    panel.Get<DailyRewardView>()->OpenDailyReward();
    engine.RunFrames(1);
    if (const char* keep = std::getenv("CS_DAILY_PICTURE")) SaveScreenshot(engine, keep);

    RenderTargetPtr target = gl.GetTemporary(kW, kH, false, true);
    gl.RenderFrame(target.get());
    Image img;
    ASSERT_TRUE(gl.ReadPixels(*target, img));
    gl.ReleaseTemporary(target);
    // Day 2's tile (centre (0, 330)) is today: pink between its coin and its amount.
    const uint8_t* p = img.Pixel(540 / 2 + 100 / 2, (960 - 330) / 2);
    // High red with low green singles out pink; a white pixel would fail the green check.
    EXPECT_GT(p[0], 220);
    EXPECT_LT(p[1], 130);
}

}  // namespace
}  // namespace cs
