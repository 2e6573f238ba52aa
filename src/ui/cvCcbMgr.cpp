/*
 * Keeps a dictionary from screen class name to layout path, filled from a constant table. The
 * static initialiser of mCcbMgr builds the one shared registry: CreateCcbMgr constructs it with an
 * empty dictionary and Init copies the table in through SetPath. Lookups then go through PathOf,
 * which answers null while there is no registry, and GetPath, which answers null for an unknown
 * name. DeleteInstance ends the registry, and the path pointers it gave out must not be used after
 * that.
 */
#include "ui/cvCcbMgr.h"

#include "engine/Dictionary.h"
#include "engine/String.h"

// Runs during static initialisation, although kEntries stands further down. That works because the
// table is made of string literals alone and so is constant-initialised, before any dynamic
// initialisation. A row computed at run time could leave the table still zeroed when SetPath reads
// it here. Static initialisers in other source files have no fixed order against this one: until
// it has run the pointer is null, and PathOf answers null.
cvCcbMgr* cvCcbMgr::mCcbMgr = cvCcbMgr::CreateCcbMgr();

namespace {

// One row of the table, two pointers to string literals that nobody has to free. Keep it a plain
// aggregate of constants: a std::string member could turn kEntries into a dynamically initialised
// table, which the registry above would read too early.
struct Entry {
    // The lookup key, matched exactly as spelled, odd capitals included: "cvShilingge40layer" is
    // found, "cvShilingge40Layer" is not. Renaming a screen class means changing its row as well.
    const char* className;
    // Stored without a look at the disk, so a wrong path is not noticed here. Paths need not be
    // unique: cvGetRewardLayer and cvRewardTipLayer share one layout file, and a change to that
    // file reaches both screens.
    const char* path;
};

// In the order of entry; two classes are entered twice.
const Entry kEntries[] = {
    {"cvLoginLayer", "data/ccb/jichuxitong/denglujiemian.ccbi"},
    {"cvRegistLayer", "data/ccb/jichuxitong/zhucejiemian.ccbi"},
    {"cvZhuceLayer", "data/ccb/jichuxitong/zhucejiemian40.ccbi"},
    {"cvGeneralSeverLine", "data/ccb/jichuxitong/putonfuwuqi_line.ccbi"},
    {"cvRecommenedServerLine", "data/ccb/jichuxitong/tuijianfuwuqi_line.ccbi"},
    {"cvServeListLayer", "data/ccb/jichuxitong/fuwuqijiemian.ccbi"},
    {"cvInputNameLayer", "data/ccb/jichuxitong/shuruxingmingjiemian40.ccbi"},
    {"cvDialogCreater", "data/ccb/jichuxitong/duihuakuang40.ccbi"},
    {"cvCreateActorLayer", "data/ccb/jichuxitong/xuanzeshilingjiemian40.ccbi"},
    {"cvRoleListLayer", "data/ccb/jichuxitong/chuangjianjiaosejiemian2.ccbi"},
    {"cvGonggaoLayer", "data/ccb/jichuxitong/gonggao40.ccbi"},
    {"cvGetRewardLayer", "data/ccb/jichuxitong/chenggonglingqujiemian40.ccbi"},
    {"cvInputRewardLayer", "data/ccb/jichuxitong/lingqulibaojiemian40.ccbi"},
    {"kxWorldMapLayer", "data/ccb/chongwu/zhandou/shijieditu40.ccbi"},
    {"cvCardLayoutLayer", "data/ccb/chongwu/guanka/buzhen.ccbi"},
    {"cvLittleCardLayer", "data/ccb/chongwu/kapai/xiaokqapai.ccbi"},
    {"cvCardHeChengLayer", "data/ccb/chongwu/hecheng/fengyinshi.ccbi"},
    {"cvStoneHeCheng", "data/ccb/chongwu/hecheng/shilingshiHeChengNode.ccbi"},
    {"cvCeLanLayer", "data/ccb/chongwu/hecheng/celakuang.ccbi"},
    {"cvShiLingListLineLayer", "data/ccb/chongwu/hecheng/shilingxuanze_lin.ccbi"},
    {"cvChooseShiLingLayer", "data/ccb/chongwu/hecheng/xuanzeshilingfuchuang.ccbi"},
    {"cvShiLingListLineLayer", "data/ccb/chongwu/hecheng/shilingxuanze_lin.ccbi"},
    {"cvGoodsDetailLayer", "data/ccb/chongwu/hecheng/xiangxidaoju1.ccbi"},
    {"cvGoodsDetail3Layer", "data/ccb/chongwu/hecheng/xiangxidaoju3.ccbi"},
    {"cvItemSoltLayer", "data/ccb/chongwu/hecheng/daojukuang_lin.ccbi"},
    {"cvDanyaoChooseLayer", "data/ccb/chongwu/hecheng/xuanzedanyaojiemian40.ccbi"},
    {"cvDanyaoItemLayer", "data/ccb/chongwu/hecheng/danyaotiao40.ccbi"},
    {"cvShilinggeLayer", "data/ccb/chongwu/kapai/tujianjiemian.ccbi"},
    {"cvCardChoiseLayer", "data/ccb/chongwu/kapai/pet_gundong.ccbi"},
    {"cvMailBaseLayer", "data/ccb/chongwu/daoju/youjianjiemian.ccbi"},
    {"cvMailMessgeLine", "data/ccb/chongwu/daoju/youjian_line.ccbi"},
    {"cvBagLayer", "data/ccb/chongwu/daoju/beibao.ccbi"},
    {"cvBagLineLayer", "data/ccb/chongwu/daoju/beibao_line.ccbi"},
    {"ShopLayer", "data/ccb/chongwu/daoju/shangchengjiemian.ccbi"},
    {"cvStoreLineLayer", "data/ccb/chongwu/daoju/shangcheng_line.ccbi"},
    {"cvGoodInfoLayer", "data/ccb/chongwu/daoju/zhuangbeixinxikuang.ccbi"},
    {"cvEquipmentInfoLayer", "data/ccb/chongwu/daoju/daojuxinxikuang.ccbi"},
    {"cvGiftPackLayer", "data/ccb/chongwu/daoju/libao.ccbi"},
    {"cvGoodsBuyLayer", "data/ccb/chongwu/daoju/daojugoumai.ccbi"},
    {"cvLoadingDialogLayer", "data/ccb/jichuxitong/loadingdialog.ccbi"},
    {"cvBattleMainLayer", "data/ccb/chongwu/zhandou/zhandoujiemian.ccbi"},
    {"cvPlanishLayer", "data/ccb/chongwu/zhandou/pingjujiemian.ccbi"},
    {"cvSuccessLayer", "data/ccb/chongwu/zhandou/shenglijiemian.ccbi"},
    {"cvBattlePauseLayer", "data/ccb/jichuxitong/tishikuang.ccbi"},
    {"cvZoneMapLineLayer", "data/ccb/chongwu/zhandou/ditu1.ccbi"},
    {"cvResultDialogLayer", "data/ccb/jichuxitong/shenglishibaijiemian.ccbi"},
    {"cvTaskListLayer", "data/ccb/jichuxitong/huodongjiemian.ccbi"},
    {"cvTaskLineLayer", "data/ccb/jichuxitong/tasklist.ccbi"},
    {"cvRankListLayer", "data/ccb/version40/pvp/paihang40.ccbi"},
    {"cvRankListLineLayer", "data/ccb/version40/pvp/paimingtiao40.ccbi"},
    {"cvPvpRewardTipsLayer", "data/ccb/version40/pvp/paimingtishijiemian40.ccbi"},
    {"cvPvpScrLineLayer", "data/ccb/version40/pvp/jingjifuchuan40.ccbi"},
    {"cvPvpBattleLogLayer", "data/ccb/version40/pvp/pvperjijiemian.ccbi"},
    {"cvPvpTipLayer", "data/ccb/jichuxitong/pvptishikuang40.ccbi"},
    {"cvPvpLayer", "data/ccb/version40/pvp/pvpjjiemian40.ccbi"},
    {"cvPlayerLineLayer", "data/ccb/jichuxitong/pvpwanjiaxinxi40.ccbi"},
    {"cvLiangCheLayer", "data/ccb/chongwu/liangche/liangchejiemian40.ccbi"},
    {"cvCheLineLayer", "data/ccb/chongwu/liangche/mache40.ccbi"},
    {"cvPortraitLineLayer", "data/ccb/chongwu/portrait/xiaotouxiang40.ccbi"},
    {"cvItemLineLayer", "data/ccb/chongwu/daoju/daojukuang40.ccbi"},
    {"cvMatchLayer", "data/ccb/chongwu/liangche/liangchezhandoupipei40.ccbi"},
    {"cvMatchLineLayer", "data/ccb/chongwu/liangche/wanjiaxinxitiao40.ccbi"},
    {"cvShilingge40layer", "data/ccb/chongwu/zhuangbeijiemian/shilingzhuangbei40.ccbi"},
    {"cvEquipmentInfoLayer", "data/ccb/chongwu/zhuangbeijiemian/sanjizhuangbeijiemian40.ccbi"},
    {"cvShilingDetilInfoLayer", "data/ccb/chongwu/zhuangbeijiemian/renwuzhuangtai40.ccbi"},
    {"cvEquipmentLevelUpLayer", "data/ccb/chongwu/zhuangbeijiemian/erjizhuangbeijiemian40.ccbi"},
    {"cvShilingLevelUpLayer", "data/ccb/chongwu/zhuangbeijiemian/shilingzhuangbeixianqichuang40.ccbi"},
    {"cvShilingSkillLineLayer", "data/ccb/chongwu/zhuangbeijiemian/jinengtiao40.ccbi"},
    {"cvShilingYulanLayer", "data/ccb/chongwu/zhuangbeijiemian/xiayijieduanfuchuang40.ccbi"},
    {"cvRoleInfoLayer", "data/ccb/chongwu/zhuangbeijiemian/juesejieshao40.ccbi"},
    {"cvRoleInfoMainLayer", "data/ccb/version40/shenjixinxi40.ccbi"},
    {"cvEquipmentInlayLayer", "data/ccb/chongwu/zhuangbeijiemian/shilingjiemian2_40.ccbi"},
    {"cvEquipmentInlayLine", "data/ccb/chongwu/zhuangbeijiemian/shilingzhuangbeihecheng40.ccbi"},
    {"cvInlayConfirmLayer", "data/ccb/chongwu/zhuangbeijiemian/shilingjiemian3_40.ccbi"},
    {"cvCommonItemBox", "data/ccb/version40/zhuangbeikuang/zhuangbeikuang40.ccbi"},
    {"cvStore40Layer", "data/ccb/shangcheng/shangchengzhaohuan40.ccbi"},
    {"cvStoreDaojuLayer", "data/ccb/shangcheng/zhaohuangoumaitiao40.ccbi"},
    {"cvStorePayLayer", "data/ccb/shangcheng/shangchengchongzhi40.ccbi"},
    {"cvSyceeItemLayer", "data/ccb/shangcheng/shangzhichongzhiyuanbao40.ccbi"},
    {"cvDaojuBuyTipLayer", "data/ccb/shangcheng/daojugoumai40.ccbi"},
    {"cvChouKaLayer", "data/ccb/shangcheng/kapaichouzhonjiemian40.ccbi"},
    {"cvChouKa5LianLayer", "data/ccb/shangcheng/shilianchoujiemian40.ccbi"},
    {"cvTask40Layer", "data/ccb/task/renwuhuodong40.ccbi"},
    {"cvTask40LineLayer", "data/ccb/task/renwuhecheng40.ccbi"},
    {"cvMoneyLine2Layer", "data/ccb/chongwu/hecheng/jingbi2.ccbi"},
    {"cvRongLingLayer", "data/ccb/chongwu/hecheng/ronlingjiemian40.ccbi"},
    {"cvRongluLayer", "data/ccb/chongwu/ronlujiemian/ronlujiemian40.ccbi"},
    {"cvChatLayer", "data/ccb/haoyoujiemian/haoyoujiemian40.ccbi"},
    {"cvFriendItemLayer", "data/ccb/haoyoujiemian/haoyoujiemianhecheng40.ccbi"},
    {"cvChatOperateLayer", "data/ccb/haoyoujiemian/haoyoujiemianxinxi40.ccbi"},
    {"cvChatFindLayer", "data/ccb/haoyoujiemian/haoyoujiemianyonghu40.ccbi"},
    {"cvFIndFriendItemLayer", "data/ccb/haoyoujiemian/haoyoujiemiantuijian40.ccbi"},
    {"cvPrivateChatLayer", "data/ccb/haoyoujiemian/haoyoujiemian240.ccbi"},
    {"cvAddFriendLayer", "data/ccb/haoyoujiemian/haoyoujiemiankuang140.ccbi"},
    {"cvSpecialTaskLayer", "data/ccb/version40/huodong/huodongjiemian40.ccbi"},
    {"cvSpecialTaskLineLayer", "data/ccb/version40/huodong/huodongtiao40.ccbi"},
    {"cvPersonInfoLayer", "data/ccb/jichuxitong/renwuxinxi40.ccbi"},
    {"cvBag40Layer", "data/ccb/beibao/beibaojiemian40.ccbi"},
    {"cvSuipianHeChengLayer", "data/ccb/beibao/wupinhechengjiemian40.ccbi"},
    {"cvHechengGetLayer", "data/ccb/beibao/hechengchenggontanchuang40.ccbi"},
    {"cvItemInfoPanel", "data/ccb/beibao/wupinxinxi40.ccbi"},
    {"cvPersonXiulianLayer", "data/ccb/version40/xiuliange/xiuliange40.ccbi"},
    {"cvXiulianItemLayer", "data/ccb/version40/xiuliange/xiuliangetubiao40.ccbi"},
    {"cvXiulianTipLayer", "data/ccb/version40/xiuliange/xiuliangechuangkou40.ccbi"},
    {"cvStockLayer", "data/ccb/version40/yishixitong/yishixitong40.ccbi"},
    {"cvGoodsLineLayer", "data/ccb/version40/yishixitong/yishixitonghecheng140.ccbi"},
    {"cvFilterLayer", "data/ccb/version40/yishixitong/yishixitonghecheng240.ccbi"},
    {"cvChengjiu40Layer", "data/ccb/version40/chengjiu/chengjiu40.ccbi"},
    {"cvChengjiuNameItemLayer", "data/ccb/version40/chengjiu/mulutiao40.ccbi"},
    {"cvChengjiuContentItemLayer", "data/ccb/version40/chengjiu/xuanzetiao40.ccbi"},
    {"cvMysteriousBusinessmanLayer", "data/ccb/version40/shenmishangren/shenmishangren40.ccbi"},
    {"cvMysteriousLineLayer", "data/ccb/version40/shenmishangren/daojutiao40.ccbi"},
    {"cvMysteriousBuyLayer", "data/ccb/version40/shenmishangren/daojuxinxitishikuang40.ccbi"},
    {"cvPvpDuihuanLayer", "data/ccb/jichuxitong/jingjichangduihuan40.ccbi"},
    {"cvPvpDuihuanLineLayer", "data/ccb/jichuxitong/jingjichangduihuanhecheng40.ccbi"},
    {"cvPlayerLevelUpTipsLayer", "data/ccb/version40/shengjila40.ccbi"},
    {"cvAssistantPanel", "data/ccb/version40/xiangguanzhiying40/huoyuedu40.ccbi"},
    {"cvAssistantPanelLine", "data/ccb/version40/xiangguanzhiying40/xiangguanzhiyinhecheng40.ccbi"},
    {"cvSmallHelperLayer", "data/ccb/version40/xiangguanzhiying40/xiangguanzhiyin40.ccbi"},
    {"cvHostelLayer", "data/ccb/version40/huodong/kezhanhuodong40.ccbi"},
    {"cvTributeLayer", "data/ccb/version40/huodong/jingonghuodon40.ccbi"},
    {"cvTributeLineLayer", "data/ccb/version40/huodong/xiaofuchuang40.ccbi"},
    {"cvLevelRewardLayer", "data/ccb/version40/huodong/dengjijiangli40.ccbi"},
    {"cvLevelRewardLineLayer", "data/ccb/version40/huodong/xuanzetiao40.ccbi"},
    {"cvStarrySkyLayer", "data/ccb/version40/xingkongpozhen/xingkongpozhen40.ccbi"},
    {"cvSkyMapLayer", "data/ccb/version40/xingkongpozhen/xuanzeanniu40.ccbi"},
    {"cvStarConvertLayer", "data/ccb/version40/xingkongpozhen/duihuanjiemian40.ccbi"},
    {"cvStarConvertLineLayer", "data/ccb/version40/xingkongpozhen/xuanze2ji40.ccbi"},
    {"cvStarFubenLayer", "data/ccb/version40/xingkongpozhen/zhunbeijianmian40.ccbi"},
    {"cvStarChestsLayer", "data/ccb/version40/xingkongpozhen/fuchuan40.ccbi"},
    {"cvSkySuccessLayer", "data/ccb/version40/xingkongpozhen/shenglijiemian40.ccbi"},
    {"cvRewardTipLayer", "data/ccb/jichuxitong/chenggonglingqujiemian40.ccbi"},
    {"cvRewardTipLineLayer", "data/ccb/version40/xiaotouxiang/xiaotouxiang40.ccbi"},
    {"cvSkillInfoLayer", "data/ccb/chongwu/zhuangbeijiemian/fashuxinxijiemian40.ccbi"},
    {"cvSkillChangeLayer", "data/ccb/chongwu/zhuangbeijiemian/jinenggenghuanjiemian40.ccbi"},
    {"cvSkillChooseLayer", "data/ccb/chongwu/zhuangbeijiemian/xuanzejinengjiemian40.ccbi"},
    {"cvSkillChooseLineLayer", "data/ccb/chongwu/zhuangbeijiemian/jinengxuanzetiao40.ccbi"},
};

}  // namespace

