#pragma once
// The achievement screen's tables: the engine's table view, made over a data
// source and a size. A touch that ends inside the cell it began on is also
// recorded (the touch point in the cell's space) before the delegate hears
// that the cell was touched.
#include "engine/TableView.h"

class cvChengjiuTableView : public eng::TableView {
public:
    // Where the last cell touch ended, in that cell's space.
    const eng::Point& getCellTouchPoint() const { return mCellTouchPoint; }

    void onTouchEnded(eng::Touch* touch) override;

protected:
    cvChengjiuTableView() = default;

    // Sets the size and the source and lays the cells out.
    template <class T>
    static T* createTable(eng::TableViewDataSource* source, const eng::Size& size) {
        T* table = new T;
        if (!table->initWithViewSize(size, nullptr)) {
            delete table;
            return nullptr;
        }
        table->autorelease();
        table->setDataSource(source);
        table->reloadData();
        return table;
    }

    eng::Point mCellTouchPoint;
};
