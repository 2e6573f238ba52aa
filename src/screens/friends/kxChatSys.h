#pragma once
// The chat store: five lists of the framework's chat messages and one array
// of engine objects, all empty. Nothing creates it, and the instance pointer
// stays null.
#include <vector>

#include "svcommon/protos/chat_info.pb.h"

namespace eng {
class Array;
}

class kxChatSys {
public:
    static constexpr int kListCount = 5;

    // The five lists empty, the array made and retained.
    kxChatSys();
    // Releases the array.
    ~kxChatSys();
    kxChatSys(const kxChatSys&) = delete;
    kxChatSys& operator=(const kxChatSys&) = delete;

    const std::vector<solvane::ChatMessage>& GetList(int index) const { return mLists[index]; }
    eng::Array* GetObjects() const { return mObjects; }

    static kxChatSys* mInstance;

private:
    std::vector<solvane::ChatMessage> mLists[kListCount];
    eng::Array* mObjects = nullptr;
};
