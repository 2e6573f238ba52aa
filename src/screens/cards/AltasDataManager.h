#pragma once
// The card atlas's data store: per race key ("human", "demon", "god",
// "ghost") a dictionary from cell key to an object. Created empty; nothing in
// the game fills it.
#include <string>

#include "engine/Ref.h"

namespace eng {
class Dictionary;
}

class AltasDataManager : public eng::Ref {
public:
    // A new autoreleased store with the four race dictionaries, empty.
    static AltasDataManager* create();
    ~AltasDataManager() override;

    // Stores the object under the race key (a new race key gets its own
    // dictionary) and the cell key; a null object stores nothing.
    void setData(eng::Ref* object, const std::string& raceKey, int cellKey);
    // The stored object, or null.
    eng::Ref* getData(const std::string& raceKey, int cellKey) const;

private:
    AltasDataManager();

    eng::Dictionary* mRaces = nullptr;
};
