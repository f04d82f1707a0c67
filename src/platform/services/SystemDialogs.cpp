#include "platform/services/SystemDialogs.h"

#include "platform/services/SimulationSettings.h"

namespace cs {

SystemDialogs::SystemDialogs(Engine& engine, std::shared_ptr<CallbackInbox> inbox)
    : engine_(engine), inbox_(std::move(inbox)) {}

SystemDialogs::~SystemDialogs() {
    *self_ = nullptr;
}

void SystemDialogs::Open(Dialog& dialog, Answer answer, bool yes) {
    ++dialog.asked;
    dialog.waiting.push_back(std::move(answer));
    if (dialog.waiting.size() > 1) return;  // open already: it answers this one too
    std::weak_ptr<SystemDialogs*> self = self_;
    Dialog* open = &dialog;
    inbox_->Post([self, open, yes] {
        auto me = self.lock();
        if (!me || !*me) return;
        std::vector<Answer> answers;
        answers.swap(open->waiting);
        for (auto& a : answers)
            if (a) a(yes);
    });
}

void SystemDialogs::RequestConsent(Answer answer) {
    Open(consent_, std::move(answer), engine_.System<SimulationSettings>().ConsentGranted());
}

void SystemDialogs::RequestReview(Answer answer) {
    Open(review_, std::move(answer), engine_.System<SimulationSettings>().ReviewRates());
}

}  // namespace cs
