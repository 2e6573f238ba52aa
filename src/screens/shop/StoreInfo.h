#pragma once
// One entry of the shop's goods pages: a product's name, goods id (its icon),
// id, description, prices and currency, as the shop list copies them from the
// product table.
#include <string>

#include "engine/Ref.h"

class StoreInfo : public eng::Ref {
public:
    // A new autoreleased entry with empty texts and every number 0.
    static StoreInfo* create();

    virtual const std::string& getStorePropName() const { return m_name; }
    virtual void setStorePropName(const std::string& value) { m_name = value; }
    // The goods id of the product.
    virtual int getStorePropIconName() const { return m_iconName; }
    virtual void setStorePropIconName(int value) { m_iconName = value; }
    virtual const std::string& getStorePropIcon() const { return m_icon; }
    virtual void setStorePropIcon(const std::string& value) { m_icon = value; }
    // The product id.
    virtual int getStorePropId() const { return m_id; }
    virtual void setStorePropId(int value) { m_id = value; }
    virtual const std::string& getStorePropDescription() const { return m_description; }
    virtual void setStorePropDescription(const std::string& value) { m_description = value; }
    virtual int getStorePropPrice() const { return m_price; }
    virtual void setStorePropPrice(int value) { m_price = value; }
    virtual int getStorePropSpecialPrice() const { return m_specialPrice; }
    virtual void setStorePropSpecialPrice(int value) { m_specialPrice = value; }
    virtual int getStorePriceType() const { return m_priceType; }
    virtual void setStorePriceType(int value) { m_priceType = value; }

protected:
    StoreInfo() = default;

    std::string m_name;
    int m_iconName = 0;
    std::string m_icon;
    int m_id = 0;
    std::string m_description;
    int m_price = 0;
    int m_specialPrice = 0;
    int m_priceType = 0;
};
