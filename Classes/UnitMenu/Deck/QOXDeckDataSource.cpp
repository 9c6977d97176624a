#include "UnitMenu/Deck/QOXDeckDataSource.h"

#include "Core/Json/KWJSON.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "engine/base/Dictionary.h"
#include "engine/json/JsonNode.h"

namespace {

// The member as an object, or null when the reply holds anything else there.
KWJSON* objectMember(KWJSON* reply, const char* key)
{
    KWJSON* member = reply->getArrayByKey(key);
    if (member == nullptr || !member->getJsonData()) {
        return nullptr;
    }
    return member->getJsonData()->kind() == engine::JsonNode::Kind::Object ? member : nullptr;
}

} // namespace

// The container exists from the start, so the page's handlers always have one to ask, even before
// the first reply or after a reply without parties.
QOXDeckDataSource::QOXDeckDataSource() : _deckContainer(QOXDeckContainer::create()) {}

QOXDeckDataSource* QOXDeckDataSource::create()
{
    return engine::createWithInit<QOXDeckDataSource>();
}

QOXDeckDataSource::~QOXDeckDataSource() = default;

bool QOXDeckDataSource::init()
{
    return _deckContainer != nullptr;
}

void QOXDeckDataSource::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    _backUrl = reply->getStringByKey("back_url", kDefaultBackUrl);
    _costMax = reply->getIntegerByKey("cost_max", 0);
    _deckMax = reply->getIntegerByKey("deck_max", 0);
    show_defence = reply->getIntegerByKey("show_defence", 0);
    show_home = reply->getIntegerByKey("show_home", 0);
    show_display_unit_switching = reply->getIntegerByKey("show_display_unit_switching", 0);

    if (KWJSON* deckInfo = objectMember(reply, "deck_info")) {
        _deckContainer->setup(KWJSON::convertStringDictionary(deckInfo, "", true));
    }
    // A page without the Defence button marks no party as the defence party.
    if (show_defence != 1) {
        _deckContainer->switchDefenceDeck(-1);
    }
    // The possession changes only with a reply that carries it: a reply without it keeps the last.
    if (KWJSON* evoMateNum = objectMember(reply, "evo_mate_num")) {
        _evoMateNum = KWJSON::convertStringDictionary(evoMateNum, "", true);
    }
}
