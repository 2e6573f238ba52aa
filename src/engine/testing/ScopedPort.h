#pragma once
// Puts a test's own answer into a port while it lives, and gives the port
// back the answer it had before (a real one registered at static
// initialisation, or the port's do-nothing default). `Port` is any port with
// the static `Register(Port*)` and `Get()` of docs/architecture.md.
namespace eng {
namespace testing {

template <class Port>
class ScopedPort {
public:
    explicit ScopedPort(Port* answer) : previous_(Port::Get()) { Port::Register(answer); }
    ~ScopedPort() { Port::Register(previous_); }
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;

private:
    Port* previous_;
};

}  // namespace testing
}  // namespace eng
