/*
 * Gives the category list its own type over the shared touch-recording table.
 */
#pragma once
// The table of achievement categories.
#include "screens/tasks/cvChengjiuTableView.h"

class cvChengjiuNameTableView : public cvChengjiuTableView {
public:
    static cvChengjiuNameTableView* create(eng::TableViewDataSource* source, const eng::Size& size) {
        return createTable<cvChengjiuNameTableView>(source, size);
    }

protected:
    // The base's createTable runs new on this class, so it needs the protected constructor.
    friend class cvChengjiuTableView;
    cvChengjiuNameTableView() = default;
};
