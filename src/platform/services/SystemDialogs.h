// The system dialogs the game asks for, simulated: the advert consent form and the in-app
// review dialog. Headless, each answers at the next drain of the MainThreadQueue (as a system
// dialog answers later, never inside the call) with what the tester set (SimulationSettings:
// `ads consent granted|denied`, `ads review rate|dismiss`, or the settings file). In a window
// the dialog stays open (Open says which; the advert screen draws it) until the player
// answers it (Answer). Every request is counted, so tests can see that a dialog was asked
// for. One of each at a time: a request while one is open gets that one's answer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/MainThreadQueue.h"

namespace cs {

class SystemDialogs : public EngineSystem {
public:
    using Reply = std::function<void(bool yes)>;

    SystemDialogs(Engine& engine, std::shared_ptr<CallbackInbox> inbox);
    ~SystemDialogs() override;

    // yes: consent granted.
    void RequestConsent(Reply reply);
    // yes: the player rated.
    void RequestReview(Reply reply);
    int ConsentRequests() const { return consent_.asked; }
    int ReviewRequests() const { return review_.asked; }

    enum class Kind { None, Consent, Review };
    // The dialog waiting for the player (a window only; the consent form first).
    Kind Open() const;
    // The player's answer to the open dialog (nothing when none is open).
    void Answer(bool yes);

private:
    struct Dialog {
        int asked = 0;
        std::vector<Reply> waiting;
    };
    void Open(Dialog& dialog, Reply reply, bool yes);
    static void Tell(Dialog& dialog, bool yes);

    Engine& engine_;
    std::shared_ptr<CallbackInbox> inbox_;
    Dialog consent_, review_;
    std::shared_ptr<SystemDialogs*> self_ = std::make_shared<SystemDialogs*>(this);
};

}  // namespace cs
