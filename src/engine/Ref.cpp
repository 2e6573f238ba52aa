/*
 * Implements reference counting, with a global count of objects constructed and not yet destroyed.
 */
#include "engine/Ref.h"

#include <atomic>

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace eng {
namespace {
std::atomic<long> g_liveObjects{0};
}

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() { --g_liveObjects; }

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
    if (referenceCount_ == 0) {
        ENG_ASSERT_LOG("release of an object whose count is already 0");
        return;
    }
    // Deletion must be the last step, since no member may be touched afterwards.
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

void Ref::acceptVisitor(DataVisitor& visitor) { visitor.visitObject(this); }

long Ref::liveObjects() { return g_liveObjects.load(); }

}  // namespace eng
