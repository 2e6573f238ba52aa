#pragma once
// A tips panel: a title and one line of text per entry on a 444-wide
// nine-slice background ("bk.png"), shown in a node for a given time. Nothing
// in the game opens one.
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Point.h"

class kxTipsView : public eng::Layer {
public:
    static constexpr const char* kFontName = "Marker Felt";
    static constexpr float kFontSize = 30.0f;
    static constexpr float kWidth = 444.0f;

    static kxTipsView* Create(std::string title, std::vector<std::string> lines);
    bool InitWithTitle(std::string title, std::vector<std::string> lines);
    // One label per line, top to bottom from the origin; answers the height used.
    int LayOutLabels(std::vector<std::string>& lines, eng::Point origin);
    bool ShowInNode(eng::Node* node, float seconds);
    void Hide(eng::Node* node);
    int getPanelHeight() const { return mPanelHeight; }

protected:
    kxTipsView() = default;

    int mPanelHeight = 0;
};
