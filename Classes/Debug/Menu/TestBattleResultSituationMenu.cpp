/*
 * Turns the stored battle result situations into rows and requests the chosen one. setupItems
 * fills _infos from the file TestBattleResultMenu keeps, chosenItem finds the record again by the
 * row's tag, and the reply to its request replaces the scene.
 */
#include "Debug/Menu/TestBattleResultSituationMenu.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/SituationList.h"
#include "Debug/Menu/TestBattleResultMenu.h"
#include "Debug/Scene.h"

namespace Debug {

TestBattleResultSituationMenu::~TestBattleResultSituationMenu() = default;

void TestBattleResultSituationMenu::setupItems()
{
    clearAllItem();
    // A row carries only number and title, so _infos must stay in step with the rows: the request
    // path is looked up there when a row is chosen.
    _infos = SituationList::readInfos<Info>(TestBattleResultMenu::kListFile, &assigneInfo);
    SituationList::addRows(*this, _infos);
}

void TestBattleResultSituationMenu::assigneInfo(Info& info, const engine::Dictionary* situation)
{
    // A member that is missing gives an empty text here, so the situation still gets its row.
    info.title = SituationList::textOf(situation, "title");
    info.requestUrl = SituationList::textOf(situation, "request_url");
}

void TestBattleResultSituationMenu::chosenItem(const Item& item)
{
    if (const Info* info = SituationList::findByTag(_infos, item.tag)) {
        requestBattleResultData(*info);
    }
}

void TestBattleResultSituationMenu::requestBattleResultData(const Info& info)
{
    SituationList::requestList(*this, info.requestUrl.c_str(), kRequestTag);
}

bool TestBattleResultSituationMenu::handleSuccess(HttpConnector* connector)
{
    MenuLayer::handleSuccess(connector);
    letsBattleResult();
    return true;
}

void TestBattleResultSituationMenu::letsBattleResult()
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_BATTLE_RESULT);
}

void TestBattleResultSituationMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

} // namespace Debug
