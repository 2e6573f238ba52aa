/*
 * Plays a whole session as a list of steps: from the home screen through the maps and the
 * formation into a stage battle, back home, then a draw in the shop. The constructor has
 * BuildSteps fill mSteps, and AfterFrame works on one step at a time: it waits until the step is
 * ready, acts, and polls until the effect shows before going on to the next. Each step has a limit
 * in frames, and the first failure stops the session for good. What the steps learn on the way,
 * such as the chapter, stars, rounds and drawn pet, is kept in members for Summary.
 */
#include "HeadlessSession.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "HeadlessPlayer.h"
#include "battle/ai/BattleEngine.h"
#include "battle/maps/MapScreens.h"
#include "battle/maps/cvCardLayoutLayer.h"
#include "battle/maps/cvWorldMapLayer.h"
#include "battle/maps/cvZoneMapLayer.h"
#include "battle/maps/kxWorldMapLayer.h"
#include "battle/view/cvBattleMainLayer.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvPlanishLayer.h"
#include "battle/view/cvSuccessLayer.h"
#include "core/entity/cvPet.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "core/table/PetTable_s.h"
#include "core/table/ZoneMapTable_s.h"
#include "engine/Array.h"
#include "engine/GuiWidget.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/spirit/cvChouKaLayer.h"
#include "ui/cvDialogCreater.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

constexpr unsigned long kSecond = 45;                   // frames of a second of game time
// At 45 frames a second this is 225 frames; the two limits below come to 1350 and 13500. A limit
// runs from the start of a step, so the wait until it is ready counts too.
constexpr unsigned long kTapFrames = 5 * kSecond;       // a screen that opens on a tap
constexpr unsigned long kServerFrames = 30 * kSecond;   // an answer of the server (frames keep real time)
constexpr unsigned long kBattleFrames = 300 * kSecond;  // a whole stage battle, three rounds
constexpr float kDragPoints = 80.0f;                    // far beyond the HUD's 10-point threshold

bool masked() { return kxUIMgr::FindUI<kxLoadingControl>() != nullptr; }

// No story dialog and no loading mask over the screens.
bool unobstructed() {
    // An ended dialog does not count, even while it can still be found.
    cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
    return !masked() && !(dialog && !dialog->IsEnded());
}

kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

bool inMainScene() { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }

// True for either world map class or the zone map; the way back to the home screen goes on closing
// maps until this is false.
bool mapOpen() {
    return kxUIMgr::FindUI<kxWorldMapLayer>() || kxUIMgr::FindUI<cvWorldMapLayer>() ||
           kxUIMgr::FindUI<cvZoneMapLayer>();
}

// Falls back step by step: without an owner, a pet or a table record, id 7 reads "pet 7"; with all
// three it reads as the record's name followed by "(7)".
std::string petName(int petThisId) {
    const cvPet* pet = owner() ? owner()->GetPetById(petThisId) : nullptr;
    const PetTable_s* record = pet ? CXmlReader::GetInstance()->GetPetTable(pet->getPetBaseId()) : nullptr;
    return record ? record->name + " (" + std::to_string(petThisId) + ")" : "pet " + std::to_string(petThisId);
}

// A missing label reads "?", so a log line can be built without checking each label first.
std::string labelText(const eng::Label* label) { return label ? label->getString() : std::string("?"); }

int placedPets() { return owner() ? owner()->GetFormationPetsCount() : 0; }

// The button's user data holds the pet's id itself in the pointer's bits, not an address, hence
// the cast through intptr_t. 0 stands for no HUD, no button or no pet, and the ultimate step waits
// while it gets 0.
int firstSkillPet(cvBattleMainLayer* hud) {
    eng::MenuItem* button = hud ? hud->mBtnFinalSkill[0] : nullptr;
    return button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : 0;
}

}  // namespace

HeadlessSession::HeadlessSession(Output output) : mOutput(std::move(output)) {
    if (!mOutput) {
        mOutput = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    }
    // Several steps capture `this`, so the steps of a copied or moved session would still work on
    // the original object.
    BuildSteps();
}

// Only records the failure and does not stop the caller: code that goes on after it has to return
// or test mFailed.
void HeadlessSession::Fail(const std::string& why) {
    mFailed = true;
    mFailure = why;
}

