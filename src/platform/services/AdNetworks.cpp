/*
 * Simulates two advert SDKs from request to close. Load queues a request, Step finishes it when
 * due, and the answer travels through Raise and the shared inbox before the unit counts its
 * advert. Show takes one advert from the unit and hands over to Present, which fills the single
 * card, holds the game and silences the sound. Later Steps play the card and pay its reward;
 * CloseAd undoes what Present did. Banners go through a separate list and never touch the card.
 */
#include "platform/services/AdNetworks.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/services/AdLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"

namespace cs {

// These names are also the keys Finish and Present pass to SimulationSettings::Outcome, so
// changing one changes which setting applies as well as what the log shows.
const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::BigBanner:
            return "big-banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app-open";
        case AdFormat::RewardedInterstitial:
            return "rewarded-interstitial";
    }
    return "banner";
}

const char* AdKindName(AdFormat format) {
    return format == AdFormat::RewardedInterstitial ? AdFormatName(AdFormat::Rewarded)
                                                    : AdFormatName(format);
}

bool AdPaysReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// ---------------------------------------------------------------- one network

AdNetwork::AdNetwork(AdNetworks& owner, std::string name, std::vector<AdFormat> formats,
                     std::vector<std::string> tiers, bool workerCallbacks)
    : owner_(owner),
      name_(std::move(name)),
      formats_(std::move(formats)),
      tiers_(std::move(tiers)),
      workerCallbacks_(workerCallbacks) {
    // One unit for each pair of format and tier. The list does not grow afterwards, so pointers
    // from FindUnit stay valid.
    for (AdFormat f : formats_)
        for (const std::string& t : tiers_) units_.push_back({f, t});
}

bool AdNetwork::Offers(AdFormat format) const {
    return std::find(formats_.begin(), formats_.end(), format) != formats_.end();
}

AdNetwork::Unit* AdNetwork::FindUnit(AdFormat format, const std::string& tier) {
    for (Unit& u : units_)
        if (u.format == format && u.tier == tier) return &u;
    return nullptr;
}

// The cast is sound because the other overload changes nothing.
const AdNetwork::Unit* AdNetwork::FindUnit(AdFormat format, const std::string& tier) const {
    return const_cast<AdNetwork*>(this)->FindUnit(format, tier);
}

// Only posts: `fn` does not run inside this call, so a caller finishes its own work before any
// handler sees the result.
void AdNetwork::Raise(std::function<void()> fn) {
    if (!workerCallbacks_) {
        owner_.inbox_->Post(std::move(fn));
        return;
    }
    // The job holds its own reference to the inbox and needs nothing else of the network on the
    // worker thread.
    std::shared_ptr<CallbackInbox> inbox = owner_.inbox_;
    owner_.OnWorker([inbox, fn = std::move(fn)]() mutable { inbox->Post(std::move(fn)); });
}

void AdNetwork::Load(AdFormat format, const std::string& tier, const std::string& placement,
                     LoadDone done) {
    owner_.Record("load", placement, format, name_, tier);
    if (!FindUnit(format, tier)) {
        Log::Error(Str("advert network '", name_, "' has no ", AdFormatName(format), " unit '",
                       tier, "'; the load fails"));
        // Due at once, without the latency, but still answered from Step, so `done` is not called
        // from within Load.
        pending_.push_back({format, tier, placement, owner_.engine_.RunTime(), std::move(done)});
        return;
    }
    const double latency = owner_.engine_.System<SimulationSettings>().LoadLatency();
    pending_.push_back(
        {format, tier, placement, owner_.engine_.RunTime() + latency, std::move(done)});
}

void AdNetwork::Step() {
    // The small allowance absorbs rounding in summed times: a load due at 2.5 is taken at
    // 2.4999999999 instead of a frame later.
    const double now = owner_.engine_.RunTime() + 1e-9;
    // Due loads are moved out before any is finished, so the list is not being walked while
    // answers go out. Those due in the same frame are answered in the order they were requested.
    std::vector<PendingLoad> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& load : due) Finish(std::move(load));
}

