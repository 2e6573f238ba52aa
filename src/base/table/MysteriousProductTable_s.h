#pragma once
// One product of the travelling merchant and of the arena exchange. Table "mysterious_product", file "data/xml/mysterious_product.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct MysteriousProductTable_s {
    int id = 0;                   // product id
    int type = 0;                 // product type (lists 0 and 1)
    int price_type = 0;           // currency of the price
    int price = 0;                // price
    int limit_num = 0;            // purchase limit
    std::string limit_role_attr;  // role requirement
    std::string content;          // what the product gives: "kind,id,count;..."

    // The fields in the order they are read from the file.
    static const XmlFieldList<MysteriousProductTable_s>& Fields();
};
