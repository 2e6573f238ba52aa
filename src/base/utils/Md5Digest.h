#pragma once
// The MD5 digest (RFC 1321) of a text's bytes as 32 lower-case hexadecimal
// digits: the form in which passwords are sent and kept.
#include <string>

class Md5Digest {
public:
    // The digest of `text`; empty only when the digest cannot be computed.
    static std::string Hex(const std::string& text);
};
