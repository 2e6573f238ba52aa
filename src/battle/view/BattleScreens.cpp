/*
 * Builds nodes for the battle screens and takes the player out of a battle. A frame, digit picture
 * or chapter record that is not there ends in an empty sprite, a plain label or world 0. Both ways
 * back use the same stage change to the main scene and differ only in the layer and the object
 * handed to it.
 */
#include "battle/view/BattleScreens.h"

#include "base/table/CXmlReader.h"
#include "base/table/ZoneMapTable_s.h"
#include "engine/Integer.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace battle_screens {

eng::Node* OpenByName(const char* className) { return kxUIMgr::OpenByClassName(className); }

eng::Node* ReadByName(const char* className) { return kxCcbControl::ReadCcbNode(cvCcbMgr::PathOf(className)); }

eng::Sprite* FrameSprite(const std::string& frameName) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : eng::Sprite::create();
}

eng::LabelAtlas* DigitLabel(const std::string& text, const std::string& charMap, int width, int height) {
    if (eng::LabelAtlas* label = eng::LabelAtlas::create(text, charMap, width, height, '0')) return label;
    // Cell size and start character go in before the text, so the text is set on a label that
    // already knows its cells.
    eng::LabelAtlas* label = eng::LabelAtlas::create();
    label->setItemSize(width, height);
    label->setStartChar('0');
    label->setString(text);
    return label;
}

int EnteredWorldId() {
    const ZoneMapTable_s* chapter = CXmlReader::GetInstance()->GetZoneMapTable(GameWorld::GetInst()->getEnterMapId());
    return chapter ? chapter->instance_id : 0;
}

void ReturnToMainScene(int layer) {
    // The zone map carries a world id as its argument; other layers are opened with null.
    if (layer == GAME_LAYER_ZONE_MAP) {
        ReturnToZoneMap(EnteredWorldId());
        return;
    }
    GameWorld::GetInst()->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, layer, nullptr);
}

void ReturnToZoneMap(int worldId) {
    GameWorld::GetInst()->ChangeToStageAndOpenLayer(GAME_STAGE_MAIN_SCENE, GAME_LAYER_ZONE_MAP,
                                                    eng::Integer::create(worldId));
}

}  // namespace battle_screens
