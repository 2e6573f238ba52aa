// The arena's answer to what the battle facade asks of its screens: the
// result dialog, the match pool and the open log row. Registered at static
// initialisation; main thread.
#include <vector>

#include "battle/view/BattleScreens.h"
#include "battle/view/kxArenaScreensPort.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/arena/cvPvpScrLineLayer.h"
#include "screens/arena/cvResultDialogLayer.h"
#include "ui/kxUIMgr.h"

namespace {

class ArenaBattleAnswers : public kxArenaScreensPort {
public:
    ArenaBattleAnswers() { kxArenaScreensPort::Register(this); }
    ~ArenaBattleAnswers() override {
        if (kxArenaScreensPort::Get() == this) kxArenaScreensPort::Register(nullptr);
    }

    void OpenPvpResult(int stars) override {
        auto* dialog = dynamic_cast<cvResultDialogLayer*>(battle_screens::OpenByName("cvResultDialogLayer"));
        if (dialog) dialog->UpdateUI(stars > 0 ? 3 : 0);
    }
    void RemoveMatchRole(int roleId) override { cvPvpLayer::RemoveMatchRoleById(roleId); }
    void SetMatchRoles(const std::vector<int>& roleIds) override {
        cvPvpLayer::ClearMatchRole();
        for (int id : roleIds) cvPvpLayer::AddMatchRoleList(id);
        if (cvPvpLayer* arena = kxUIMgr::FindUI<cvPvpLayer>()) arena->RefreMatchRole();
    }
    void RefreshPvpMatchList() override {
        if (cvPvpLayer* arena = kxUIMgr::FindUI<cvPvpLayer>()) arena->RefrePvpMatchList();
    }
    void ShowPvpLogInOpenRow(PvpleLog* log) override {
        if (cvPvpScrLineLayer* row = kxUIMgr::FindUI<cvPvpScrLineLayer>()) row->ShowLog(log);
    }
};

ArenaBattleAnswers g_arenaBattleAnswers;

}  // namespace
