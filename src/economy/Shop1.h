// Shop1: a marker the shop's scene carries; it has no state and no operations.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class Shop1 : public Behaviour {};

}  // namespace cs
