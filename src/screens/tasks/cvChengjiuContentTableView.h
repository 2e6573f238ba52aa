/*
 * Gives the achievement side its own table type, with all behaviour inherited from
 * cvChengjiuTableView.
 */
#pragma once
// The table of the achievements of one category.
#include "screens/tasks/cvChengjiuTableView.h"

class cvChengjiuContentTableView : public cvChengjiuTableView {
public:
    static cvChengjiuContentTableView* create(eng::TableViewDataSource* source, const eng::Size& size) {
        return createTable<cvChengjiuContentTableView>(source, size);
    }

protected:
    // The base class's createTable constructs the object and needs access to the protected
    // constructor.
    friend class cvChengjiuTableView;
    cvChengjiuContentTableView() = default;
};
