#pragma once
// One tradable kind of the market. Table "trade_market", file "data/xml/trade_market.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct TradeMarketTable_s {
    int id = 0;          // entry id
    int type = 0;        // selects whether sys_id names equipment (0) or goods (1)
    int tag = 0;         // market tab
    int sys_id = 0;      // the goods or equipment traded
    int type_price = 0;  // currency of the price
    int base_price = 0;  // base price
    int buy_stop = 0;    // buy-stop value
    int buy_open = 0;    // buy-open value
    int buy_limit = 0;   // buy limit
    int sell_limit = 0;  // sell limit

    // The fields in the order they are read from the file.
    static const XmlFieldList<TradeMarketTable_s>& Fields();
};
