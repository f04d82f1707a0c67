// ShowBannerInshop: a shop screen shows both banners when it starts (the bottom one may come
// back after a play scene hid it).
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class ShowBannerInshop : public Behaviour {
public:
    void OnStarted() override;
};

}  // namespace cs
