#include "QOX/PageMenu/QOXPageCreator.h"

#include "Core/Preview/ManualPlay/Player.h"
#include "Resource/Update/UpdateLayer.h"

std::map<std::string, int> QOXPageCreator::getPageIdMap()
{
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

int QOXPageCreator::getPageId(const std::string& key)
{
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

QOXPageLayer* QOXPageCreator::createById(int pageId)
{
    QOXPageLayer* page = nullptr;
    if (pageId == Resource::UpdateLayer::kPageId) {
        page = Resource::UpdateLayer::create();
    } else if (pageId == CCCB::ManualPlay::Player::kPageId) {
        page = CCCB::ManualPlay::Player::create();
    }
    if (page != nullptr) {
        page->setPageId(pageId);
    }
    return page;
}
