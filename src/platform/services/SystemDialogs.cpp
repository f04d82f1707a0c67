/*
 * Collects replies per dialog and answers them together through Tell. On a fixed clock the first
 * request posts one inbox task carrying the setting read at that moment; otherwise the replies
 * wait for Answer.
 */
#include "platform/services/SystemDialogs.h"

#include "platform/services/SimulationSettings.h"

namespace cs {

SystemDialogs::SystemDialogs(Engine& engine, std::shared_ptr<CallbackInbox> inbox)
    : engine_(engine), inbox_(std::move(inbox)) {}

SystemDialogs::~SystemDialogs() {
    *self_ = nullptr;
}

void SystemDialogs::Tell(Dialog& dialog, bool yes) {
    std::vector<Reply> replies;
    // Emptied before any reply runs, so a reply that asks again opens a new round instead of
    // growing the vector being walked.
    replies.swap(dialog.waiting);
    for (auto& r : replies)
        if (r) r(yes);
}

void SystemDialogs::Open(Dialog& dialog, Reply reply, bool yes) {
    ++dialog.asked;
    dialog.waiting.push_back(std::move(reply));
    if (dialog.waiting.size() > 1) return;      // open already: it answers this one too
    if (!engine_.GetClock().IsFixed()) return;  // a window: the player answers
    // The task may run after this object is gone: then lock() fails or yields null, and `open`,
    // which points into a member, is not touched.
    std::weak_ptr<SystemDialogs*> self = self_;
    Dialog* open = &dialog;
    inbox_->Post([self, open, yes] {
        if (auto me = self.lock(); me && *me) Tell(*open, yes);
    });
}

SystemDialogs::Kind SystemDialogs::Open() const {
    if (engine_.GetClock().IsFixed()) return Kind::None;
    if (!consent_.waiting.empty()) return Kind::Consent;
    if (!review_.waiting.empty()) return Kind::Review;
    return Kind::None;
}

void SystemDialogs::Answer(bool yes) {
    switch (Open()) {
        case Kind::Consent:
            return Tell(consent_, yes);
        case Kind::Review:
            return Tell(review_, yes);
        case Kind::None:
            return;
    }
}

void SystemDialogs::RequestConsent(Reply reply) {
    Open(consent_, std::move(reply), engine_.System<SimulationSettings>().ConsentGranted());
}

void SystemDialogs::RequestReview(Reply reply) {
    Open(review_, std::move(reply), engine_.System<SimulationSettings>().ReviewRates());
}

}  // namespace cs