// The result is decided now, not when Load was called: a setting or connection changed during the
// latency counts. A missing unit is reported ahead of a missing connection.
void AdNetwork::Finish(PendingLoad load) {
    Engine& engine = owner_.engine_;
    std::string error;
    if (!FindUnit(load.format, load.tier)) {
        error = "no such ad unit";
    } else if (!engine.System<DeviceQueries>().InternetReachable()) {
        error = "no network";
    } else {
        switch (engine.System<SimulationSettings>().Outcome(name_, AdFormatName(load.format),
                                                            load.tier)) {
            case UnitOutcome::Ok:
            // This unit loads normally; its failure comes later, in Present.
            case UnitOutcome::ShowFails:
                break;
            case UnitOutcome::Fail:
                error = "internal error";
                break;
            case UnitOutcome::None:
                error = "no fill";
                break;
        }
    }
    // The answer is the SDK's: it comes through a callback like any other, so the unit
    // counts its advert only when the main thread hears of it.
    Raise([this, load = std::move(load), error]() {
        // The callback uses this network, which holds because AdNetworks closes the inbox before
        // its networks are destroyed.
        if (error.empty()) {
            if (Unit* unit = FindUnit(load.format, load.tier)) ++unit->loaded;
            owner_.Record("loaded", load.placement, load.format, name_, load.tier);
        } else {
            owner_.Record("failed", load.placement, load.format, name_, load.tier);
        }
        // Called after the count and the log entry, so a handler may show the advert straight
        // away.
        if (load.done) load.done(error.empty(), error);
    });
}

bool AdNetwork::IsLoaded(AdFormat format, const std::string& tier) const {
    const Unit* unit = FindUnit(format, tier);
    return unit && unit->loaded > 0;
}

// The order of tiers_ is the preference: with "medium" and "all" loaded, the answer is "medium".
// The pointer is into tiers_ and lasts as long as the network.
const std::string* AdNetwork::ReadyTier(AdFormat format) const {
    for (const std::string& t : tiers_)
        if (IsLoaded(format, t)) return &t;
    return nullptr;
}

bool AdNetwork::Show(AdFormat format, const std::string& tier, const std::string& placement,
                     AdShowEvents events) {
    Unit* unit = FindUnit(format, tier);
    std::string problem;
    if (format == AdFormat::Banner || format == AdFormat::BigBanner)
        problem = "banners are shown with ShowBanner";
    else if (!unit || unit->loaded == 0)
        problem = "nothing loaded";
    else if (owner_.CardShowing())
        problem = "another advert is on screen";
    // A refusal leaves the loaded count alone, so the advert can be shown later.
    if (!problem.empty()) {
        if (events.failed) Raise([failed = events.failed, problem] { failed(problem); });
        return false;
    }
    // Taken before Present runs, so a show that fails there has used up its advert too.
    --unit->loaded;
    return owner_.Present(*this, format, tier, placement, std::move(events));
}

bool AdNetwork::ShowBanner(AdFormat format, const std::string& tier, const std::string& placement,
                           BannerPlace place) {
    Unit* unit = FindUnit(format, tier);
    if (!unit || unit->loaded == 0) return false;
    // Already up: a second call neither adds a banner nor logs another impression.
    if (BannerShowing(place)) return true;
    owner_.banners_.push_back({name_, tier, placement, format, place});
    owner_.Record("show", placement, format, name_, tier);
    owner_.Record("paid", placement, format, name_, tier);
    return true;
}

// Both name and place must match, so the two networks can each have a banner in the same place.
bool AdNetwork::BannerShowing(BannerPlace place) const {
    for (const AdNetworks::Banner& b : owner_.banners_)
        if (b.network == name_ && b.place == place) return true;
    return false;
}

// Stopping at the first match is enough, since ShowBanner puts up one a place. The unit's count is
// untouched, so the banner can return without a new load.
void AdNetwork::HideBanner(BannerPlace place) {
    auto& list = owner_.banners_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->network != name_ || it->place != place) continue;
        owner_.Record("close", it->placement, it->format, name_, it->tier);
        list.erase(it);
        return;
    }
}

// ---------------------------------------------------------------- both networks

AdNetworks::AdNetworks(Engine& engine, std::shared_ptr<CallbackInbox> inbox)
    : engine_(engine), inbox_(std::move(inbox)) {
    using F = AdFormat;
    // Six formats with three tiers give 18 units. The tier order matters to ReadyTier; the final
    // true selects worker callbacks.
    admob_ = std::make_unique<AdNetwork>(
        *this, kAdmob,
        std::vector<AdFormat>{F::Interstitial, F::Rewarded, F::Banner, F::BigBanner, F::AppOpen,
                              F::RewardedInterstitial},
        std::vector<std::string>{"high", "medium", "all"}, true);
    mediation_ = std::make_unique<AdNetwork>(
        *this, kMediation, std::vector<AdFormat>{F::Interstitial, F::Rewarded, F::Banner},
        std::vector<std::string>{""}, false);
}

// The body runs before the members are destroyed, so the inbox is closed while both networks still
// exist.
AdNetworks::~AdNetworks() {
    // Whatever a network still owes its callers is dropped with the inbox.
    inbox_->Close();
}

