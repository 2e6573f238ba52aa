/*
 * Answers through one replaceable global port. The default looks up the open fusion screen on each
 * call and keeps no pointer to it, so the screen may close between calls.
 */
#include "screens/spirit/cvFusionRecordPort.h"

#include "screens/pets/cvRongLingLayer.h"
#include "ui/kxUIMgr.h"

namespace {

// The answer of the fusion screen itself, when it is open.
class FusionScreenRecord : public cvFusionRecordPort {
public:
    bool GetKept(Kept& kept) override {
        const cvRongLingLayer* fusion = kxUIMgr::FindUI<cvRongLingLayer>();
        if (!fusion) return false;
        // Growth is static, shared by the class; the id and level belong to the open screen.
        kept.growth = cvRongLingLayer::mPetCZValue;
        kept.petTableId = fusion->mComparePetBaseId;
        kept.level = fusion->mComparePetLv;
        return true;
    }
    int CompareCZValue(int id) override {
        const cvRongLingLayer* fusion = kxUIMgr::FindUI<cvRongLingLayer>();
        return fusion ? fusion->CompareCZValue(id) : 0;
    }
};

FusionScreenRecord g_fusionScreen;
cvFusionRecordPort* g_port = &g_fusionScreen;

}  // namespace

// The fallback means Get() does not return null.
void cvFusionRecordPort::Register(cvFusionRecordPort* port) { g_port = port ? port : &g_fusionScreen; }

cvFusionRecordPort* cvFusionRecordPort::Get() { return g_port; }