// Holds once the last step is through: the ultimate is stated without a test because the battle
// step fails when none was cast. A win with 3 stars after 3 rounds reads "won with 3 stars in 3
// rounds", and a defeat after one reads "lost, no stars in 1 round".
std::string HeadlessSession::Summary() const {
    return std::string("stage battle of chapter ") + std::to_string(mChapter) + (mWon ? " won with " : " lost, ") +
           (mWon ? std::to_string(mStars) + " stars" : std::string("no stars")) + " in " + std::to_string(mRounds) +
           (mRounds == 1 ? " round" : " rounds") + ", an ultimate cast from the HUD; " + mDrawnPet +
           " drawn in the shop";
}

void HeadlessSession::AfterFrame(unsigned long frame) {
    // A failed session and a finished one both stay idle, however often this is called.
    if (mFailed || mNext >= mSteps.size()) return;
    Step& step = mSteps[mNext];
    const Say say = [this, frame](const std::string& line) {
        mOutput("frame " + std::to_string(frame) + ": player: " + line);
    };
    // Raised before anything else, so mActedAt, which is copied from it, is at least 1 after an
    // action and 0 can mean "not acted yet".
    ++mStepFrames;
    // A lost connection sends the game back to the login stage: nothing of
    // the session can happen any more.
    if (GameWorld::IsBeInStage(GAME_STAGE_LOGIN)) return Fail(step.what + ": the game went back to the login stage");
    if (mActedAt > 0) {
        // Runs before the effect is tested, so an ultimate first seen playing in the very frame
        // the result opens still counts as cast.
        if (step.meanwhile) step.meanwhile(say);
        // Both callbacks may call Fail, so mFailed is tested before `happened` and again after it.
        const bool happened = !mFailed && step.happened();
        if (mFailed) return;
        if (happened) {
            ++mNext;
            // All three counters start over for the next step, which gets its first look on the
            // next frame.
            mStepFrames = mReadyFrames = mActedAt = 0;
            return;
        }
        // A step with retryEvery 0 acts once. With 45, an action at frame 10 is repeated at frame
        // 55 at the earliest, and only if the step is ready in that frame; the two-frame wait
        // applies to the first action alone.
        if (step.retryEvery > 0 && mStepFrames - mActedAt >= step.retryEvery && step.ready()) {
            if (!step.act(say)) return Fail(step.what + ": what the player taps is not there");
            mActedAt = mStepFrames;
        }
    } else {
        // A screen acts on touches from the frame after it opened (its
        // touch priorities are sorted by then): ready for two frames.
        mReadyFrames = step.ready() ? mReadyFrames + 1 : 0;
        if (mReadyFrames >= 2) {
            if (!step.act(say)) return Fail(step.what + ": what the player taps is not there");
            mActedAt = mStepFrames;
        }
    }
    // Tested last, so an effect that shows on the final allowed frame still passes. The message
    // tells a step that acted in vain from one that never got to act.
    if (mStepFrames >= step.frames) {
        Fail(step.what + (mActedAt > 0 ? " did not happen" : " was never possible") + " within " +
             std::to_string(step.frames) + " frames");
    }
}

