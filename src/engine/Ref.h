#pragma once
// Reference-counted base object of the engine and the game.
//
// A new object has a count of 1 and belongs to whoever created it. `retain`
// and `release` move the count; the object deletes itself when it reaches 0.
// `autorelease` hands one reference to the current autorelease pool, which
// releases it at the end of the frame: an object returned by a `create`
// function lives until then unless something retains it.

namespace eng {

class Ref;

// The data-visitor protocol: `acceptVisitor` hands the object to the
// visitor; classes may override it to visit themselves differently.
class DataVisitor {
public:
    virtual ~DataVisitor() = default;
    virtual void visitObject(Ref* object) = 0;
};

class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int retainCount() const { return referenceCount_; }

    virtual void acceptVisitor(DataVisitor& visitor);

    // Called every frame for targets scheduled with Scheduler::scheduleUpdate.
    virtual void update(float) {}

    // Number of engine objects alive in the process (for leak checks in tests).
    static long liveObjects();

protected:
    Ref();

private:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    unsigned int referenceCount_ = 1;
};

// Retains the new value and releases the old one (either may be null).
template <class T>
void assignRetained(T*& slot, T* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// A newly made object, initialised: autoreleased when its init succeeds,
// else deleted, and null. The create() of a class that has an init().
template <class T>
T* initAndAutorelease(T* made) {
    if (!made->init()) {
        delete made;
        return nullptr;
    }
    made->autorelease();
    return made;
}

// Releases and clears a held reference.
template <class T>
void releaseAndClear(T*& slot) {
    if (slot) {
        T* old = slot;
        slot = nullptr;
        old->release();
    }
}

}  // namespace eng
