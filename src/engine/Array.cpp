/*
 * An ordered list that retains its elements, with lookup by an integer key. Removal by key only
 * empties the slot in data_, leaving a hole; methods that work by position call settled() first,
 * since holes would shift their indexes. The key index links the slots of equal keys into chains
 * and holds good only while its revision equals revision_. Changes to the elements are therefore
 * reported to changed(), which is told whether the index was brought along or has to be rebuilt at
 * the next keyed call.
 */
#include "engine/Array.h"

#include <utility>

namespace eng {

namespace {

// The holes a keyed removal may leave before the array closes them itself:
// more than the elements and more than a handful.
constexpr size_t kFewHoles = 32;

}  // namespace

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
    const std::vector<Ref*>& data = settled();
    return index < data.size() ? data[index] : nullptr;
}

Ref* Array::lastObject() const {
    const std::vector<Ref*>& data = settled();
    return data.empty() ? nullptr : data.back();
}

unsigned int Array::indexOfObject(const Ref* object) const {
    const std::vector<Ref*>& data = settled();
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i] == object) return static_cast<unsigned int>(i);
    }
    return kNotFound;
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) != kNotFound; }

// The match is taken before revision_ moves on. With both at 7, a followed change brings both to
// 8; otherwise the index stays at 7 and indexFor rebuilds it. An index already out of date is
// never marked current here.
void Array::changed(bool followed) {
    const bool matched = index_ && index_->revision == revision_;
    ++revision_;
    if (matched && followed) index_->revision = revision_;
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    data_.push_back(object);
    const bool matched = index_ && index_->revision == revision_;
    if (matched) {
        // The new last slot joins the chain of its key.
        const size_t at = data_.size() - 1;
        // Elements with keys 5, 7, 5 give the chains 5 = {0, 2} and 7 = {1, 1}, with next[0] = 2
        // and no link from slots 1 and 2.
        index_->next.push_back(kNoSlot);
        auto placed = index_->chains.try_emplace(index_->key(object), KeyIndex::Chain{at, at});
        KeyIndex::Chain& chain = placed.first->second;
        if (!placed.second && chain.first == kNoSlot) {
            chain = {at, at};
        } else if (!placed.second) {
            index_->next[chain.last] = at;
            chain.last = at;
        }
    }
    changed(matched);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    // Works on a copy, because `other` may be this array, whose list grows during the loop.
    std::vector<Ref*> copy = other->data();
    for (Ref* o : copy) addObject(o);
}

void Array::insertObject(Ref* object, unsigned int index) {
    if (!object) return;
    settled();
    object->retain();
    if (index >= data_.size()) {
        data_.push_back(object);
    } else {
        data_.insert(data_.begin() + index, object);
    }
    changed(false);
}

void Array::removeObject(Ref* object) {
    unsigned int index = indexOfObject(object);
    if (index != kNotFound) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(unsigned int index) {
    settled();
    if (index >= data_.size()) return;
    Ref* object = data_[index];
    data_.erase(data_.begin() + index);
    changed(false);
    // Released last, since this may destroy the object and run code that uses the array again.
    object->release();
}

void Array::removeLastObject() {
    settled();
    if (!data_.empty()) removeObjectAtIndex(static_cast<unsigned int>(data_.size() - 1));
}

void Array::removeAllObjects() {
    // The elements are taken out before the first release, so code run by a release finds the
    // array already emptied. The old list may contain holes, hence the null test below.
    std::vector<Ref*> old;
    old.swap(data_);
    holes_ = 0;
    const bool matched = index_ && index_->revision == revision_;
    if (matched) {
        index_->chains.clear();
        index_->next.clear();
    }
    changed(matched);
    for (Ref* o : old) {
        if (o) o->release();
    }
}

void Array::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    settled();
    if (a < data_.size() && b < data_.size()) {
        std::swap(data_[a], data_[b]);
        changed(false);
    }
}

void Array::replaceObjectAtIndex(unsigned int index, Ref* object) {
    settled();
    if (index >= data_.size() || !object) return;
    // The new object is retained before the old one is released: when both are the same object,
    // the other order could destroy it.
    object->retain();
    Ref* old = data_[index];
    data_[index] = object;
    changed(false);
    old->release();
}

