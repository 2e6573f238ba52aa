/*
 * Gives the task and activity screens their common steps: opening other screens, starting a
 * battle, formatting a number into a UI text and building table lists. Panel numbers go through
 * `PanelClass` to a class name and then to `Open`. Lists start with `AddListTo`, after which the
 * data source can obtain its cells from `CellWithRow`. All methods are static and keep nothing
 * between calls.
 */
#include "screens/tasks/cvTaskScreens.h"

#include <cstdio>
#include <vector>

#include "battle/view/cvBattleSys.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "screens/tasks/cvPlayerTasks.h"
#include "screens/tasks/kxTaskLinksPort.h"
#include "state/entity/kxPlayer.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

namespace {

// The order is the panel numbering: panel n is entry n - 1, so moving an entry changes where
// existing links lead.
const char* const kPanels[cvTaskScreens::kAssistantPanels] = {
    "cvShilingge40layer", "cvRongluLayer", "cvPvpLayer", "cvStore40Layer",
    "cvStockLayer",       "cvTributeLayer", "cvHostelLayer",
};

}  // namespace

const char* cvTaskScreens::PathOf(const char* className) { return cvCcbMgr::PathOf(className); }

eng::Node* cvTaskScreens::Open(const char* className) { return kxUIMgr::OpenByClassName(className); }

const char* cvTaskScreens::PanelClass(int n, int lastPanel) {
    // The caller's limit narrows the table: panel 5 is null with a `lastPanel` of 4 and
    // "cvStockLayer" with 7. The second limit keeps a larger `lastPanel` from reading past the
    // array.
    if (n < 1 || n > lastPanel || n > kAssistantPanels) return nullptr;
    return kPanels[n - 1];
}

void cvTaskScreens::OpenPanel(int n, int lastPanel) {
    if (const char* className = PanelClass(n, lastPanel)) Open(className);
}

void cvTaskScreens::GoToBattle(int zoneId) {
    kxPlayer* player = cvPlayerTasks::Player();
    if (!player || player->GetFormationPetsCount() <= 0) {
        kxUIMgr::EchoMessage(UiText("UI_SHANGZHENG_NUMBER_ZERO"));
        return;
    }
    cvBattleSys::RequestBattleStart(zoneId);
}

void cvTaskScreens::SetButton(eng::MenuItem* item, bool enabled, bool selected) {
    if (!item) return;
    item->setEnabled(enabled);
    if (selected) {
        item->selected();
    } else {
        item->unselected();
    }
}

// Walks the text one conversion at a time. "%d/100%%" passes with one conversion, "%d/%d" fails
// with two, and "%s", "%ld" or a lone "%" at the end fails at once.
bool cvTaskScreens::IsOneNumberFormat(const std::string& format) {
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i >= format.size()) return false;
        if (format[i] == '%') continue;
        while (i < format.size() && std::string("-+ #0").find(format[i]) != std::string::npos) ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        }
        if (i >= format.size() || (format[i] != 'd' && format[i] != 'i')) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string cvTaskScreens::FormatNumber(const char* key, int value) {
    const std::string format = UiText(key);
    if (!IsOneNumberFormat(format)) {
        eng::log("[ERROR] UI text %s is not a format of one number; it is shown as it is", key ? key : "(none)");
        return format;
    }
    // The format's length plus 64 leaves room for the digits of an int and moderate padding;
    // `snprintf` cuts a wider result instead of writing past the buffer.
    std::vector<char> text(format.size() + 64);
    std::snprintf(text.data(), text.size(), format.c_str(), value);
    return text.data();
}

eng::TableView* cvTaskScreens::AddListTo(eng::Node* holder, eng::TableViewDataSource* source,
                                         eng::TableViewDelegate* delegate) {
    if (!holder) return nullptr;
    eng::TableView* table = eng::TableView::create(source, holder->getContentSize());
    if (!table) return nullptr;
    table->setDirection(eng::ScrollViewDirection::Vertical);
    table->setDelegate(delegate);
    holder->addChild(table);
    return table;
}

eng::TableViewCell* cvTaskScreens::CellWithRow(eng::TableView* table, const char* rowClass, const eng::Size& size,
                                               int rowTag) {
    // A reused cell comes back with its former row and contents, so the caller has to fill in the
    // row again for the new index.
    eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (cell) return cell;
    cell = eng::TableViewCell::create();
    if (eng::Node* row = kxCcbControl::ReadCcbNode(PathOf(rowClass))) {
        row->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        cell->addChild(row, 0, rowTag);
    }
    return cell;
}

eng::Node* cvTaskScreens::ChildByTag(eng::Node* cell, int tag) { return cell ? cell->getChildByTag(tag) : nullptr; }
