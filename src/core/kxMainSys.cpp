#include "core/kxMainSys.h"

#include "ui/kxUIMgr.h"

eng::Node* kxMainSys::CreateUI() { return kxUIMgr::CreateUI(kHomeLayout, 16); }
