#pragma once
// What the first-generation card screens share beyond the screen kit: the
// player's pets and the tables they are shown from, numbers, sprite frames and
// star marks, the opening of the card detail screen, and the handler log line.
#include <string>

#include "ui/ScreenKit.h"

namespace eng {
class Sprite;
}
class CardIndoObject;
class cvCardInfoMainLayer;
class cvPet;
struct PetTable_s;

class cvCardScreens : public ScreenKit {
public:
    static constexpr const char* kCardDetailLayout = "data/ccb/chongwu/kapai/pet_main.ccbi";
    static constexpr const char* kCardFaceLayout = "data/ccb/chongwu/kapai/pet_line.ccbi";
    static constexpr const char* kCardListLayout = "data/ccb/chongwu/kapai/pet_gundong.ccbi";
    static constexpr const char* kTenSummonLayout = "data/ccb/chongwu/kapai/xiaodiaoluokapaijiemian.ccbi";

    // The logged-in player's pet of that instance id, or null (also without a player).
    static cvPet* PlayerPet(int petThisId);
    // The pet-table record of an id, or null.
    static const PetTable_s* PetRecord(int petTableId);
    // The record a pet holds, else the one of its base id; null for no pet.
    static const PetTable_s* PetRecordOf(const cvPet* pet);

    // "%d" of the value.
    static std::string Number(int value);
    // The sprite shows the frame of that name from the shared cache; a frame
    // the cache lacks leaves the sprite as it is.
    static void SetFrame(eng::Sprite* sprite, const std::string& frameName);
    // Child `firstTag + k` of the parent is visible exactly when k <= stars, k from 1 to 5.
    static void ShowStarChildren(eng::Node* parent, int firstTag, int stars);

    // Opens the card detail screen from its layout (centred) and, when a
    // record is given, hands it over; the screen, or null when it cannot be opened.
    static cvCardInfoMainLayer* OpenCardDetail(CardIndoObject* record);

    // A data text used as a format with one text argument: its first "%s"
    // becomes the value and "%%" a single "%"; any other "%" stays as it is,
    // so that a table text can never read arguments that are not there.
    static std::string FormatText(const std::string& format, const std::string& value);

    // The handler's log line, "<name>-----------".
    static void LogHandler(const char* name);
};