// Does not set mCcbMgr; the static initialiser above stores the result there. A further call
// builds a second, independent registry, which the caller has to delete and which PathOf does not
// consult.
cvCcbMgr* cvCcbMgr::CreateCcbMgr() {
    cvCcbMgr* registry = new cvCcbMgr;
    // The constructor leaves the dictionary empty, so a registry without this call would answer
    // null for every name.
    registry->Init();
    return registry;
}

// Can be called twice, since deleting null does nothing. Nothing here builds the shared registry
// again, so from then on PathOf answers null for every name.
void cvCcbMgr::DeleteInstance() {
    delete mCcbMgr;
    // PathOf tests this pointer; left as it was, it would lead into the deleted object.
    mCcbMgr = nullptr;
}

// The retain is the registry's own hold on the dictionary, which has to outlive this call by far.
// It pairs with the release in the destructor: removing either one alone would unbalance the
// count.
cvCcbMgr::cvCcbMgr() : mPaths(eng::Dictionary::create()) { mPaths->retain(); }

// Gives up the hold taken in the constructor, and with it the strings that GetPath's results point
// into.
cvCcbMgr::~cvCcbMgr() { mPaths->release(); }

// Separate from the constructor, so whoever constructs a registry has to call it; CreateCcbMgr
// does.
void cvCcbMgr::Init() { SetPath(); }

