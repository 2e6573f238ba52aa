#pragma once
// What the icon manager asks of the card resources (the UI widgets, which sit
// above it): register the small card-head sheet and the goods icon sheets.
// The card resources register the answer; without it no sheet is registered.
class kxIconSheetsPort {
public:
    virtual ~kxIconSheetsPort() = default;
    virtual void LoadSmallCardHeads() = 0;
    virtual void LoadGoodsIcons() = 0;

    // Not owned; null removes it.
    static void Register(kxIconSheetsPort* port);
    static kxIconSheetsPort* Get();
    // Both sheets through the registered answer, or nothing.
    static void LoadCardHeadsAndGoodsIcons();
};
