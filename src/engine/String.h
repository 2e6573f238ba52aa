#pragma once
// Boxed text, for engine containers and user objects.
#include <string>

#include "engine/Ref.h"

namespace eng {

// Holds text that is fixed at construction; instances come from create already autoreleased, so a
// caller that keeps one must retain it.
class String : public Ref {
public:
    static String* create(const std::string& text) {
        String* s = new String(text);
        s->autorelease();
        return s;
    }
    const std::string& getString() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    int intValue() const;
    float floatValue() const;
    // Counts bytes, so a UTF-8 character may count more than once.
    unsigned int length() const { return static_cast<unsigned int>(text_.size()); }

private:
    explicit String(const std::string& text) : text_(text) {}
    std::string text_;
};

}  // namespace eng
