#pragma once
// The battle's touch input: the game layer's last touch, read once a frame.
#include "engine/Point.h"

class ClientToucher {
public:
    static ClientToucher* Instance();

    // Elapsed time 0, last touch (-1, -1).
    void Cleanup();
    // Adds the frame time to the counter and takes the game layer's last
    // touch; a touch other than (-1, -1) becomes the stored one and resets the counter.
    void Update(float dt);

    const eng::Point& GetTouch() const { return mTouch; }
    int GetElapsedMilliseconds() const { return mElapsedMs; }

private:
    ClientToucher() = default;

    eng::Point mTouch{-1.0f, -1.0f};
    int mElapsedMs = 0;
};
