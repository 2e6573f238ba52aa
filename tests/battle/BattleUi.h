#pragma once
// What the battle and map screens' tests read off the UI: the toasts shown,
// the chapter progress the server would have sent, and screens opened by
// class name.
#include <string>
#include <vector>

#include "engine/Array.h"
#include "engine/Label.h"
#include "protos/CltInstance.pb.h"
#include "state/entity/InstanceSeverData.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxUIMgr.h"

namespace battle_ui {

// The texts of the toasts on screen, oldest first.
inline std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
        if (auto* toast = dynamic_cast<kxFlowTipsView*>(child)) texts.push_back(toast->getLabel()->getString());
    }
    return texts;
}

// Progress records (chapter id, stars), as message 1060 brings them.
inline void Progress(const std::vector<std::pair<int, int>>& chapters) {
    cl::CltChapterUpdate update;
    for (const auto& c : chapters) {
        cl::ChapterData* data = update.add_data();
        data->set_chapter_id(static_cast<uint32_t>(c.first));
        data->set_stars(static_cast<uint32_t>(c.second));
        data->set_victory_times(0);
    }
    InstanceSeverData::GetInst()->SetData(update);
}

// The screen of a registered class name, opened centred, as its type.
template <class T>
T* Open(const char* className) {
    return dynamic_cast<T*>(kxUIMgr::CreateUI(cvCcbMgr::mCcbMgr->GetPath(className), kxUIMgr::LAYOUT_CENTER));
}

}  // namespace battle_ui
