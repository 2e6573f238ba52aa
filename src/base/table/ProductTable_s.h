#pragma once
// One product of the shop. Table "product", file "data/xml/product.xml"; key `id`.
#include <string>
#include <vector>

template <class T>
class XmlFieldList;

struct ProductTable_s {
    int id = 0;                        // product id
    std::string name;                  // name
    int type = 0;                      // product type (the shop keeps lists 0 and 1)
    int price_type = 0;                // currency of the price
    int price = 0;                     // price
    int discount_price = 0;            // discounted price
    std::vector<int> limit_role_attr;  // pairs of attribute kind and threshold, from "a,b,..."
    int limit_time_type = 0;           // kind of sale period: 1 and 3 sell at any time
    std::string limit_begin_time;      // start of the sale period "year,month,day,hour,minute"
    std::string limit_end_time;        // end of the sale period, same form
    int limit_num = 0;                 // purchase limit, 0 for none
    int goods_id = 0;                  // the goods sold (GoodsTable_s)
    int goods_stacks = 0;              // goods per purchase
    std::string resource;              // picture
    std::string description;           // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<ProductTable_s>& Fields();
};
