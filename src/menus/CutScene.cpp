#include "menus/CutScene.h"

#include "platform/core/ResetList.h"

namespace cs {

bool CutScene::Loop = false;

namespace {
ResetEntry resetCutScene{[] { CutScene::Loop = false; }};
}  // namespace

}  // namespace cs