// Null for any other name, so callers must check.
AdNetwork* AdNetworks::Find(const std::string& name) {
    if (name == kAdmob) return admob_.get();
    if (name == kMediation) return mediation_.get();
    return nullptr;
}

void AdNetworks::Record(const std::string& action, const std::string& placement, AdFormat format,
                        const std::string& network, const std::string& tier) {
    const char* own = format == AdFormat::RewardedInterstitial ? AdFormatName(format) : "";
    engine_.System<AdLog>().Record(action, placement, AdKindName(format), network, tier, own);
}

void AdNetworks::OnWorker(std::function<void()> job) {
#ifdef __EMSCRIPTEN__
    job();  // the browser build has one thread; the answer still comes through the inbox
#else
    // The join blocks the calling thread, so a job must never wait for something the main thread
    // has yet to do.
    std::thread worker(std::move(job));
    worker.join();
#endif
}

bool AdNetworks::Present(AdNetwork& network, AdFormat format, const std::string& tier,
                         const std::string& placement, AdShowEvents events) {
    auto& settings = engine_.System<SimulationSettings>();
    // This ends before the card, hold and sound are touched, so there is nothing to undo. Only the
    // plain rewarded format consults the setting here.
    if (format == AdFormat::Rewarded &&
        settings.Outcome(network.Name(), AdFormatName(format), tier) == UnitOutcome::ShowFails) {
        engine_.System<AdLog>().Record("fail", placement, AdFormatName(format), network.Name(),
                                       tier);
        if (events.failed) network.Raise([failed = events.failed] { failed("show failed"); });
        return false;
    }
    Card card;
    card.network = network.Name();
    card.tier = tier;
    card.placement = placement;
    card.format = format;
    card.length = settings.AdvertSeconds(AdPaysReward(format));
    card_ = card;
    cardEvents_ = std::move(events);
    cardNetwork_ = &network;
    Record("show", placement, format, network.Name(), tier);
    Record("paid", placement, format, network.Name(), tier);
    // Released in CloseAd, which every presented card must therefore reach.
    engine_.HoldGame(true);
    AudioSystem& audio = engine_.System<AudioSystem>();
    // Read before muting, so that a player who had sound off still has it off afterwards. CloseAd
    // puts these values back over any change made while the card was up.
    mutedBefore_ = audio.Muted();
    pausedBefore_ = audio.Paused();
    audio.SetMuted(true);
    audio.SetPaused(true);  // the music goes on from where it was, not from later
    if (cardEvents_.opened) network.Raise(cardEvents_.opened);
    if (cardEvents_.paid) {
        // 0.012 for the two rewarded formats, 0.004 for interstitial and app-open adverts.
        const double value = AdPaysReward(format) ? kRewardedValue : kInterstitialValue;
        network.Raise([paid = cardEvents_.paid, value] { paid(value, "USD"); });
    }
    return true;
}

void AdNetworks::CloseAd() {
    if (!card_) return;
    // Everything needed later is taken out before the card is cleared, and `closed` is raised
    // last, when the game and sound are already restored and another advert may be shown.
    Card closing = *card_;
    AdShowEvents events = std::move(cardEvents_);
    AdNetwork* network = cardNetwork_;
    card_.reset();
    cardEvents_ = {};
    cardNetwork_ = nullptr;
    engine_.HoldGame(false);
    engine_.System<AudioSystem>().SetMuted(mutedBefore_);
    engine_.System<AudioSystem>().SetPaused(pausedBefore_);
    Record("close", closing.placement, closing.format, closing.network, closing.tier);
    if (events.closed) network->Raise(events.closed);
}

void AdNetworks::Step(FrameStage, float dt) {
    admob_->Step();
    mediation_->Step();
    if (!card_) return;
    // Time counts only while the game is held: with a length of 5 and steps of 0.5, the card has
    // played after ten such frames.
    card_->seconds += engine_.GameHeld() ? dt : 0;
    if (card_->seconds + 1e-9 < card_->length) return;
    // The flag matters because a played card can stay up for many frames, and each would otherwise
    // pay again. The reward is posted before CloseAd below posts `closed`.
    if (AdPaysReward(card_->format) && !card_->rewardPaid) {
        card_->rewardPaid = true;
        Record("reward", card_->placement, card_->format, card_->network, card_->tier);
        if (cardEvents_.rewarded) cardNetwork_->Raise(cardEvents_.rewarded);
    }
    // A fixed clock marks a headless run. With any other clock the card stays until CloseAd is
    // called from elsewhere.
    const bool headless = engine_.GetClock().IsFixed();
    if (headless && !engine_.System<SimulationSettings>().CloseManually()) CloseAd();
}

}  // namespace cs