// Goes through the table from top to bottom, so the last row of a class wins. cvEquipmentInfoLayer
// is first given daojuxinxikuang.ccbi and ends with sanjizhuangbeijiemian40.ccbi, so moving its
// rows would change the screen's layout. The two rows of cvShiLingListLineLayer hold the same
// path, and their order does not matter. A second call puts new string objects in place of the old
// ones, so pointers from earlier GetPath calls may no longer be valid.
void cvCcbMgr::SetPath() {
    // The value comes first and the key second, the reverse of the order in a row.
    for (const Entry& e : kEntries) mPaths->setObject(eng::String::create(e.path), e.className);
}

// An exact lookup without a fallback or a log line, so the caller has to deal with null.
// "cvBagLayer" gives "data/ccb/chongwu/daoju/beibao.ccbi", "cvbaglayer" gives null.
const char* cvCcbMgr::GetPath(const char* name) const {
    // A std::string must not be built from a null pointer, as the next line would do.
    if (!name) return nullptr;
    // The cast passes a null on, so a missing key and an object of another type both end as a null
    // path.
    eng::String* path = dynamic_cast<eng::String*>(mPaths->objectForKey(std::string(name)));
    return path ? path->getCString() : nullptr;
}

// Counts distinct class names, not table rows: with two classes entered twice it is two less than
// the number of rows. A new row for a known class does not raise it.
unsigned int cvCcbMgr::GetEntryCount() const { return mPaths->count(); }
