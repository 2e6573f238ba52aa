#pragma once
// Ordered array of engine objects. It retains what it holds and releases an
// element when the element leaves it or the array dies. Elements that carry
// an int key (an id) can be found, removed and replaced by it: the array keeps
// an index of their keys. An append, a clearing, a keyed removal and a keyed
// replacement keeping the key keep the index in step, so that a keyed call
// then takes constant time; after an insertion, a removal by place, an
// exchange or a replacement by place the next keyed call builds the index
// again, in one pass over the array.
#include <cstddef>
#include <memory>
#include <unordered_map>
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

    unsigned int count() const { return static_cast<unsigned int>(data_.size() - holes_); }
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

    std::vector<Ref*>::const_iterator begin() const { return settled().begin(); }
    std::vector<Ref*>::const_iterator end() const { return settled().end(); }
    const std::vector<Ref*>& data() const { return settled(); }
    // Counts the changes of the contents: an index kept beside the array
    // knows from it whether the array has changed since it was built.
    unsigned long long revision() const { return revision_; }

    // The key of an element, read by the keyed operations below; see KeyOf.
    using KeyOf = int (*)(const Ref*);
    // The first element whose key is `id`; null when none. The first keyed
    // call, and one with another key function, index the array (once, in
    // one pass). The index then follows addObject, addObjectsFromArray,
    // removeAllObjects, removeByKey and a replaceByKey whose new element
    // keeps the key; any other change (insertObject, removeObject,
    // removeObjectAtIndex, removeLastObject, exchangeObjectAtIndex,
    // replaceObjectAtIndex, a replaceByKey to another key) has the next keyed
    // call index the array again. A key changed while its element is held
    // is noticed when a lookup finds the element under its old key: the
    // array is then indexed again (a lookup by the new key alone misses it).
    Ref* findByKey(KeyOf key, int id) const;
    // Removes that first element, keeping the order of the others; whether
    // there was one. While the index is in step, it costs the same however
    // many elements the array holds.
    bool removeByKey(KeyOf key, int id);
    // Puts `object` in the place of that first element; whether there was one.
    bool replaceByKey(KeyOf key, int id, Ref* object);

    static constexpr unsigned int kNotFound = 0xffffffffu;

protected:
    Array() = default;

private:
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    // The slots of the elements of each key, in order: the first and the
    // last of the key (first is kNoSlot once none is left), and for each
    // slot the next one of the same key.
    struct KeyIndex {
        KeyOf key = nullptr;
        unsigned long long revision = 0;  // of the array the index matches
        struct Chain {
            size_t first;
            size_t last;
        };
        std::unordered_map<int, Chain> chains;
        std::vector<size_t> next;
    };

    // The elements without the holes that keyed removals leave; closing
    // them keeps the order and changes nothing that the revision counts.
    const std::vector<Ref*>& settled() const {
        if (holes_ != 0) closeHoles();
        return data_;
    }
    void closeHoles() const;
    // The index for `key`, built when it does not match the array.
    KeyIndex& indexFor(KeyOf key) const;
    // The slot of the first element of that key; kNoSlot when none.
    size_t slotOf(KeyOf key, int id) const;
    // Counts a change; the index follows it when `followed` and it matched.
    void changed(bool followed);

    // Removed elements leave null holes here until a reader needs the
    // order (or the holes outnumber the elements).
    mutable std::vector<Ref*> data_;
    mutable size_t holes_ = 0;
    unsigned long long revision_ = 0;
    mutable std::unique_ptr<KeyIndex> index_;
};

// The key function of an element type's getter:
//   pets->findByKey(eng::keyOf<cvPet, &cvPet::getPetThisId>, id)
template <class T, int (T::*Get)() const>
int keyOf(const Ref* element) {
    return (static_cast<const T*>(element)->*Get)();
}

}  // namespace eng
