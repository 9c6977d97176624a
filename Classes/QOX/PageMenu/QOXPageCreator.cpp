/*
 * Translates between page ids, link keys and jump ids, and builds the layer class that belongs to
 * a page id. Keys and jump ids are first turned into a page id, and createById then picks the
 * class from that id. The link keys and the switch cover the same ids, 1 to 28, so a new page
 * needs an entry in both, plus a jump id if it is to be reached by one. Unknown input ends in a
 * fallback value: 0, an empty string, jump id 100, page 5 or a null layer.
 */
#include "QOX/PageMenu/QOXPageCreator.h"

#include "Collection/Unit/QOXUnitCollectionLayer.h"
#include "Core/Preview/ManualPlay/Player.h"
#include "Core/Scene/SceneManager.h"
#include "EquipMenu/List/QOXEquipmentListLayer.h"
#include "EquipMenu/SetList/QOXEquipmentSetListLayer.h"
#include "Garden/Gardening/GardeningLayer.h"
#include "ManyBattle/ManyBattleLayer.h"
#include "MoviePlayer/QOXMoviePlayer.h"
#include "MyPage/QOXMyPageLayer.h"
#include "Profile/QOXProfileLayer.h"
#include "QOX/Event/QOXEventBoxRewardLayer.h"
#include "QOX/Event/QOXEventPointRewardLayer.h"
#include "QOX/Event/QOXEventRewardLayer.h"
#include "QOX/Event/QOXPvPRankingRewardLayer.h"
#include "QOX/Gacha/QOXGachaDetailLayer.h"
#include "QOX/Gacha/QOXGachaTopLayer.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/Update/UpdateLayer.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseLayer.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateLayer.h"
#include "UnitMenu/Deck/QOXDeckLayer.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"
#include "UnitMenu/Equip/QOXUnitListEquipLayer.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitLayer.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseLayer.h"
#include "UnitMenu/List/QOXUnitListLayer.h"
#include "UnitMenu/Mix/QOXMixConfLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"
#include "UnitMenu/Sell/QOXUnitSellLayer.h"

#include "engine/director/Director.h"

std::map<std::string, int> QOXPageCreator::getPageIdMap()
{
    // An id should appear only once, since getPageKey stops at the first match, and it must agree
    // with the case in createById, or a link opens the wrong page.
    return {
        {"mypage", 1},           {"gardening", 2},          {"profile", 3},         {"collecard", 4},
        {"listcard", 5},         {"listsell", 6},           {"listmixbase", 7},     {"listmixmate", 8},
        {"mixconf", 9},          {"listevobase", 10},       {"listbreakbase", 11},  {"listbreakmate", 12},
        {"listselectequip", 13}, {"listunitequip", 14},     {"listdeckall", 15},    {"deck", 16},
        {"movie_player", 17},    {"ccb_manual_player", 18}, {"listequipment", 19},  {"equipmentset", 20},
        {"manybattle", 21},      {"gachadetail", 22},       {"eventreward", 23},    {"eventpointreward", 24},
        {"eventboxreward", 25},  {"pvprankingreward", 26},  {"resourceupdate", 27}, {"gachatop", 28},
    };
}

std::map<int, int> QOXPageCreator::getPageIdAndJumpIdMap()
{
    // Jump ids and page ids are separate numbers that can look alike: jump id 2 leads to page 1,
    // while page 2 has no jump id at all.
    return {
        {2, 1},    {100, 5},  {101, 6}, {102, 15}, {103, 16}, {104, 7},  {105, 8},  {106, 10}, {107, 1},
        {108, 11}, {109, 12}, {110, 9}, {111, 13}, {112, 14}, {113, 19}, {114, 20}, {200, 21},
    };
}

int QOXPageCreator::getPageId(const std::string& key)
{
    // The local copy has to outlive the iterator, which points into it; calling find on the
    // returned temporary would leave the iterator dangling.
    const std::map<std::string, int> pages = getPageIdMap();
    auto found = pages.find(key);
    return found != pages.end() ? found->second : 0;
}

