/*
 * Fetches the tower situations afresh and opens the tower page on the chosen one. setupItems
 * empties the menu and sends the request; handleSuccess fills _infos and the rows from the reply,
 * with no file in between. chosenItem then finds the record by tag, and letsTower follows the link
 * that towerLinkOf builds from it.
 */
#include "Debug/Menu/TestTowerSituationMenu.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/Url.h"
#include "Core/Json/KWJSON.h"
#include "Core/Url/QOXURLTransition.h"
#include "Debug/Menu/SituationList.h"
#include "Debug/Scene.h"

#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

namespace Debug {

namespace {

constexpr const char* kTag = "TestTowerSituationMenu";

} // namespace

TestTowerSituationMenu::~TestTowerSituationMenu() = default;

void TestTowerSituationMenu::setupItems()
{
    clearAllItem();
    // Cleared together with the rows, so no old record can be found while the new list is on its
    // way.
    _infos.clear();
    requestSituations();
}

void TestTowerSituationMenu::requestSituations()
{
    SituationList::requestList(*this, kListPath, kListTag);
}

bool TestTowerSituationMenu::handleSuccess(HttpConnector* connector)
{
    MenuLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    KWJSON* reply = subject != nullptr ? subject->getJson() : nullptr;
    if (reply == nullptr) {
        engine::Log::warning(kTag, "no readable tower situation list; no rows");
        // The reply counts as handled even when it can't be read; rows and records stay as they
        // were.
        return true;
    }
    // A list shown again replaces the one before.
    clearAllItem();
    _infos.clear();
    const int count = reply->getDataSize();
    for (int i = 0; i < count; ++i) {
        KWJSON* entry = reply->getJSONByIndex(i);
        // Plain members beside the situations (the reply's error_cd) are no situations.
        if (entry == nullptr || !entry->getJsonData() ||
            entry->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
            continue;
        }
        // The id is the position in the reply, skipped entries included: if entry 1 is a plain
        // member, the records get ids 0 and 2. Rows are therefore looked up by id and not by index
        // into _infos.
        _infos.push_back({i, entry->getStringByKey("title", ""), entry->getStringByKey("url", "")});
    }
    SituationList::addRows(*this, _infos);
    // These rows arrive with the reply, after setupItems has returned, so the menu is reloaded
    // here.
    reloadItems();
    return true;
}

void TestTowerSituationMenu::chosenItem(const Item& item)
{
    if (const Info* info = SituationList::findByTag(_infos, item.tag)) {
        letsTower(*info);
    }
}

std::string TestTowerSituationMenu::towerLinkOf(const Info& info)
{
    Url* url = Url::create();
    if (url == nullptr) {
        return {};
    }
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(kTowerPageId));
    // Only as the parameter's value: the tower page checks that it names a document of the
    // game server before it asks for it.
    url->appendGetParamater(kRequestUrlParam, info.url);
    return url->makeUrl();
}

void TestTowerSituationMenu::letsTower(const Info& info)
{
    const std::string link = towerLinkOf(info);
    // An empty link means no Url could be created; no transition is asked for then, and one
    // warning covers both failures.
    QOXURLTransition* transition = link.empty() ? nullptr : QOXURLTransition::create();
    if (transition == nullptr) {
        engine::Log::warning(kTag, "the tower page could not be opened");
        return;
    }
    transition->transition(link);
}

void TestTowerSituationMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

} // namespace Debug
