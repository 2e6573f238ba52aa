#pragma once
// The player's shop record: how many of each product the player has bought,
// whether a product may be bought now and how many more, the two shop lists
// of the product table, and the buy requests.
#include <string>
#include <vector>

#include "state/entity/kxEntity.h"

namespace cl {
class CltProductUpdate;
}
namespace eng {
class Array;
class Dictionary;
}  // namespace eng
struct ProductTable_s;

class cvStore : public kxEntity {
public:
    static constexpr int kUnlimited = 999999;

    // A new autoreleased record with no counts and empty lists.
    static cvStore* Create();
    ~cvStore() override;

    // Message 1120: the bought count of every listed product (a count beyond
    // the int range is kept as the largest int).
    void ParseProductUpdate(const cl::CltProductUpdate& update);
    // Stores the bought count of a product, replacing an earlier one.
    void AddHavedBuyThing(int productId, int count);
    // The stored count; 0 without one.
    int GetLlimitThingHavedBuyCount(int productId) const;
    // The product record, or null.
    const ProductTable_s* GetProductTable(int productId) const;
    // How many more may be bought: 999999 without a limit, 0 for an unknown
    // product or when the limit is used up (or exceeded), at most the largest int.
    int GetCanBuyCount(int productId) const;
    // Whether the product may be bought now by a player of that level and VIP level.
    bool IsProductCanBuy(int productId, int level, int vipLevel) const;
    // An attribute requirement (kind, threshold): kind 0 needs the VIP level,
    // kind 1 the player level, any other kind is always met; a list shorter
    // than two numbers requires nothing.
    static bool IsProductCanBuyByAttr(const std::vector<int>& attr, int level, int vipLevel);
    // Whether now, on the server-corrected clock, lies within the sale window
    // of two texts "year,month,day,hour,minute" (cvSaleTime: type 0 a daily
    // window of hour and minute, from the start minute to the end minute
    // exclusive, across midnight when the end is earlier); a malformed text
    // or an empty window answers false.
    static bool IsInTime(const std::string& begin, const std::string& end, int timeType);
    // The same at a given moment, in seconds since 1970.
    static bool IsInTime(const std::string& begin, const std::string& end, int timeType, long long now);
    // The display form of a time text: kind 0 "hour:minute", kind 2
    // "year-month-day hour:minute"; "" for other kinds or a short text.
    static std::string GetLimitTimeStr(const std::string& time, int kind);
    // Sorts the product ids into the lists of type 0 and 1 (once).
    void InitTableData();
    // Product ids (engine integers) of type 0 and of type 1, ascending.
    eng::Array* GetListOfType0() const { return m_list0; }
    eng::Array* GetListOfType1() const { return m_list1; }
    // Sends the buy request of a count of a product.
    void BuyGoods(int productId, int count);
    void BuySomething(int productId, int count);

protected:
    cvStore();

private:
    eng::Dictionary* m_bought = nullptr;
    eng::Array* m_list0 = nullptr;
    eng::Array* m_list1 = nullptr;
    bool m_listsBuilt = false;
};
