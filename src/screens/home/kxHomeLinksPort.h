#pragma once
// What the home screen's tip marks ask of the shop, which links the home
// screen and so sits above it: whether the shop screen is open. The shop
// registers the answer at static initialisation; without it the question
// answers false.
class kxHomeLinksPort {
public:
    virtual ~kxHomeLinksPort() = default;

    // Whether the shop screen (cvStore40Layer) is open.
    virtual bool IsShopOpen() = 0;

    // Not owned; null removes it.
    static void Register(kxHomeLinksPort* port);
    static kxHomeLinksPort* Get();

    // Through the registered answer, when there is one.
    static bool ShopOpen();
};