// Slots A, hole, B, hole, C give moved 0, none, 1, none, 2 and leave three slots. The order stays
// the same, so revision_ does not move and an index that matched still matches.
void Array::closeHoles() const {
    // Each element moves down over the holes before it; the index's slots
    // move with their elements (a hole is never in a chain).
    std::vector<size_t> moved(data_.size(), kNoSlot);
    size_t kept = 0;
    for (size_t at = 0; at < data_.size(); ++at) {
        if (!data_[at]) continue;
        moved[at] = kept;
        data_[kept++] = data_[at];
    }
    data_.resize(kept);
    holes_ = 0;
    if (!index_ || index_->revision != revision_) return;
    std::vector<size_t> next(kept, kNoSlot);
    for (size_t at = 0; at < moved.size(); ++at) {
        // A live slot does not link to a hole, because removeByKey takes only the first slot of a
        // chain.
        if (moved[at] != kNoSlot && index_->next[at] != kNoSlot) next[moved[at]] = moved[index_->next[at]];
    }
    index_->next.swap(next);
    for (auto entry = index_->chains.begin(); entry != index_->chains.end();) {
        KeyIndex::Chain& chain = entry->second;
        if (chain.first == kNoSlot) {
            entry = index_->chains.erase(entry);
            continue;
        }
        chain = {moved[chain.first], moved[chain.last]};
        ++entry;
    }
}

// Serves one key function at a time: a call with another rebuilds the index, as does a change it
// did not follow. Slots are visited from the front, so a chain starts at its earliest element.
Array::KeyIndex& Array::indexFor(KeyOf key) const {
    if (!index_) index_ = std::make_unique<KeyIndex>();
    KeyIndex& index = *index_;
    if (index.key == key && index.revision == revision_) return index;
    index.key = key;
    index.revision = revision_;
    index.chains.clear();
    index.chains.reserve(data_.size() - holes_);
    index.next.assign(data_.size(), kNoSlot);
    for (size_t at = 0; at < data_.size(); ++at) {
        if (!data_[at]) continue;
        auto placed = index.chains.try_emplace(key(data_[at]), KeyIndex::Chain{at, at});
        if (!placed.second) {
            index.next[placed.first->second.last] = at;
            placed.first->second.last = at;
        }
    }
    return index;
}

// revision_ cannot show that an element changed its own key, so the element found is asked for its
// key again. On a mismatch the null key makes indexFor rebuild, and the second attempt looks anew.
size_t Array::slotOf(KeyOf key, int id) const {
    if (!key) return kNoSlot;
    for (int attempt = 0; attempt < 2; ++attempt) {
        KeyIndex& index = indexFor(key);
        auto found = index.chains.find(id);
        if (found == index.chains.end() || found->second.first == kNoSlot) return kNoSlot;
        const size_t at = found->second.first;
        if (key(data_[at]) == id) return at;
        // The element's key changed while it was held: index again.
        index.key = nullptr;
    }
    return kNoSlot;
}

Ref* Array::findByKey(KeyOf key, int id) const {
    const size_t at = slotOf(key, id);
    return at == kNoSlot ? nullptr : data_[at];
}

bool Array::removeByKey(KeyOf key, int id) {
    const size_t at = slotOf(key, id);
    if (at == kNoSlot) return false;
    // A key whose last element goes keeps its (empty) chain until the holes
    // close: an element of that key often comes back right after.
    index_->chains.find(id)->second.first = index_->next[at];
    Ref* object = data_[at];
    data_[at] = nullptr;
    ++holes_;
    changed(true);
    // With 100 slots the 51st hole triggers the closing, with 40 slots the 33rd. Waiting this long
    // spreads the cost of the full pass over many removals.
    if (holes_ > kFewHoles && holes_ * 2 > data_.size()) closeHoles();
    object->release();
    return true;
}

bool Array::replaceByKey(KeyOf key, int id, Ref* object) {
    if (!object) return false;
    const size_t at = slotOf(key, id);
    if (at == kNoSlot) return false;
    object->retain();
    Ref* old = data_[at];
    data_[at] = object;
    // The index follows when the new element keeps the key.
    changed(key(object) == id);
    old->release();
    return true;
}

}  // namespace eng
