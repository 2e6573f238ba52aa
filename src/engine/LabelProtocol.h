#pragma once
// Nodes that show a text set as a whole (the labels, the rich-text label)
// implement this; code that sets "whatever shows a text" tests for it.
#include <string>

namespace eng {

class LabelProtocol {
public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

}  // namespace eng
