#include "ads/VideoPanals.h"

#include "platform/core/ResetList.h"

namespace cs {

bool VideoPanals::touch = true;
bool VideoPanals::ads = true;
Handle<VideoPanals> VideoPanals::instance;

namespace {
ResetEntry resetVideoPanals{[] {
    VideoPanals::touch = true;
    VideoPanals::ads = true;
    VideoPanals::instance = nullptr;
}};
}  // namespace

}  // namespace cs
