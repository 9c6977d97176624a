/*
 * Turns the gacha top page's JSON reply into plain values: texts, paths, dialogs, and gachas that
 * hold numbered buttons with dialogs of their own. The setup method does the reading through
 * helpers that walk the JSON objects in document order and number the entries from 1, so a number
 * is a place in the reply and not a member's name. The lookups then take those numbers and answer
 * an unknown one with an empty config. Banner paths come out in the same order, so the first path
 * belongs to gacha 1.
 */
#include "QOX/Gacha/QOXGachaTopDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Dictionary.h"
#include "engine/json/JsonNode.h"

#include <set>
#include <string_view>

namespace {

using DialogButtonConfig = QOXGachaTopDataSource::DialogButtonConfig;
using DialogConfig = QOXGachaTopDataSource::DialogConfig;
using ButtonConfig = QOXGachaTopDataSource::ButtonConfig;
using GachaConfig = QOXGachaTopDataSource::GachaConfig;

// A view of the member when it is an object; null when it is missing or anything else.
KWJSON* objectMember(KWJSON* json, const char* key)
{
    if (json == nullptr) {
        return nullptr;
    }
    KWJSON* member = json->getArrayByKey(key);
    // A list or a plain value under the key counts as missing, so callers handle one null case for
    // both.
    if (member == nullptr || !member->getJsonData() ||
        member->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
        return nullptr;
    }
    return member;
}

// Calls visit(member) for each member of the object whose value is an object, in document order.
// A name that stands twice gives its first member once, as the reply's dictionary conversion reads
// it; members of other kinds are passed over, so they take no number.
template <typename Visit> void forEachObjectMember(KWJSON* json, Visit visit)
{
    if (json == nullptr || !json->getJsonData() || json->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
        return;
    }
    const KWJSON::Node& node = json->getJsonData();
    // The set holds views of the names, not copies, so the tree must stay alive and unchanged
    // while the members are visited.
    std::set<std::string_view> seen;
    for (const engine::JsonNode* child = node->child(); child != nullptr; child = child->next()) {
        // The name is noted before the kind is tested, so a first member of another kind also
        // hides a later object of the same name: {"a":1,"a":{},"b":{}} visits only b.
        if (!seen.insert(child->name()).second || child->kind() != engine::JsonNode::Kind::Object) {
            continue;
        }
        visit(KWJSON::createWithJSON(KWJSON::Node(node, child)));
    }
}

// The member's text: leaves become texts with unicode escapes decoded, a missing one the empty text.
class Texts {
public:
    // The object is converted once and each lookup then reads the dictionary. The pointer is used
    // unchecked, so json must not be null.
    explicit Texts(KWJSON* json) : _texts(json->convertStringDictionary("", true)) {}
    std::string operator[](const char* key) const { return DataConverter::toString(_texts->objectForKey(key), ""); }

private:
    // Not retained here, so a Texts is meant for use within the function that makes it.
    engine::Dictionary* _texts;
};

// A dialog object: its text and its buttons numbered from 1; null gives an empty dialog.
DialogConfig createDialogConfig(KWJSON* json)
{
    DialogConfig dialog;
    if (json == nullptr) {
        return dialog;
    }
    dialog.text = Texts(json)["text"];
    forEachObjectMember(objectMember(json, "button"), [&](KWJSON* member) {
        const Texts texts(member);
        // The number is worked out from the size before the new entry goes in: the first button
        // gets 1, the next 2, without gaps.
        dialog.buttons[static_cast<int>(dialog.buttons.size()) + 1] =
            DialogButtonConfig{texts["path"], texts["title"], texts["url"]};
    });
    return dialog;
}

std::map<int, ButtonConfig> createButtonConfigs(KWJSON* json)
{
    std::map<int, ButtonConfig> buttons;
    forEachObjectMember(json, [&](KWJSON* member) {
        // A button without a dialog object still gets its entry, with a dialog that has no text
        // and no buttons.
        buttons[static_cast<int>(buttons.size()) + 1] =
            ButtonConfig{Texts(member)["path"], createDialogConfig(objectMember(member, "dialog"))};
    });
    return buttons;
}

GachaConfig createGachaConfig(KWJSON* json)
{
    // Needs a json that is not null; setup meets this by calling only from forEachObjectMember. A
    // missing member leaves its field empty and does not drop the gacha.
    const Texts texts(json);
    GachaConfig gacha;
    gacha.naviText = texts["navi_text"];
    gacha.bannerPath = texts["banner_path"];
    gacha.bgPath = texts["bg_path"];
    gacha.naviPath = texts["navi_path"];
    gacha.mainPath = texts["main_path"];
    gacha.namePath = texts["name_path"];
    gacha.ratePath = texts["rate_path"];
    gacha.detailPath = texts["detail_path"];
    gacha.balloonPath = texts["balloon_path"];
    gacha.platePath = texts["plate_path"];
    gacha.rateUrl = texts["rate_url"];
    gacha.detailUrl = texts["detail_url"];
    gacha.buttons = createButtonConfigs(objectMember(json, "button"));
    return gacha;
}

} // namespace

