#pragma once
// The arena: up to five opponents from a pool of role ids kept for the whole
// run, the challenges left, the player's honour and fighting power, and the
// cooldown clock that the player's one-second timer drives. Its buttons open
// the battle log, the formation, the exchange shop and the ranking, and change
// the opponents (a paid cooldown refresh while the cooldown runs).
#include <vector>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace eng
class cvPlayerLineLayer;

class cvPvpLayer : public kxCcbControl {
public:
    static constexpr const char* kClassName = "cvPvpLayer";
    static constexpr int kRowCount = 5;
    static constexpr int kPoolSize = 5;
    static constexpr int kCooldownSeconds = 900;
    static constexpr int kChallengesPerDay = 10;

    static cvPvpLayer* create();
    ~cvPvpLayer() override;

    bool init() override;
    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // --- the opponent pool (static; kept when the screen closes)
    static void ClearMatchRole();
    // Appends while the pool holds fewer than five (a repeated id too).
    static void AddMatchRoleList(int roleId);
    // Drops the first entry of the id; a short pool asks for a new match list.
    static void RemoveMatchRoleById(int roleId);
    static const std::vector<int>& GetMatchRoles() { return m_vecMatchRole; }
    // The end of the cooldown from the player's refresh time (paid refresh's reply).
    static void GetTime();
    // The one rule of the cooldown's end: 15 minutes after the player's last
    // refresh, unless that cooldown was bought off by a paid refresh.
    static long CoolingEnd();
    static long GetEndTime() { return endTime; }
    // Forgets the pool, the cooldown and the paid refresh (a new run, tests).
    static void ResetArena();

    // --- the screen
    // Fills an empty pool from the role cache (never the player), asks for a
    // match list when it is short, then shows it.
    void UpdateMatchRoleList();
    void RefreMatchRole();
    void RefrePvpMatchList() { RefreMatchRole(); }
    void UpdatePvpUI();
    // The timer's tick with the server-corrected time.
    void UpdataCoolingTime(long now);
    int GetCoolingTime() const { return mCoolingTime; }
    cvPlayerLineLayer* GetRow(int i) const { return i >= 0 && i < kRowCount ? mRows[i] : nullptr; }

    void OnBtnRank(eng::Ref* sender);
    void OnBtnDui(eng::Ref* sender);
    void OnBtnRefresh(eng::Ref* sender);
    void OnBtnClose(eng::Ref* sender);
    void OnBtnGoEmbattle(eng::Ref* sender);
    void OnBtnPvpLog(eng::Ref* sender);
    // A GUI widget's touch with a role id as user data (nothing binds it).
    void OnClickBtnCallfunc(eng::Ref* sender, int type);

    eng::MenuItemImage* mBtnRank = nullptr;
    eng::MenuItemImage* mBtnDui = nullptr;
    eng::Node* mNodeScr = nullptr;
    eng::Label* mLabMyRank = nullptr;
    eng::Label* mLabFight = nullptr;
    eng::Label* mLabSyCount = nullptr;
    eng::Label* mLabMaxCount = nullptr;
    eng::Label* mLabTime = nullptr;
    eng::Sprite* mSprChongzhi = nullptr;
    eng::Sprite* mSprHuan = nullptr;

protected:
    cvPvpLayer() = default;
    template <class T>
    friend T* kxNewScreen();

    cvPlayerLineLayer* mRows[kRowCount] = {};
    int mCoolingTime = 0;

    static std::vector<int> m_vecMatchRole;
    static long endTime;
    static bool m_paidOff;
    static long m_paidRefreshTime;
};

class cvPvpLayerLoader : public kxScreenLoader<cvPvpLayer, cvPvpLayerLoader> {};
