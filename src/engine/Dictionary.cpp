/*
 * Stores the entries in one list that gives the order, with a hash map per key kind that finds an
 * entry's place in it. The maps can hold list iterators because those stay valid while other
 * elements come and go. An entry must be in the list and in exactly one map, and it owns one
 * reference to its value. The int key 1 and the string key "1" are separate entries.
 */
#include "engine/Dictionary.h"

#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/String.h"

namespace eng {

Dictionary* Dictionary::create() {
    Dictionary* d = new Dictionary;
    d->autorelease();
    return d;
}

Dictionary::~Dictionary() { removeAllObjects(); }

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) return;
    auto found = byString_.find(key);
    if (found != byString_.end()) {
        // Setting the same object again changes nothing: the key keeps its place and no second
        // reference is taken.
        if (found->second->object == object) return;
        object->retain();  // keep it alive even if the old value held the last reference to it
        eraseElement(found->second);
    } else {
        object->retain();
    }
    elements_.push_back(Element{false, 0, key, object});
    byString_[key] = std::prev(elements_.end());
}

void Dictionary::setObject(Ref* object, long long key) {
    if (!object) return;
    auto found = byInt_.find(key);
    if (found != byInt_.end()) {
        if (found->second->object == object) return;
        // As with string keys, the retain must come before the erase, which may release the last
        // other reference.
        object->retain();
        eraseElement(found->second);
    } else {
        object->retain();
    }
    elements_.push_back(Element{true, key, std::string(), object});
    byInt_[key] = std::prev(elements_.end());
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = byString_.find(key);
    return found == byString_.end() ? nullptr : found->second->object;
}

Ref* Dictionary::objectForKey(long long key) const {
    auto found = byInt_.find(key);
    return found == byInt_.end() ? nullptr : found->second->object;
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = byString_.find(key);
    if (found != byString_.end()) eraseElement(found->second);
}

void Dictionary::removeObjectForKey(long long key) {
    auto found = byInt_.find(key);
    if (found != byInt_.end()) eraseElement(found->second);
}

// Removes an entry from its map and the list, then drops its reference. The map goes first because
// the key is read from the list node.
void Dictionary::eraseElement(std::list<Element>::iterator it) {
    Ref* object = it->object;
    if (it->intKey) {
        byInt_.erase(it->intValue);
    } else {
        byString_.erase(it->stringValue);
    }
    elements_.erase(it);
    // Released last, so a destructor that comes back to this dictionary finds the list and map in
    // agreement.
    object->release();
}

void Dictionary::removeAllObjects() {
    // The entries are moved out first, so code run by the releases below sees an empty dictionary
    // and cannot disturb the loop.
    std::list<Element> old;
    old.swap(elements_);
    byInt_.clear();
    byString_.clear();
    for (Element& e : old) e.object->release();
}

Array* Dictionary::allKeys() const {
    Array* keys = Array::createWithCapacity(count());
    for (const Element& e : elements_) {
        if (e.intKey) {
            keys->addObject(Integer::create(static_cast<int>(e.intValue)));
        } else {
            keys->addObject(String::create(e.stringValue));
        }
    }
    return keys;
}

// String keys are passed over, so the result can be shorter than count().
std::vector<long long> Dictionary::intKeys() const {
    std::vector<long long> keys;
    for (const Element& e : elements_) {
        if (e.intKey) keys.push_back(e.intValue);
    }
    return keys;
}

std::vector<std::string> Dictionary::stringKeys() const {
    std::vector<std::string> keys;
    for (const Element& e : elements_) {
        if (!e.intKey) keys.push_back(e.stringValue);
    }
    return keys;
}

}  // namespace eng
