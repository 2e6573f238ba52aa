#pragma once
// The requests of the trade market.
class cvMarketRequests {
public:
    // CltTradeMarketQue: sub_cmd a (TRADE_QUE_TYPE), append1 b and append2 c when not 0.
    static void OnRequestCltTradeMarketQue(int a, int b, int c);
};
