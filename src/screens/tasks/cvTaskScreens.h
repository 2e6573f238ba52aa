#pragma once
// What the task and activity screens share: opening a screen by its class
// name, the numbered panels and the battle their links lead to, the
// enabled-and-selected look of their buttons, UI texts used as number
// formats, the row cells of their lists and the short wait of their tutorials.
#include <string>

#include "engine/Size.h"

namespace eng {
class MenuItem;
class Node;
class Ref;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace eng

class cvTaskScreens {
public:
    // Panels 1 to 4 are the task list's; the assistant panel knows 1 to 7.
    static constexpr int kTaskPanels = 4;
    static constexpr int kAssistantPanels = 7;

    // The layout path registered for the class, or null.
    static const char* PathOf(const char* className);
    // Opens the screen of that class centred; null when it has no layout or
    // the layout cannot be read.
    static eng::Node* Open(const char* className);

    // The class of panel n (1 spirit hall, 2 furnace, 3 arena, 4 shop, 5 trade
    // market, 6 tribute, 7 inn), or null outside 1..lastPanel.
    static const char* PanelClass(int n, int lastPanel);
    // Opens panel n; nothing outside 1..lastPanel.
    static void OpenPanel(int n, int lastPanel);
    // The battle of a zone: without a pet in the formation only the toast of
    // "UI_SHANGZHENG_NUMBER_ZERO"; otherwise the battle request.
    static void GoToBattle(int zoneId);

    // Enabled or not, shown selected or not; nothing for a null item.
    static void SetButton(eng::MenuItem* item, bool enabled, bool selected);

    // The UI text of the key used as the format of one integer. A text that
    // is not such a format (no conversion, another one, or more than one) is
    // answered as it is, with a log line, and never used as a format.
    static std::string FormatNumber(const char* key, int value);
    // Whether a text holds exactly one integer conversion ("%d" or "%i", with
    // flags, width or precision) besides any "%%".
    static bool IsOneNumberFormat(const std::string& format);

    // A vertical table of the holder's size over the source, filling from
    // the bottom, with the delegate, added to the holder; null without a holder.
    static eng::TableView* AddListTo(eng::Node* holder, eng::TableViewDataSource* source,
                                     eng::TableViewDelegate* delegate);
    // A free cell of the table, or a new one holding the row read from the
    // layout of `rowClass`, centred in a cell of `size`, under `rowTag`; a row
    // whose layout cannot be read leaves the new cell empty.
    static eng::TableViewCell* CellWithRow(eng::TableView* table, const char* rowClass, const eng::Size& size,
                                           int rowTag);
    // The row of type T under the tag of the cell, or null.
    template <class T>
    static T* RowIn(eng::Node* cell, int rowTag);

    // A new, initialised, autoreleased screen or row of type T (null when
    // its init fails): the create() of every class here.
    template <class T>
    static T* Create();

private:
    static eng::Node* ChildByTag(eng::Node* cell, int tag);
};

template <class T>
T* cvTaskScreens::Create() {
    T* made = new T;
    if (!made->init()) {
        delete made;
        return nullptr;
    }
    made->autorelease();
    return made;
}

template <class T>
T* cvTaskScreens::RowIn(eng::Node* cell, int rowTag) {
    return dynamic_cast<T*>(ChildByTag(cell, rowTag));
}
