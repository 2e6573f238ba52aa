#pragma once
// The soul-jade inlay screen, opened over the equipment information popup:
// the piece's five sockets and, below them, a list for the selected socket:
// every soul jade the player holds, each with an inlay button (through the
// confirm window), or the one jade in a filled socket with a remove button
// (sent at once). A touch that ends on the screen outside its buttons and
// list closes it.
#include "engine/TableView.h"
#include "ui/kxGuidedScreen.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
}  // namespace eng
class cvEquipItem;
class cvEquipmentInlayLine;

// The list under the sockets: a filled socket's jade, or the bag's soul jades
// whose count is not 0, in bag order, from the top.
class EquipmentInLayStoneDataSource : public eng::Ref, public eng::TableViewDataSource {
public:
    static constexpr float kCellWidth = 377.0f;
    static constexpr float kCellHeight = 90.0f;
    static constexpr int kRowTag = 1;

    static EquipmentInLayStoneDataSource* create();
    ~EquipmentInLayStoneDataSource() override;

    // The equipment, the selected socket's content (-1 closed, 0 empty, else
    // the jade's goods id) and the socket number 1 to 5.
    void SetData(int equipmentId, int jadeInSocket, int socket);
    int GetJadeInSocket() const { return mJadeInSocket; }
    int GetSocket() const { return mSocket; }

    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned int idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned int idx) override;
    // 0 for a closed socket, 1 for a filled one, else the held soul jades.
    unsigned int numberOfCellsInTableView(eng::TableView* table) override;
    // The row of a cell, or null.
    static cvEquipmentInlayLine* RowOf(eng::Node* cell);

protected:
    EquipmentInLayStoneDataSource();

    int mEquipmentId = 0;
    int mJadeInSocket = 0;
    int mSocket = 1;
    eng::Array* mJades = nullptr;  // the soul jades listed at the last count
};

class cvEquipmentInlayLayer : public kxGuidedScreen, public eng::TableViewDelegate {
public:
    static constexpr const char* kClassName = "cvEquipmentInlayLayer";
    static constexpr int kSockets = 5;
    static constexpr int kJadeTag = 1;      // the jade's picture in a socket
    static constexpr int kClosedLook = 101;
    static constexpr int kOpenLook = 102;
    static constexpr int kClosed = -1;      // a socket's user data: closed, 0 open and empty, else the jade

    static cvEquipmentInlayLayer* create();
    // Opens the screen for the equipment and the pet; the screen, or null.
    static cvEquipmentInlayLayer* CreateWithEid(int equipmentId, int petId);
    ~cvEquipmentInlayLayer() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // Places the screen, loads the soul-jade sheet, builds the list, registers
    // with the tutorial.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;
    void GuideLoop(int step) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Redraws the sockets from the equipment and reloads the list (after
    // every inlay and removal result).
    void UpdateInlayGrids();
    // Selects socket k (1 to 5) unless it is closed.
    void OnGrid_1(eng::Ref* sender);
    void OnGrid_2(eng::Ref* sender);
    void OnGrid_3(eng::Ref* sender);
    void OnGrid_4(eng::Ref* sender);
    void OnGrid_5(eng::Ref* sender);
    void SelectSocket(int socket);
    // The tutorial's stand-in for a row's button: the button's user data is the row.
    void Guide_AgentBtnEvent(eng::Ref* button);

    int GetEquipmentId() const { return mEquipmentId; }
    int GetPetId() const { return mPetId; }
    int GetSelectedSocket() const { return mSelectedSocket; }
    // A socket's user data: -1 closed, 0 empty, else the jade's goods id.
    int SocketContent(int socket) const;
    eng::TableView* GetTableView() const { return mTableView; }
    EquipmentInLayStoneDataSource* GetDataSource() const { return mDataSource; }

    eng::Node* mNodeForView = nullptr;
    eng::Node* mSprGrid[kSockets] = {};

protected:
    cvEquipmentInlayLayer() : kxGuidedScreen(kClassName) {}
    template <class T>
    friend T* kxNewScreen();

    cvEquipItem* Equipment() const;

    eng::TableView* mTableView = nullptr;  // retained
    EquipmentInLayStoneDataSource* mDataSource = nullptr;
    int mEquipmentId = 0;
    int mPetId = 0;
    int mSelectedSocket = 1;
};

class cvEquipmentInlayLayerLoader : public kxScreenLoader<cvEquipmentInlayLayer, cvEquipmentInlayLayerLoader> {};
