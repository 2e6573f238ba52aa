#pragma once
#include <cstddef>

namespace testpeer {

// A port on 127.0.0.1 that is bound but not listening, kept so while the
// object lives: a connect to it is refused at once.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();

    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    const char* host() const { return "127.0.0.1"; }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace testpeer
