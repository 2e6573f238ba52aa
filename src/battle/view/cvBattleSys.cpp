#include "battle/view/cvBattleSys.h"

#include "battle/view/cvBattleMainLayer.h"
#include "core/utils/PlaceholderCalls.h"
#include "ui/kxUIMgr.h"

void cvBattleSys::RefreshUI() {
    if (kxUIMgr::FindUI<cvBattleMainLayer>()) RecordPlaceholderCall("cvBattleSys::RefreshUI");
}