QOXGachaTopDataSource::~QOXGachaTopDataSource() = default;

bool QOXGachaTopDataSource::init()
{
    return true;
}

std::string QOXGachaTopDataSource::getNameText() const
{
    return _nameText;
}

std::string QOXGachaTopDataSource::getCoinNumText() const
{
    return _coinNumText;
}

std::string QOXGachaTopDataSource::getFriendPointNumText() const
{
    return _friendPointNumText;
}

std::string QOXGachaTopDataSource::getHeaderMedalNumText() const
{
    return _headerMedalNumText;
}

std::string QOXGachaTopDataSource::getHeaderAddMedalNumText() const
{
    return _headerAddMedalNumText;
}

std::string QOXGachaTopDataSource::getExchangeMedalNumText() const
{
    return _exchangeMedalNumText;
}

std::string QOXGachaTopDataSource::getAddMedalNumText() const
{
    return _addMedalNumText;
}

std::string QOXGachaTopDataSource::getBackUrl() const
{
    return _backUrl;
}

std::string QOXGachaTopDataSource::getFriendButtonPath() const
{
    return _friendButtonPath;
}

std::string QOXGachaTopDataSource::getFriendMateButtonPath() const
{
    return _friendMateButtonPath;
}

std::string QOXGachaTopDataSource::getFriendBagdeText() const
{
    return _friendBagdeText;
}

std::string QOXGachaTopDataSource::getFriendMateBagdeText() const
{
    return _friendMateBagdeText;
}

std::string QOXGachaTopDataSource::getExchangeUrl() const
{
    return _exchangeUrl;
}

std::string QOXGachaTopDataSource::getExchangeUnitPath() const
{
    return _exchangeUnitPath;
}

int QOXGachaTopDataSource::getFirstViewKey() const
{
    return _firstViewKey;
}

QOXGachaTopDataSource::DialogConfig QOXGachaTopDataSource::getFriendDialogConfig() const
{
    return _friendDialogConfig;
}

// A dialog set here stays until setup reads a reply that has a "friend_dialog" object.
void QOXGachaTopDataSource::setFriendDialogConfig(const DialogConfig& config)
{
    _friendDialogConfig = config;
}

QOXGachaTopDataSource::DialogConfig QOXGachaTopDataSource::getFriendMateDialogConfig() const
{
    return _friendMateDialogConfig;
}

void QOXGachaTopDataSource::setFriendMateDialogConfig(const DialogConfig& config)
{
    _friendMateDialogConfig = config;
}

QOXGachaTopDataSource::DialogConfig QOXGachaTopDataSource::getDispDialogConfig() const
{
    return _dispDialogConfig;
}

void QOXGachaTopDataSource::setDispDialogConfig(const DialogConfig& config)
{
    _dispDialogConfig = config;
}