// Each entry gives its name, the ready test, the action, the test of the effect and the frame
// limit, then optionally the retry interval and a callback for the frames in between. AfterFrame
// calls an action right after its ready test in the same frame, which is why actions use a screen
// that the test has found without checking it again. A change to a ready test must keep that
// cover.
void HeadlessSession::BuildSteps() {
    using std::to_string;
    // The home screen, with the chapter progress of the role's login: its battle button.
    mSteps.push_back({"the world map from the home screen's battle button",
                      [] {
                          return inMainScene() && unobstructed() && kxUIMgr::FindUI<cvBaseMainViewLayer>() &&
                                 !mapOpen() && IsWorldMapOpen(kWorld);
                      },
                      [](const Say& say) {
                          say("taps the home screen's battle button");
                          return HeadlessPlayer::Press(kxUIMgr::FindUI<cvBaseMainViewLayer>(), "OnClickBattle");
                      },
                      [] { return kxUIMgr::FindUI<kxWorldMapLayer>() != nullptr; }, kServerFrames});
    mSteps.push_back({"the zone map of world 1000 from the world map",
                      [] {
                          kxWorldMapLayer* world = kxUIMgr::FindUI<kxWorldMapLayer>();
                          // The button is tested for null before its visibility is asked, and the
                          // action below relies on both.
                          return world && unobstructed() && world->ButtonOfWorld(kWorld) &&
                                 world->ButtonOfWorld(kWorld)->isVisible();
                      },
                      [](const Say& say) {
                          say("taps world " + to_string(kWorld) + " on the world map");
                          return eng::testing::tapCentreOf(kxUIMgr::FindUI<kxWorldMapLayer>()->ButtonOfWorld(kWorld));
                      },
                      [] { return kxUIMgr::FindUI<cvZoneMapLayer>() && !kxUIMgr::FindUI<kxWorldMapLayer>(); },
                      kTapFrames});
    mSteps.push_back({"the formation screen from the zone map",
                      [] {
                          cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>();
                          // Chapter id 0 is taken as no chapter selected, so the step waits for
                          // the zone map to have one.
                          return zone && unobstructed() && zone->GetSelectedChapterId() != 0;
                      },
                      [this](const Say& say) {
                          cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>();
                          // Kept before the screen changes: the fight step and Summary name the
                          // chapter from this member.
                          mChapter = zone->GetSelectedChapterId();
                          const ZoneMapTable_s* record = CXmlReader::GetInstance()->GetZoneMapTable(mChapter);
                          say("picks chapter " + to_string(mChapter) + (record ? " (" + record->name + ")" : "") +
                              " on the zone map and taps its formation button");
                          return HeadlessPlayer::Press(zone, "OnBtnBuZhen");
                      },
                      [] { return kxUIMgr::FindUI<cvCardLayoutLayer>() != nullptr; }, kTapFrames});
    // The formation placed automatically (one request per change, each
    // answered under the loading mask), then closed.
    mSteps.push_back({"the automatic formation", [] { return kxUIMgr::FindUI<cvCardLayoutLayer>() && unobstructed(); },
                      [](const Say& say) {
                          say("sees " + to_string(placedPets()) +
                              " pets in the formation and taps its auto-formation button");
                          return HeadlessPlayer::Press(kxUIMgr::FindUI<cvCardLayoutLayer>(), "OnBtnAutoFormation");
                      },
                      [] { return !masked() && placedPets() > 0; }, kServerFrames});
    mSteps.push_back(
        {"the formation screen's close", [] { return kxUIMgr::FindUI<cvCardLayoutLayer>() && unobstructed(); },
         [](const Say& say) {
             say("closes the formation with " + to_string(placedPets()) + " pets placed");
             return HeadlessPlayer::Press(kxUIMgr::FindUI<cvCardLayoutLayer>(), "OnBtnClose");
         },
         [] { return !kxUIMgr::FindUI<cvCardLayoutLayer>() && kxUIMgr::FindUI<cvZoneMapLayer>(); }, kTapFrames});
    mSteps.push_back(
        {"the stage battle from the zone map's fight button",
         [] { return kxUIMgr::FindUI<cvZoneMapLayer>() && !kxUIMgr::FindUI<cvCardLayoutLayer>() && unobstructed(); },
         [this](const Say& say) {
             say("taps the fight button of chapter " + to_string(mChapter));
             return HeadlessPlayer::Press(kxUIMgr::FindUI<cvZoneMapLayer>(), "OnBtnEnterGame");
         },
         [] {
             // The stage alone is not enough: the next steps need the HUD to drag on and the
             // engine to ask about ultimates.
             return GameWorld::IsBeInStage(GAME_STAGE_MAIN_BATTLE) && kxUIMgr::FindUI<cvBattleMainLayer>() &&
                    GameWorld::GetInst()->GetBattleEngine();
         },
         kServerFrames});
    // In the battle: an ultimate dragged out of the first skill button (once
    // more a second later when the queue did not take it).
    mSteps.push_back({"an ultimate queued from the HUD",
                      [] {
                          // The first skill button is number 1 for GetButtonAgent and index 0 in
                          // firstSkillPet. Both must answer, so the drag waits until the button
                          // shows and has a pet.
                          cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>();
                          eng::gui::Widget* agent = hud ? hud->GetButtonAgent(1) : nullptr;
                          return agent && agent->isVisibleInTree() && firstSkillPet(hud) != 0 &&
                                 GameWorld::GetInst()->GetBattleEngine();
                      },
                      [](const Say& say) {
                          cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>();
                          say("drags the ultimate of " + petName(firstSkillPet(hud)) +
                              " out of the HUD's first skill button");
                          return HeadlessPlayer::DragUp(hud->GetButtonAgent(1), kDragPoints);
                      },
                      [] {
                          // A playing ultimate counts as well as a waiting one, so one that has
                          // already begun is not dragged a second time. Otherwise the drag is
                          // repeated after 45 frames. Whether it is really cast is left to the
                          // next step.
                          ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
                          return engine && (!engine->GetUltimateList().empty() || engine->IsUltimatePlaying());
                      },
                      kBattleFrames, kSecond});
    // Fought on to the result, the next round's button tapped whenever it shows.
    mSteps.push_back({"the battle's result", [] { return GameWorld::GetInst()->GetBattleEngine() != nullptr; },
                      [](const Say& say) {
                          // Nothing to tap here: returning true marks the step as acted, and from
                          // the next frame on the callback at its end runs and the result is
                          // looked for.
                          say("fights the battle on");
                          return true;
                      },
                      [this] {
                          // Victory and defeat both end the step; which one it was is read in the
                          // step after.
                          const bool result = kxUIMgr::FindUI<cvSuccessLayer>() || kxUIMgr::FindUI<cvPlanishLayer>();
                          // Fails from inside the effect test, which AfterFrame allows for by
                          // testing mFailed once this returns.
                          if (result && !mUltimateReleased) Fail("the queued ultimate was not cast before the result");
                          return result;
                      },
                      kBattleFrames, 0,
                      [this](const Say& say) {
                          // Asked for anew each frame and tested, since the engine may be gone by
                          // the time the result shows.
                          ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
                          if (engine && engine->IsUltimatePlaying() && !mUltimateReleased) {
                              // Stays set for the rest of the session, so the cast is reported
                              // once and the result test can rely on it later.
                              mUltimateReleased = true;
                              say("sees the ultimate cast");
                          }
                          cvBattleMainLayer* hud = kxUIMgr::FindUI<cvBattleMainLayer>();
                          if (hud && hud->mIconNext && hud->mIconNext->isVisibleInTree() && !masked()) {
                              // Counts rounds that end with this button. In a battle of three
                              // rounds the two taps bring it to 2, and the result step adds the
                              // third.
                              ++mRounds;
                              say("taps the next-round button after round " + to_string(mRounds));
                              eng::testing::tapCentreOf(hud->mIconNext);
                          }
                      }});
    mSteps.push_back(
        {"the result screen read and closed",
         [] { return (kxUIMgr::FindUI<cvSuccessLayer>() || kxUIMgr::FindUI<cvPlanishLayer>()) && !masked(); },
         [this](const Say& say) {
             ++mRounds;  // the last round ended with the result
             mStars = cvBattleSys::mResult.stars;
             cvSuccessLayer* won = kxUIMgr::FindUI<cvSuccessLayer>();
             // No victory screen means a defeat here, as the ready test found one of the two.
             // There is nothing to tap, but the action still returns true, because false would
             // fail the session.
             if (!won) {
                 say("reads the defeat screen, which closes itself");
                 return true;
             }
             mWon = true;
             say("reads the victory screen (" + to_string(mStars) + " stars, experience " + labelText(won->mTextExp) +
                 ", gold " + labelText(won->mTextGold) + ", honour " + labelText(won->mTextHonor) +
                 ") and taps its close button");
             // The step is over when the home screen is back in the main scene, not when this
             // screen closes.
             return HeadlessPlayer::Press(won, "OnBtnClose");
         },
         [] { return inMainScene() && kxUIMgr::FindUI<cvBaseMainViewLayer>(); }, kServerFrames});
    // Back on the home screen: the maps the result reopened, closed one by one.
    mSteps.push_back({"the home screen again",
                      [] { return inMainScene() && unobstructed() && kxUIMgr::FindUI<cvBaseMainViewLayer>(); },
                      [](const Say& say) {
                          // This action is repeated every 2 frames until no map is left, closing
                          // at most one map each time. With the zone map over a world map, the
                          // first call closes the zone map and a later one the world map. With no
                          // map open it has nothing to close and still succeeds.
                          if (!mapOpen()) {
                              say("is back on the home screen");
                              return true;
                          }
                          if (cvZoneMapLayer* zone = kxUIMgr::FindUI<cvZoneMapLayer>()) {
                              say("closes the zone map");
                              return HeadlessPlayer::Press(zone, "OnBtnClose");
                          }
                          say("closes the world map");
                          if (cvWorldMapLayer* world = kxUIMgr::FindUI<cvWorldMapLayer>()) {
                              return HeadlessPlayer::Press(world, "OnBtnClose");
                          }
                          // mapOpen was true and the other two maps were not found, so it is this
                          // one that is open.
                          return HeadlessPlayer::Press(kxUIMgr::FindUI<kxWorldMapLayer>(), "OnBtnClose");
                      },
                      [] { return inMainScene() && kxUIMgr::FindUI<cvBaseMainViewLayer>() && !mapOpen(); },
                      kTapFrames * 3, 2});
    // The shop: the summon tab's free draw, its result confirmed, the shop closed.
    mSteps.push_back(
        {"the shop from the home screen's store button",
         [] { return inMainScene() && unobstructed() && !mapOpen() && kxUIMgr::FindUI<cvBaseMainViewLayer>(); },
         [](const Say& say) {
             say("taps the home screen's store button");
             return HeadlessPlayer::Press(kxUIMgr::FindUI<cvBaseMainViewLayer>(), "OnClickStore");
         },
         [] { return kxUIMgr::FindUI<cvStore40Layer>() != nullptr; }, kTapFrames});
    mSteps.push_back({"the shop's summon tab", [] { return kxUIMgr::FindUI<cvStore40Layer>() && unobstructed(); },
                      [](const Say& say) {
                          say("taps the shop's summon tab");
                          return HeadlessPlayer::Press(kxUIMgr::FindUI<cvStore40Layer>(), "OnBtnCallUp");
                      },
                      [] {
                          cvStore40Layer* shop = kxUIMgr::FindUI<cvStore40Layer>();
                          // The tab opens inside the shop, so its effect is a node turning visible
                          // and not a new screen.
                          return shop && shop->mZhaoHuanNode && shop->mZhaoHuanNode->isVisible();
                      },
                      kTapFrames});
    mSteps.push_back({"a free draw",
                      [] {
                          kxPlayer* player = owner();
                          // The draw waits while the player's array is missing or empty.
                          return kxUIMgr::FindUI<cvStore40Layer>() && unobstructed() && player &&
                                 player->getChoukaArray() && player->getChoukaArray()->count() > 0;
                      },
                      [](const Say& say) {
                          cvStore40Layer* shop = kxUIMgr::FindUI<cvStore40Layer>();
                          // The label is read before the tap, so the log gives the number of draws
                          // before this one is used.
                          say("taps the ordinary single draw (" + labelText(shop->mLabCishu) + " free draws left)");
                          return HeadlessPlayer::Press(shop, "OnBtnChouKa_1");
                      },
                      [] { return kxUIMgr::FindUI<cvChouKaLayer>() != nullptr; }, kServerFrames});
    mSteps.push_back({"the draw's result confirmed",
                      [] {
                          cvChouKaLayer* result = kxUIMgr::FindUI<cvChouKaLayer>();
                          // An open layer is not enough: its content must be visible before the
                          // name is read and the button tapped. The step has the 13500-frame limit
                          // to wait for that.
                          return result && result->mNodeContent && result->mNodeContent->isVisible() && unobstructed();
                      },
                      [this](const Say& say) {
                          cvChouKaLayer* result = kxUIMgr::FindUI<cvChouKaLayer>();
                          // Copied as a string before the tap that closes the layer, for Summary
                          // to use at the end. A missing label or an empty name becomes "a pet",
                          // so the sentences built from it stay whole.
                          mDrawnPet = result->GetNameLabel() ? result->GetNameLabel()->getString() : std::string();
                          if (mDrawnPet.empty()) mDrawnPet = "a pet";
                          say("sees the drawn card, " + mDrawnPet + ", and taps its confirm button");
                          return HeadlessPlayer::Press(result, "OnBtnConfirm");
                      },
                      [] { return !kxUIMgr::FindUI<cvChouKaLayer>() && kxUIMgr::FindUI<cvStore40Layer>(); },
                      kBattleFrames});
    // The last step: once the shop has given way to the home screen, mNext equals the number of
    // steps and AfterFrame has nothing more to do.
    mSteps.push_back(
        {"the shop's close",
         [] { return kxUIMgr::FindUI<cvStore40Layer>() && !kxUIMgr::FindUI<cvChouKaLayer>() && unobstructed(); },
         [](const Say& say) {
             say("closes the shop");
             return HeadlessPlayer::Press(kxUIMgr::FindUI<cvStore40Layer>(), "OnBtnClose");
         },
         [] { return !kxUIMgr::FindUI<cvStore40Layer>() && kxUIMgr::FindUI<cvBaseMainViewLayer>(); }, kTapFrames});
}
