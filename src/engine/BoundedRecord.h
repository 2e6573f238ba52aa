#pragma once
// The last entries of something that goes on without end (the calls a
// stand-in records for tests, the boxes shown), at most `bound` of them,
// oldest first. The entries sit in a ring: once it is full, a new entry takes
// the place of the oldest, so adding one costs the same whether the record is
// full or not, and no entry is ever moved. Not thread-safe: a record shared
// between threads is guarded by its owner.
#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class BoundedRecord {
public:
    // A record of bound 0 keeps nothing.
    explicit BoundedRecord(size_t bound) : bound_(bound) {}

    // Adds `entry` as the newest; when the record is full the oldest goes.
    void push(T entry) {
        if (slots_.size() < bound_) {
            slots_.push_back(std::move(entry));
        } else if (!slots_.empty()) {
            slots_[oldest_] = std::move(entry);
            if (++oldest_ == slots_.size()) oldest_ = 0;
        }
    }

    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    size_t bound() const { return bound_; }

    // The entry `i` places after the oldest (i < size()).
    const T& operator[](size_t i) const {
        const size_t at = oldest_ + i;
        return slots_[at < slots_.size() ? at : at - slots_.size()];
    }

    // A copy of the entries, oldest first.
    std::vector<T> entries() const {
        std::vector<T> out;
        out.reserve(slots_.size());
        out.insert(out.end(), slots_.begin() + static_cast<std::ptrdiff_t>(oldest_), slots_.end());
        out.insert(out.end(), slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        return out;
    }

    void clear() {
        slots_.clear();
        oldest_ = 0;
    }

private:
    size_t bound_;
    std::vector<T> slots_;  // the ring; grows to bound_, then stays
    size_t oldest_ = 0;     // where the oldest entry is once the ring is full, else 0
};

}  // namespace eng
