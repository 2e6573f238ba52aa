#pragma once
// Puts a test's own answer into a port while it lives, and gives the port
// back the answer it had before (a real one registered at static
// initialisation, or the port's do-nothing default). `Port` is any port with
// the static `Register(Port*)` and `Get()` of docs/architecture.md, or, for a
// port with one answer per receiver (cvPetPickPort), `Register(key, Port*)`
// and `Get(key)`.
#include <functional>

namespace eng {
namespace testing {

template <class Port>
class ScopedPort {
public:
    explicit ScopedPort(Port* answer) {
        Port* previous = Port::Get();
        Port::Register(answer);
        restore_ = [previous]() { Port::Register(previous); };
    }
    template <class Key>
    ScopedPort(Key key, Port* answer) {
        Port* previous = Port::Get(key);
        Port::Register(key, answer);
        restore_ = [key, previous]() { Port::Register(key, previous); };
    }
    ~ScopedPort() { restore_(); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

private:
    std::function<void()> restore_;
};

}  // namespace testing
}  // namespace eng
