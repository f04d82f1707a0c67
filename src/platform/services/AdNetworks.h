// The two simulated advert SDKs the game's advert managers stand on, and the screen they
// share for full-screen adverts.
//
// An AdNetwork holds ad units (a format, and for AdMob a tier: "high", "medium", "all").
// AdMob alone has rewarded interstitials: full-screen adverts that pay like a rewarded advert.
// Load asks for an advert of a unit; after the configured latency (SimulationSettings) the
// unit's outcome decides: it loads, or it fails ("fail": an error, "none": no fill; no
// device network fails too). Show puts a loaded advert on screen (one at a time) and uses it
// up. The AdMob-style network raises every callback on a worker thread and the mediation
// network on the main thread; both reach their handlers on the main thread through the
// MainThreadQueue, in the frame the answer came (a latency of 0: the frame after the call).
// Callbacks still in flight when the networks go are dropped, never run.
//
// A full-screen advert holds the game (Engine::HoldGame: scene time, tweens and physics stop)
// and mutes and pauses its sound until it closes. It plays for AdvertSeconds; a rewarded advert
// or a rewarded interstitial pays (`rewarded`) once its watch time has passed. Headless runs close
// it by themselves when it has played, unless the tester asked to close it by hand (`ads close
// manual`); CloseAd closes it (its close button), a rewarded one without its reward when closed
// early. Banners are shown and hidden in their places without holding anything.
//
// Every step is written to the AdLog with the network and tier: load, loaded, failed, show,
// paid (the impression's revenue), reward, close. A rewarded interstitial's steps are of the
// kind "rewarded" with the format "rewarded-interstitial". Call everything here on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadQueue.h"

namespace cs {

enum class AdFormat { Banner, BigBanner, Interstitial, Rewarded, AppOpen, RewardedInterstitial };
// "banner", "big-banner", "interstitial", "rewarded", "app-open", "rewarded-interstitial": the
// names a tester's `ads NETWORK.FORMAT` settings use.
const char* AdFormatName(AdFormat format);
// The advert log's kind of a format: its name, but "rewarded" for a rewarded interstitial.
const char* AdKindName(AdFormat format);
// Whether a full-screen advert of `format` pays a reward once watched.
bool AdPaysReward(AdFormat format);

enum class BannerPlace { Top, Bottom, BigRectangle };

// What a full-screen show reports back; any of them may be empty.
struct AdShowEvents {
    std::function<void()> opened;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failed;  // it could not show
    std::function<void(double value, const std::string& currency)> paid;
};

class AdNetworks;

class AdNetwork {
public:
    using LoadDone = std::function<void(bool loaded, const std::string& error)>;

    AdNetwork(AdNetworks& owner, std::string name, std::vector<AdFormat> formats,
              std::vector<std::string> tiers, bool workerCallbacks);
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    const std::string& Name() const { return name_; }
    // "" for a network without tiers.
    const std::vector<std::string>& Tiers() const { return tiers_; }
    bool Offers(AdFormat format) const;

    // Starts a load; `done` runs on the main thread with the answer. A unit this network
    // does not have is a logged error and answers failed.
    void Load(AdFormat format, const std::string& tier, const std::string& placement,
              LoadDone done = {});
    bool IsLoaded(AdFormat format, const std::string& tier) const;
    // The first tier (in Tiers order) with a loaded advert of `format`, or null.
    const std::string* ReadyTier(AdFormat format) const;
    // Shows a loaded full-screen advert: false (and `failed` raised) when none is loaded or
    // another advert is on screen.
    bool Show(AdFormat format, const std::string& tier, const std::string& placement,
              AdShowEvents events);
    // Banners: a loaded banner of the unit goes up in its place (one banner of this network
    // a place; a banner stays loaded while it shows); false when none is loaded.
    bool ShowBanner(AdFormat format, const std::string& tier, const std::string& placement,
                    BannerPlace place);
    // Takes this network's banner down from `place` (nothing when none is up there).
    void HideBanner(BannerPlace place);
    bool BannerShowing(BannerPlace place) const;

    // Raises `fn` the way this network calls back (a worker thread, or the main thread),
    // delivered on the main thread at the next drain.
    void Raise(std::function<void()> fn);

private:
    friend class AdNetworks;
    struct Unit {
        AdFormat format;
        std::string tier;
        int loaded = 0;  // adverts held
    };
    struct PendingLoad {
        AdFormat format;
        std::string tier;
        std::string placement;
        double due;  // engine run time
        LoadDone done;
    };
    Unit* FindUnit(AdFormat format, const std::string& tier);
    const Unit* FindUnit(AdFormat format, const std::string& tier) const;
    void Step();
    void Finish(PendingLoad load);

    AdNetworks& owner_;
    std::string name_;
    std::vector<AdFormat> formats_;
    std::vector<std::string> tiers_;
    bool workerCallbacks_;
    std::vector<Unit> units_;
    std::vector<PendingLoad> pending_;
};

class AdNetworks : public EngineSystem {
public:
    static constexpr const char* kAdmob = "admob";
    static constexpr const char* kMediation = "mediation";
    // What a simulated impression earns, in dollars.
    static constexpr double kInterstitialValue = 0.004;
    static constexpr double kRewardedValue = 0.012;
    static constexpr double kBannerValue = 0.0005;

    AdNetworks(Engine& engine, std::shared_ptr<CallbackInbox> inbox);
    ~AdNetworks() override;

    AdNetwork& Admob() { return *admob_; }
    AdNetwork& Mediation() { return *mediation_; }
    AdNetwork* Find(const std::string& name);

    // ---- the full-screen advert on screen ----
    struct Card {
        std::string network, tier, placement;
        AdFormat format = AdFormat::Interstitial;
        double seconds = 0;  // how long it has played
        double length = 0;   // how long it plays (the watch time of a rewarded one)
        bool rewardPaid = false;
    };
    bool CardShowing() const { return card_.has_value(); }
    const Card* CurrentCard() const { return card_ ? &*card_ : nullptr; }
    // The close button: closes the card (nothing when none shows).
    void CloseAd();

    struct Banner {
        std::string network, tier, placement;
        AdFormat format;
        BannerPlace place;
    };
    const std::vector<Banner>& Banners() const { return banners_; }

    void Step(FrameStage stage, float dt) override;
    Engine& GetEngine() { return engine_; }

private:
    friend class AdNetwork;
    void Record(const std::string& action, const std::string& placement, AdFormat format,
                const std::string& network, const std::string& tier);
    bool Present(AdNetwork& network, AdFormat format, const std::string& tier,
                 const std::string& placement, AdShowEvents events);
    // Runs `job` on a worker thread now; it has finished when this returns, so what it
    // posts reaches the main thread at this frame's drain and runs are repeatable.
    void OnWorker(std::function<void()> job);

    Engine& engine_;
    std::shared_ptr<CallbackInbox> inbox_;
    std::unique_ptr<AdNetwork> admob_;
    std::unique_ptr<AdNetwork> mediation_;
    std::optional<Card> card_;
    AdShowEvents cardEvents_;
    AdNetwork* cardNetwork_ = nullptr;
    bool mutedBefore_ = false;
    bool pausedBefore_ = false;
    std::vector<Banner> banners_;
};

}  // namespace cs
