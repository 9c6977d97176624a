/*
 * Splits the home page's reply into the parts the page shows and keeps them for its getters. setup
 * has a converter read each of the four structured members, then updates the master tables, takes
 * the flags and news texts, and stores the review flag. Only init finds the music path; a reply
 * does not touch it.
 */
#include "MyPage/QOXMyPageDataSource.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Json/KWJSON.h"
#include "MyPage/MyPageJsonConverter.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/ValueObjects.h"
#include "engine/json/JsonNode.h"
#include "engine/platform/UserDefault.h"

QOXMyPageDataSource::~QOXMyPageDataSource() = default;

bool QOXMyPageDataSource::init()
{
    _bgmPath = AudioManager::sharedManager()->getFilenameWithMappingNo(kBgmMappingNo);
    return true;
}

void QOXMyPageDataSource::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    if (KWJSON* buttons = json->getArrayByKey(kKeyButtons)) {
        // The RefPtr holds the converter while it reads; the dictionary it returns is then held by
        // the member the setter fills.
        setButtons(engine::RefPtr(MyPageJsonConverter::Button::create())->all(buttons));
    }
    if (KWJSON* icons = json->getArrayByKey(kKeyIcons)) {
        setIcons(engine::RefPtr(MyPageJsonConverter::Icon::create())->all(icons));
    }
    if (KWJSON* logins = json->getArrayByKey(kKeyLogins)) {
        setLogins(engine::RefPtr(MyPageJsonConverter::LoginBonus::create())->bonuses(logins));
    }
    if (KWJSON* banners = json->getArrayByKey(kKeyBanners)) {
        setBanners(engine::RefPtr(MyPageJsonConverter::Banner::create())->banners(banners));
    }
    updateLocalMaster(json);
    // Both flags fall back to false when the reply lacks them, unlike the four members above,
    // which keep their last value.
    setUIActionFlg(json->getBoolByKey(kKeyUiAction, false));
    setIsMe(json->getBoolByKey(kKeyIsMe, false));
    setupMarqueeText(json);
    storeShowReviewRequest(json->getBoolByKey(kKeyShowRequestReview, false));
}

void QOXMyPageDataSource::updateLocalMaster(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    masters->getUnitMaster()->updateIndividual(json, true);
    masters->getCommandMaster()->updateIndividual(json, true);
    masters->getEvoMaster()->updateIndividual(json, true);
    masters->getEquipmentMaster()->updateIndividual(json, true);
}

// Only an object carries news texts: an array has no member names to order them by, so it gives
// none. Empty texts are left out, so the band never scrolls a blank.
void QOXMyPageDataSource::setupMarqueeText(KWJSON* json)
{
    // Cleared before the checks, so a reply without usable news empties the list.
    _marquee.clear();
    KWJSON* marquee = json->getArrayByKey(kKeyMarquee);
    if (marquee == nullptr || !marquee->getJsonData() ||
        marquee->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
        return;
    }
    // The dictionary keeps the document's order of its keys.
    for (const auto& [key, value] : *marquee->convertStringDictionary("", true)) {
        // A reply of {"a": "Hi", "b": "", "c": "Yo"} leaves "Hi" and "Yo"; the cast also drops
        // values that are no engine strings.
        auto* text = dynamic_cast<engine::String*>(value);
        if (text != nullptr && !text->getString().empty()) {
            _marquee.push_back(text->getString());
        }
    }
}

void QOXMyPageDataSource::storeShowReviewRequest(bool show)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kStoredShowReviewRequest, show);
    // Writes the flag out now, so that it does not wait for a later flush.
    store->flush();
}
