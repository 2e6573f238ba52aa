// The main-scene facade's part of the response dispatch: each answer goes to
// its kxMainSys response; a bought product, which the facade has no response
// for, is one refresh of the open shop screens. Registered at static
// initialisation; main thread.
#include "core/kxMainSys.h"
#include "network/MainSceneReplyPort.h"
#include "state/entity/kxScreenRefreshPort.h"

namespace {

// A stateless adapter: the dispatch calls these virtual methods through the port, and each passes
// its arguments on unchanged within the same call. Nothing is queued or checked here, so a rule
// about a reply belongs in the dispatch or the facade.
class MainSceneReplies : public MainSceneReplyPort {
public:
    // Runs during static initialisation, in an order relative to other files' globals that C++
    // leaves open, so Register must not depend on a global that another file constructs.
    MainSceneReplies() { MainSceneReplyPort::Register(this); }
    ~MainSceneReplies() override {
        // Clears the port only while it still points here: a replacement registered later stays in
        // place, and the port is not left with a pointer to a destroyed object.
        if (MainSceneReplyPort::Get() == this) MainSceneReplyPort::Register(nullptr);
    }

    void UpdateRoleInfo() override { kxMainSys::UpdateRoleInfo(); }
    // The level is handed on as it came; comparing it with an earlier one is left to the facade.
    void CheckIsPlayerLevelUp(int level) override { kxMainSys::CheckIsPlayerLevelUp(level); }
    void OnResponceBuysTili() override { kxMainSys::OnResponceBuysTili(); }
    void OnResponceRecoverTili() override { kxMainSys::OnResponceRecoverTili(); }
    // A refusal has its own method instead of a flag, so the facade hears of both outcomes and can
    // end whatever the request began.
    void OnResponceRecoverTiliRefused() override { kxMainSys::OnResponceRecoverTiliRefused(); }
    void OnResponcePvpUpdata() override { kxMainSys::OnResponcePvpUpdata(); }

    void OnResponcePetBirth() override { kxMainSys::OnResponcePetBirth(); }
    void OnResponcePetSkillUP() override { kxMainSys::OnResponcePetSkillUP(); }
    void OnResponcePetXJ() override { kxMainSys::OnResponcePetXJ(); }
    void OnResponcePetXJRefused() override { kxMainSys::OnResponcePetXJRefused(); }
    void OnResponcePetLevelUp(int levelUpTip) override { kxMainSys::OnResponcePetLevelUp(levelUpTip); }
    void OnResponcePetEquipment() override { kxMainSys::OnResponcePetEquipment(); }
    void OnResponcePetSkillGH() override { kxMainSys::OnResponcePetSkillGH(); }
    void OnResponcePetSkillTQ() override { kxMainSys::OnResponcePetSkillTQ(); }

    void OnResponseQueSLXK() override { kxMainSys::OnResponseQueSLXK(); }
    void OnResponceSLXKQueRES() override { kxMainSys::OnResponceSLXKQueRES(); }
    void OnResponceSLXKQueRST() override { kxMainSys::OnResponceSLXKQueRST(); }
    void OnResponceSLXKQueCondRefresh() override { kxMainSys::OnResponceSLXKQueCondRefresh(); }

    void OnReinforceEquipmentUpdate() override { kxMainSys::OnReinforceEquipmentUpdate(); }
    void OnResponceEquipRL() override { kxMainSys::OnResponceEquipRL(); }
    void OnResponceHunyuRL() override { kxMainSys::OnResponceHunyuRL(); }
    void OnResponceEmbeddedHunyu() override { kxMainSys::OnResponceEmbeddedHunyu(); }
    void OnResponceRemoveHunyu() override { kxMainSys::OnResponceRemoveHunyu(); }
    void OnResponceRemoveBagGoods() override { kxMainSys::OnResponceRemoveBagGoods(); }
    void OnResponceGoCangkuUpdata() override { kxMainSys::OnResponceGoCangkuUpdata(); }
    void OnResponceSuipianHC() override { kxMainSys::OnResponceSuipianHC(); }

    void RefreshBoughtGoods() override {
        // The kind of refresh is the sole argument: neither the product nor its amount passes
        // through here, so a screen cannot learn from this call what was bought.
        kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::BoughtGoods);
    }
    void OnResponceMysteriousBuy() override { kxMainSys::OnResponceMysteriousBuy(); }
    void OnResponceMysteriousRefresh() override { kxMainSys::OnResponceMysteriousRefresh(); }
    void OnResponceMysteriousAutoRefresh() override { kxMainSys::OnResponceMysteriousAutoRefresh(); }
    // Here one method carries both outcomes, so a failed draw reaches the facade as false.
    void OnResponseLottery(bool ok) override { kxMainSys::OnResponseLottery(ok); }
    // The list is passed by reference without a copy and belongs to the caller; count travels
    // beside it and is not compared with its size.
    void OnResponceDrawPets(int count, const std::vector<int>& petIds) override {
        kxMainSys::OnResponceDrawPets(count, petIds);
    }

    void OnResponceTaskRW() override { kxMainSys::OnResponceTaskRW(); }
    void OnResponceRest() override { kxMainSys::OnResponceRest(); }
    void OnResponceJinGong() override { kxMainSys::OnResponceJinGong(); }
    void OnResponceXiulianJD() override { kxMainSys::OnResponceXiulianJD(); }
    void OnResponceXiulianXD() override { kxMainSys::OnResponceXiulianXD(); }
    void RefreshStock() override { kxMainSys::RefreshStock(); }
    void OnResponceKeyGift(int gift, bool ok) override { kxMainSys::OnResponceKeyGift(gift, ok); }
};

// Nothing in this file uses the object by name: its constructor does the registering, so removing
// it as unused would cut these replies off from the facade.
MainSceneReplies g_mainSceneReplies;

}  // namespace
