/*
 * Registers the medicine icon as a named sprite frame and has the card-head and goods sheets
 * loaded through their port. Purging takes back the medicine frame alone.
 */
#include "state/mgr/cvIconMgr.h"

#include "engine/FileUtils.h"
#include "engine/Rect.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "state/mgr/kxIconSheetsPort.h"

namespace {
cvIconMgr* g_manager = nullptr;
}  // namespace

cvIconMgr* cvIconMgr::GetInstance() {
    if (!g_manager) g_manager = new cvIconMgr;
    return g_manager;
}

bool cvIconMgr::LoadResource() {
    // A picture that is missing or yields no texture costs only this frame: the sheets are still
    // loaded and the answer stays true.
    if (eng::FileUtils::getInstance()->isFileExist(kMedicineFile)) {
        if (eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(kMedicineFile)) {
            eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 65, 75));
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, kMedicineFrame);
        }
    }
    kxIconSheetsPort::LoadCardHeadsAndGoodsIcons();
    return true;
}

void cvIconMgr::PurgeIconResource() { eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kMedicineFrame); }
