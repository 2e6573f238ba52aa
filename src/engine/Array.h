#pragma once
// Ordered array of engine objects. It retains what it holds and releases an
// element when the element leaves it or the array dies.
#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(unsigned int capacity);
    // A new array holding the same elements (a snapshot for safe iteration).
    static Array* createWithArray(const Array* other);
    ~Array() override;

    unsigned int count() const { return static_cast<unsigned int>(data_.size()); }
    Ref* objectAtIndex(unsigned int index) const;  // null when out of range
    Ref* lastObject() const;
    // Index of the first occurrence, or kNotFound.
    unsigned int indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const;

    void addObject(Ref* object);
    void addObjectsFromArray(const Array* other);
    // An index past the end appends.
    void insertObject(Ref* object, unsigned int index);
    // Removes the first occurrence; nothing when absent.
    void removeObject(Ref* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned int a, unsigned int b);
    void replaceObjectAtIndex(unsigned int index, Ref* object);

    std::vector<Ref*>::const_iterator begin() const { return data_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return data_.end(); }
    const std::vector<Ref*>& data() const { return data_; }
    // Counts the changes of the contents: an index kept beside the array
    // knows from it whether the array has changed since it was built.
    unsigned long long revision() const { return revision_; }

    static constexpr unsigned int kNotFound = 0xffffffffu;

protected:
    Array() = default;

private:
    std::vector<Ref*> data_;
    unsigned long long revision_ = 0;
};

}  // namespace eng
