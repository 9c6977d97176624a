/*
 * Shows the stored battle situations and starts a battle from the chosen one. setupItems reads the
 * file TestBattleMenu keeps into _infos, chosenItem finds the record by the row's tag, and
 * requestBattleData posts its fields to its path. The reply then becomes the battle save that
 * letsBattle starts from.
 */
#include "Debug/Menu/TestBattleSituationMenu.h"

#include "Connection/QOXHttpConnectionSubject.h"
#include "Debug/BattleExt/DebugBattleStart.h"
#include "Debug/Menu/SituationList.h"
#include "Debug/Menu/TestBattleMenu.h"
#include "Debug/Scene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

namespace Debug {

namespace {

constexpr const char* kTag = "TestBattleSituationMenu";

} // namespace

TestBattleSituationMenu::~TestBattleSituationMenu() = default;

void TestBattleSituationMenu::setupItems()
{
    clearAllItem();
    _infos = SituationList::readInfos<Info>(TestBattleMenu::kListFile, &assigneInfo);
    SituationList::addRows(*this, _infos);
}

void TestBattleSituationMenu::assigneInfo(Info& info, const engine::Dictionary* situation)
{
    info.title = SituationList::textOf(situation, "title");
    info.requestUrl = SituationList::textOf(situation, "request_url");
    // Starts from no fields, so the early return below leaves an empty map and the request goes
    // out without post fields.
    info.postParam.clear();
    auto* fields =
        situation != nullptr ? dynamic_cast<engine::Dictionary*>(situation->objectForKey("post_param")) : nullptr;
    if (fields == nullptr) {
        return;
    }
    for (const auto& [key, value] : *fields) {
        // A value that is no String keeps its key with an empty text; the field is not dropped.
        auto* text = dynamic_cast<engine::String*>(value);
        info.postParam[key] = text != nullptr ? text->getString() : std::string();
    }
}

void TestBattleSituationMenu::chosenItem(const Item& item)
{
    if (const Info* info = SituationList::findByTag(_infos, item.tag)) {
        requestBattleData(*info);
    }
}

void TestBattleSituationMenu::requestBattleData(const Info& info)
{
    QOXHttpConnection::RequestParam param;
    param.path = info.requestUrl;
    param.tag = kRequestTag;
    // Each field in wire form, so a value holding "&" or "=" stays one field.
    for (const auto& [key, value] : info.postParam) {
        // A refused field is only logged; the request is still sent with the remaining ones.
        if (!param.appendPostData(key, value)) {
            engine::Log::warning(kTag, "a post field of situation " + std::to_string(info.id) + " is left out");
        }
    }
    startConnectionByBothDirection(param);
}

bool TestBattleSituationMenu::handleSuccess(HttpConnector* connector)
{
    MenuLayer::handleSuccess(connector);
    // Stays empty when the connector has no subject; the two steps below run all the same.
    std::string reply;
    if (QOXHttpConnectionSubject* subject = subjectOf(connector)) {
        subject->getResponseData(reply);
    }
    // Must come before letsBattle, because the reply holds the start of the battle to be played.
    DebugBattleStart::replaceBattleSaves(reply);
    letsBattle();
    return true;
}

void TestBattleSituationMenu::letsBattle()
{
    DebugBattleStart::startBattleWithoutStamina();
}

void TestBattleSituationMenu::backToPrevPage()
{
    Scene::changePageById(kBackPageId);
}

} // namespace Debug
