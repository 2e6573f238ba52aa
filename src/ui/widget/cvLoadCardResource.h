#pragma once
// The sprite sheets of cards, heads, goods, equipment and skills, loaded into
// and removed from the shared sprite-frame cache, and the frame names and
// texts of cards, heads, races and jobs by number. Adding a sheet that is
// already loaded is harmless; removing a sheet drops its frames.
#include <string>

namespace eng {
class Sprite;
class SpriteFrame;
}  // namespace eng

class cvLoadCardResource {
public:
    static constexpr int kBigCardSheets = 6;
    static const char* const kBigCardSheetFormat;  // "img/ui/chongwukapaijiemian/quanshenxiangda%d.plist"
    static const char* const kSmallCardHeadSheet;
    static const char* const kHomeHeadSheet;
    static const char* const kGoodsSheet;
    static const char* const kSkillAndItemSheet;
    static const char* const kBattleHeadSheet;
    static const char* const kSoulJadeSheet;
    static const char* const kNewSkillSheet;
    static const char* const kEquipmentSheet;

    static void LoadBigCarListResource();
    static void LoadSmallCarListResource();
    static void LoadHeadResource();
    // Goods, skill-and-item, battle-head, soul-jade and new-layout skill icons.
    static void LoadGoodsItemResource();
    // The goods, skill-and-item and soul-jade icons (the other two stay).
    static void RemoveGoodsItemResource();
    static void LoadEquipmentResource();
    static void RemoveEquipmentResource();
    static void LoadHunYuItemResource();
    static void RemoveHunYuItemResource();
    // The anger icons live in the soul-jade sheet.
    static void LoadPetAngerIcon();
    static void RemovePetAngerIcon();
    static void LoadSkillIcon();
    static void RemoveSkillIcon();

    static std::string GetBigNameIcon(int n);                // "b_4_<n>.png"
    static std::string GetSmallNameIcon(int n);              // "s_4_<n>.png"
    static std::string GetCarPortraitHalfImageByID(int n);   // "1_<n>.png"
    static std::string GetCarHeadImageByID(int n);           // "3_<n>.png"
    static std::string GetSmallHeadImageByID(int n);         // "ZT3_<n>.png"
    static std::string GetSmallHeadBattleImageByID(int n);   // "DT3_<n>.png"
    static std::string GetPetAngerIconById(int n);           // "fn3_<n>.png"

    // Race and job numbers 2, 3 and 4 have their own pictures and texts; any
    // other number takes those of the last kind.
    static std::string GetBigJobImageNameByID(int job);
    static std::string GetSmallJobImageNameByID(int job);
    static std::string GetBigRaceImageNameByID(int race);
    static std::string GetSmallRaceImageNameByID(int race);
    // The UI texts; empty when the text table lacks the key.
    static std::string GetRaceText(int race);
    static std::string GetJobText(int job);
    static const char* GetRaceTextKey(int race);
    static const char* GetJobTextKey(int job);

    // The frame from the shared cache, or null when its sheet is not loaded.
    static eng::SpriteFrame* GetSpriteFrame(const std::string& name);
    // A sprite showing the frame; when the frame is not in the cache, an
    // empty sprite (and the engine's log line), so a missing picture leaves a
    // blank where the item goes instead of nothing to place.
    static eng::Sprite* CreateSprite(const std::string& frameName);
    // The sprite takes the frame when the cache holds it; whether it did.
    static bool ShowFrame(eng::Sprite* sprite, const std::string& frameName);
};
