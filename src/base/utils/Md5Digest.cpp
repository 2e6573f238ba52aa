/*
 * Runs OpenSSL's one-shot digest over the text's bytes, then spells the 16 result bytes as
 * hexadecimal, two digits each.
 */
#include "base/utils/Md5Digest.h"

#include <openssl/evp.h>

#include "engine/Log.h"

std::string Md5Digest::Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1 || size != 16) {
        eng::log("[ERROR] Md5Digest: the digest could not be computed");
        return std::string();
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (unsigned int i = 0; i < size; ++i) {
        // The high four bits go first, so byte 0x0a gives "0a" with its leading zero.
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0f]);
    }
    return hex;
}