void QOXGachaTopDataSource::setup(KWJSON* reply)
{
    // A null reply changes nothing, so the values of an earlier reply stay.
    if (reply == nullptr) {
        return;
    }
    // A missing member gives its default, so these fields keep nothing from an earlier reply,
    // unlike the three dialogs below.
    _nameText = reply->getStringByKey("name_text", "");
    _coinNumText = reply->getStringByKey("coin_text", "");
    _friendPointNumText = reply->getStringByKey("friend_text", "");
    _headerMedalNumText = reply->getStringByKey("header_medal_text", "");
    _headerAddMedalNumText = reply->getStringByKey("header_add_medal_text", "");
    _exchangeMedalNumText = reply->getStringByKey("exchange_medal_text", "");
    _addMedalNumText = reply->getStringByKey("add_medal_text", "");
    _friendButtonPath = reply->getStringByKey("friend_path", "");
    _friendMateButtonPath = reply->getStringByKey("friend_mate_path", "");
    _friendBagdeText = reply->getStringByKey("friend_badge_text", "");
    _friendMateBagdeText = reply->getStringByKey("friend_mate_badge_text", "");
    _backUrl = reply->getStringByKey("back_url", kDefaultBackUrl);
    _exchangeUrl = reply->getStringByKey("exchange_url", "");
    _firstViewKey = reply->getIntegerByKey("first_view_key", 1);
    // A missing id is looked up as 0, not skipped, so the path is then whatever the manager
    // returns for 0.
    _exchangeUnitPath = ResourcesManager::sharedManager()->getUnitStandFileNameByID(
        reply->getIntegerByKey("exchange_unit_id", 0));

    // Must come before the reading, because the numbers come from the map's size: with two old
    // gachas left in, the first new one would get number 3.
    _gachaConfigs.clear();
    forEachObjectMember(objectMember(reply, "gacha"), [&](KWJSON* member) {
        _gachaConfigs[static_cast<int>(_gachaConfigs.size()) + 1] = createGachaConfig(member);
    });

    // The test matters because createDialogConfig turns null into an empty dialog, which would
    // wipe the one held. As it is, a reply without the object leaves the earlier dialog in place.
    if (KWJSON* dialog = objectMember(reply, "dialog")) {
        _dispDialogConfig = createDialogConfig(dialog);
    }
    if (KWJSON* dialog = objectMember(reply, "friend_dialog")) {
        _friendDialogConfig = createDialogConfig(dialog);
    }
    if (KWJSON* dialog = objectMember(reply, "friend_mate_dialog")) {
        _friendMateDialogConfig = createDialogConfig(dialog);
    }

    // Done last because the range depends on how many gachas were read. With three, keys 1 to 3
    // stay while 0 and 4 become 1. With none the key is 1 too, although no gacha has that number.
    if (_firstViewKey < 1 || _firstViewKey > static_cast<int>(_gachaConfigs.size())) {
        _firstViewKey = 1;
    }
}

// Gives the map itself, not a copy: references to its entries do not outlive the next setup with a
// reply, which clears it.
const std::map<int, QOXGachaTopDataSource::GachaConfig>& QOXGachaTopDataSource::getGachaConfigs() const
{
    return _gachaConfigs;
}

QOXGachaTopDataSource::GachaConfig QOXGachaTopDataSource::getGachaConfig(int gacha) const
{
    // Carousel positions of the copied banners are not gacha numbers: with three gachas, 0 and 4
    // find nothing here and give an empty config, so the caller has to convert them first.
    auto found = _gachaConfigs.find(gacha);
    return found != _gachaConfigs.end() ? found->second : GachaConfig{};
}

QOXGachaTopDataSource::ButtonConfig QOXGachaTopDataSource::getButtonConfig(int gacha, int button) const
{
    // Searches the map directly instead of calling getGachaConfig, which would copy the whole
    // gacha for one button.
    auto found = _gachaConfigs.find(gacha);
    if (found == _gachaConfigs.end()) {
        return {};
    }
    auto buttonFound = found->second.buttons.find(button);
    return buttonFound != found->second.buttons.end() ? buttonFound->second : ButtonConfig{};
}

QOXGachaTopDataSource::DialogConfig QOXGachaTopDataSource::getDialogConfig(int gacha, int button) const
{
    // An unknown gacha or button gives the same empty dialog as a button that has none, so the
    // result does not tell these cases apart.
    return getButtonConfig(gacha, button).dialog;
}

QOXGachaTopDataSource::DialogButtonConfig QOXGachaTopDataSource::getDialogButtonConfig(int gacha, int button,
                                                                                     int dialogButton) const
{
    // The dialog comes back by value, so it is kept in a local: the iterator below points into it
    // and needs it alive until the return.
    const DialogConfig dialog = getDialogConfig(gacha, button);
    auto found = dialog.buttons.find(dialogButton);
    return found != dialog.buttons.end() ? found->second : DialogButtonConfig{};
}

std::vector<std::string> QOXGachaTopDataSource::createBannerPaths() const
{
    std::vector<std::string> paths;
    paths.reserve(_gachaConfigs.size());
    // The map runs in ascending number, so entry 0 is gacha 1. A gacha with an empty banner path
    // keeps its place; leaving it out would shift every later banner onto the wrong gacha.
    for (const auto& [number, gacha] : _gachaConfigs) {
        paths.push_back(gacha.bannerPath);
    }
    return paths;
}

std::map<int, std::string> QOXGachaTopDataSource::createButtonPaths(int gacha) const
{
    std::map<int, std::string> paths;
    auto found = _gachaConfigs.find(gacha);
    if (found == _gachaConfigs.end()) {
        return paths;
    }
    // Buttons with an empty path are kept, and the keys are the numbers getButtonConfig takes. An
    // unknown gacha gives an empty map, just as one without buttons does.
    for (const auto& [number, button] : found->second.buttons) {
        paths.emplace(number, button.path);
    }
    return paths;
}
