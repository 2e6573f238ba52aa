#pragma once
// Dictionary of engine objects under int or string keys (both kinds may be
// mixed). It retains its values. Iteration and `allKeys` follow insertion
// order; setting a key to a different object moves the key to the end, as a
// removal followed by an insertion would.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Array;

class Dictionary : public Ref {
public:
    struct Element {
        bool intKey;
        long long intValue;
        std::string stringValue;
        Ref* object;
    };

    static Dictionary* create();
    ~Dictionary() override;

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, long long key);
    Ref* objectForKey(const std::string& key) const;  // null when absent
    Ref* objectForKey(long long key) const;
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(long long key);
    void removeAllObjects();
    unsigned int count() const { return static_cast<unsigned int>(elements_.size()); }

    // Keys in insertion order, as boxed Integer and String objects.
    Array* allKeys() const;
    std::vector<long long> intKeys() const;
    std::vector<std::string> stringKeys() const;

    std::list<Element>::const_iterator begin() const { return elements_.begin(); }
    std::list<Element>::const_iterator end() const { return elements_.end(); }

protected:
    Dictionary() = default;

private:
    void eraseElement(std::list<Element>::iterator it);

    std::list<Element> elements_;
    std::unordered_map<long long, std::list<Element>::iterator> byInt_;
    std::unordered_map<std::string, std::list<Element>::iterator> byString_;
};

}  // namespace eng
