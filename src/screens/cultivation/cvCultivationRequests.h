#pragma once
// The requests of the cultivation and player information screens.
#include <vector>

class cvCultivationRequests {
public:
    static void OnRequestCltXiulianJD(const std::vector<int>& ids, const std::vector<int>& levels);
    static void OnRequestCltXiulianXD();
    static void OnRequestCltAttrModifyQue(int value);
};