std::string QOXPageCreator::getPageKey(int pageId)
{
    for (const auto& [key, id] : getPageIdMap()) {
        if (id == pageId) {
            return key;
        }
    }
    return std::string();
}

int QOXPageCreator::getJumpId(int pageId)
{
    for (const auto& [jumpId, id] : getPageIdAndJumpIdMap()) {
        if (id == pageId) {
            // Jump ids come in ascending order, so page 1 gives 2 and not 107.
            return jumpId;
        }
    }
    // Pages without a jump id do not survive the round trip: page 28 gives 100, and
    // getPageIdByJumpId(100) gives page 5.
    return kDefaultJumpId;
}

int QOXPageCreator::getJumpIdOfCurrentPage()
{
    if (!SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        return kDefaultJumpId;
    }
    auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene());
    // If the running scene is of another class the cast gives null, and the default jump id stands
    // in even though the first check passed.
    return scene != nullptr ? getJumpId(scene->getPageId()) : kDefaultJumpId;
}

int QOXPageCreator::getPageIdByJumpId(int jumpId)
{
    const std::map<int, int> jumps = getPageIdAndJumpIdMap();
    auto found = jumps.find(jumpId);
    // Jump id 999, for instance, is not in the table and leads to page 5.
    return found != jumps.end() ? found->second : kDefaultPageId;
}

QOXPageLayer* QOXPageCreator::createById(int pageId)
{
    // Each class needs its own case because createPage takes it as a template argument, fixed at
    // compile time. The pointer returned converts to the base type, which needs the full class
    // definitions from the includes above.
    switch (pageId) {
    case 1:
        return createPage<QOXMyPageLayer>(pageId);
    case 2:
        return createPage<GardeningLayer>(pageId);
    case 3:
        return createPage<QOXProfileLayer>(pageId);
    case 4:
        return createPage<QOXUnitCollectionLayer>(pageId);
    case 5:
        return createPage<QOXUnitListLayer>(pageId);
    case 6:
        return createPage<QOXUnitSellLayer>(pageId);
    case 7:
        return createPage<QOXUnitListMixBaseLayer>(pageId);
    case 8:
        return createPage<QOXUnitListMixMateLayer>(pageId);
    case 9:
        return createPage<QOXMixConfLayer>(pageId);
    case 10:
        return createPage<QOXUnitListEvoBaseLayer>(pageId);
    case 11:
        return createPage<QOXUnitListBreakthroughBaseLayer>(pageId);
    case 12:
        return createPage<QOXUnitListBreakthroughMateLayer>(pageId);
    case 13:
        return createPage<QOXUnitListEquipLayer>(pageId);
    case 14:
        return createPage<QOXUnitListEquipUnitLayer>(pageId);
    case 15:
        return createPage<QOXUnitListDeckAllLayer>(pageId);
    case 16:
        return createPage<QOXDeckLayer>(pageId);
    case 17:
        return createPage<QOXMoviePlayer>(pageId);
    case 18:
        return createPage<CCCB::ManualPlay::Player>(pageId);
    case 19:
        return createPage<QOXEquipmentListLayer>(pageId);
    case 20:
        return createPage<QOXEquipmentSetListLayer>(pageId);
    case 21:
        return createPage<ManyBattleLayer>(pageId);
    case 22:
        return createPage<QOXGachaDetailLayer>(pageId);
    case 23:
        return createPage<QOXEventRewardLayer>(pageId);
    case 24:
        return createPage<QOXEventPointRewardLayer>(pageId);
    case 25:
        return createPage<QOXEventBoxRewardLayer>(pageId);
    case 26:
        return createPage<QOXPvPRankingRewardLayer>(pageId);
    case 27:
        return createPage<Resource::UpdateLayer>(pageId);
    case 28:
        return createPage<QOXGachaTopLayer>(pageId);
    default:
        // The caller has to expect null: changeToContentsLayer then keeps the page already shown.
        return nullptr;
    }
}
