#include "screens/tasks/cvChengjiuTableView.h"

#include "core/mgr/kxActorMgr.h"
#include "engine/Touch.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"

eng::TableViewCell* cvChengjiuTableView::CellWithRow(eng::TableView* table, const char* rowClass,
                                                     const eng::Size& size, int rowTag) {
    if (eng::TableViewCell* cell = table ? table->dequeueCell() : nullptr) return cell;
    eng::TableViewCell* cell = eng::TableViewCell::create();
    const char* path = cvCcbMgr::mCcbMgr ? cvCcbMgr::mCcbMgr->GetPath(rowClass) : nullptr;
    if (eng::Node* row = kxCcbControl::ReadCcbNode(path)) {
        row->setPosition(size.width / 2.0f, size.height / 2.0f);
        cell->addChild(row, 0, rowTag);
    }
    return cell;
}

kxPlayer* cvChengjiuTableView::Player() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

void cvChengjiuTableView::onTouchEnded(eng::Touch* touch) {
    eng::TableViewCell* cell = getTouchedCell();
    if (cell && touch) {
        const eng::Point inCell = cell->convertTouchToNodeSpace(touch);
        const eng::Size& size = cell->getContentSize();
        if (inCell.x >= 0 && inCell.y >= 0 && inCell.x <= size.width && inCell.y <= size.height) {
            mCellTouchPoint = inCell;
        }
    }
    eng::TableView::onTouchEnded(touch);
}
