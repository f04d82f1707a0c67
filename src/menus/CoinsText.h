// CoinsText: keeps a counter's number equal to the coin balance (GameManager.Coins), so a
// menu's counter follows a daily prize or any other payment made while it shows.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiText.h"

namespace cs {

class CoinsText : public Behaviour {
public:
    Handle<UiText> text;

    void OnEnabled() override { OnFrame(); }
    void OnFrame() override;
    void RequireFields(RequiredFields& f) const override { f.Need("text", text); }

private:
    int shown_ = -1;
};

}  // namespace cs
