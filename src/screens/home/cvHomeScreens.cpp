/*
 * Offers static helpers without state of their own: they pass the call on to the screen manager,
 * the note box or the armature classes.
 */
#include "screens/home/cvHomeScreens.h"

#include <string>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

eng::Node* cvHomeScreens::Open(const char* className) { return kxUIMgr::OpenByClassName(className); }

void cvHomeScreens::ShowToBeContinue() { ShowNote("UI_CommonInfo_ToBeContinue"); }

void cvHomeScreens::ShowNote(const char* key) {
    std::string text = UiText(key);
    NoteBox::ShowNote(text, eng::Size(0.0f, 0.0f));
}

eng::Armature* cvHomeScreens::CreateTip() {
    // The file has to be registered first, because create looks the armature up by its name alone.
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTipArmatureFile);
    eng::Armature* tip = eng::Armature::create(kTipArmature);
    tip->getAnimation()->play(kTipAnimation);
    return tip;
}
