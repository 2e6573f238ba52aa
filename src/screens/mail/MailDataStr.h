#pragma once
// One entry of the mail box's local store: a read flag, numbers the screens
// do not read, and three texts, the second of which is the line's title.
#include <string>

#include "engine/Ref.h"

class MailDataStr : public eng::Ref {
public:
    // A new autoreleased entry: not read, every number 0, every text empty.
    static MailDataStr* create();

    bool isReaded() const { return mReaded; }
    void setReaded(bool readed) { mReaded = readed; }
    const std::string& getTitle() const { return mTitle; }
    void setTitle(const std::string& title) { mTitle = title; }

    bool mReaded = false;
    int mMailId = 0;
    int mMailType = 0;
    int mTime = 0;
    std::string mSender;
    std::string mTitle;
    std::string mContent;

protected:
    MailDataStr() = default;
};
