#pragma once
// The pool of objects handed over by `autorelease`. The director drains it at
// the end of every frame: each entry is released once.
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void addObject(Ref* object);
    // Releases every object added so far, once per time it was added. Objects
    // autoreleased while draining are released by the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace eng
