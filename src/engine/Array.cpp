#include "engine/Array.h"

#include <utility>

namespace eng {

Array* Array::create() {
    Array* a = new Array;
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(unsigned int capacity) {
    Array* a = create();
    a->data_.reserve(capacity);
    return a;
}

Array* Array::createWithArray(const Array* other) {
    Array* a = create();
    if (other) a->addObjectsFromArray(other);
    return a;
}

Array::~Array() { removeAllObjects(); }

Ref* Array::objectAtIndex(unsigned int index) const {
    return index < data_.size() ? data_[index] : nullptr;
}

Ref* Array::lastObject() const { return data_.empty() ? nullptr : data_.back(); }

unsigned int Array::indexOfObject(const Ref* object) const {
    for (size_t i = 0; i < data_.size(); ++i) {
        if (data_[i] == object) return static_cast<unsigned int>(i);
    }
    return kNotFound;
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) != kNotFound; }

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    data_.push_back(object);
    ++revision_;
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    std::vector<Ref*> copy = other->data_;
    for (Ref* o : copy) addObject(o);
}

void Array::insertObject(Ref* object, unsigned int index) {
    if (!object) return;
    object->retain();
    if (index >= data_.size()) {
        data_.push_back(object);
    } else {
        data_.insert(data_.begin() + index, object);
    }
    ++revision_;
}

void Array::removeObject(Ref* object) {
    unsigned int index = indexOfObject(object);
    if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(unsigned int index) {
    if (index >= data_.size()) return;
    Ref* object = data_[index];
    data_.erase(data_.begin() + index);
    ++revision_;
    object->release();
}

void Array::removeLastObject() {
    if (!data_.empty()) removeObjectAtIndex(static_cast<unsigned int>(data_.size() - 1));
}

void Array::removeAllObjects() {
    std::vector<Ref*> old;
    old.swap(data_);
    ++revision_;
    for (Ref* o : old) o->release();
}

void Array::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a < data_.size() && b < data_.size()) {
        std::swap(data_[a], data_[b]);
        ++revision_;
    }
}

void Array::replaceObjectAtIndex(unsigned int index, Ref* object) {
    if (index >= data_.size() || !object) return;
    object->retain();
    Ref* old = data_[index];
    data_[index] = object;
    ++revision_;
    old->release();
}

}  // namespace eng
