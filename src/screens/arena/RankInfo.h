/*
 * A plain data holder whose getters and setters read and write one field each, without range
 * checks or links between fields. It is reference counted, and create is the way for outside code
 * to get one, as the constructor is protected.
 */
#pragma once
// One ranking record of the first-generation ranking facade: rank id and
// number, player name, grade, growing rate and glory score.
#include <string>

#include "engine/Ref.h"

class RankInfo : public eng::Ref {
public:
    static RankInfo* create();

    virtual int getRankId() const { return mRankId; }
    virtual void setRankId(int value) { mRankId = value; }
    virtual int getRankNum() const { return mRankNum; }
    virtual void setRankNum(int value) { mRankNum = value; }
    // Returns a reference into the record, so copy the name if it must outlive the record or the
    // next setPlayerName.
    virtual const std::string& getPlayerName() const { return mPlayerName; }
    virtual void setPlayerName(const std::string& value) { mPlayerName = value; }
    virtual int getGrade() const { return mGrade; }
    virtual void setGrade(int value) { mGrade = value; }
    virtual int getGrowingRate() const { return mGrowingRate; }
    virtual void setGrowingRate(int value) { mGrowingRate = value; }
    virtual int getGloryScore() const { return mGloryScore; }
    virtual void setGloryScore(int value) { mGloryScore = value; }

protected:
    RankInfo() = default;

    int mRankId = 0;
    int mRankNum = 0;
    std::string mPlayerName;
    int mGrade = 0;
    int mGrowingRate = 0;
    int mGloryScore = 0;
};
