#pragma once
// The role portraits: a role's portrait number 0 to 4 (the player's own role
// image value, or a cached player's portrait) and the sprite frame that shows it.
class cvRolePortrait {
public:
    static constexpr int kCount = 5;

    // The frame of the portrait number, or null outside 0 to 4.
    static const char* FrameName(int portrait) {
        static const char* const kFrames[kCount] = {"DDT3_3.png", "DDT3_39.png", "DDT3_58.png", "DDT3_54.png",
                                                    "DDT3_23.png"};
        return portrait >= 0 && portrait < kCount ? kFrames[portrait] : nullptr;
    }
};
