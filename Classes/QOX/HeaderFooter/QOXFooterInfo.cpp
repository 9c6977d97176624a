/*
 * Holds the footer bar's data in two layers: init fills built-in button configurations and the
 * list of ids in use, then setParameter lays a reply's values over them. Only the gacha count, the
 * pictures and the menu data come from the reply, so button ids and paths stay built in. Lookups
 * search the configurations by id.
 */
#include "QOX/HeaderFooter/QOXFooterInfo.h"

#include "Core/Json/DataConverter.h"
#include "Core/Url/QOXURLConverter.h"

#if DH_DEBUG_TOOLS
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"
#endif

QOXFooterInfo::~QOXFooterInfo() = default;

bool QOXFooterInfo::init()
{
    _buttonConfs = {
        {1, "/mypage/index", "phtml/sp/image/com/btn-home.png"},
        {2, "/mycard/menu", "phtml/sp/image/com/btn-party.png"},
        {3, "/eq/menu", "phtml/sp/image/com/btn-soubi.png"},
        {4, "/shop/index", "phtml/sp/image/com/btn-shop.png"},
        {5, "/gacha/index", "phtml/sp/image/com/btn-gacha.png"},
        // The menu button opens the page menu; its path is never followed.
        {kMenuButtonId, "qox_page_menu", "phtml/sp/image/com/btn-menu.png"},
        {7, "/colle/index", "phtml/sp/image/com/btn_box_br.png"},
    };
    // Id 7 has a configuration but is not in the default list; setUseButtonIds can bring it in.
    _useButtonIds = {1, 2, 3, 4, 5, 6};
    return true;
}

void QOXFooterInfo::setParameter(engine::Dictionary* footer)
{
    if (!footer) {
        return;
    }
    // A reply without a count resets it to 0, whereas pictures and menu data missing from a reply
    // keep their earlier values.
    _gachaCount = DataConverter::toInt(footer->objectForKey("gacha_num"), 0);
    if (engine::Dictionary* buttons = DataConverter::toDictionaryObject(footer->objectForKey("buttons"))) {
        for (ButtonConf& conf : _buttonConfs) {
            // The keys are the ids as decimal text, so the picture under "5" goes to the gacha
            // button.
            const std::string picture = DataConverter::toString(buttons->objectForKey(std::to_string(conf.id)), "");
            if (!picture.empty()) {
                conf.picture = QOXURLConverter::pathInPhtml(picture);
            }
        }
    }
    if (engine::Dictionary* menu = DataConverter::toDictionaryObject(footer->objectForKey("menu"))) {
        _menuData = menu;
    }
}

void QOXFooterInfo::setButtonConfById(int id, ButtonConf& out) const
{
    // Nothing reports a miss. A caller passing a fresh ButtonConf can tell by its id, which is
    // then still 0.
    for (const ButtonConf& conf : _buttonConfs) {
        if (conf.id == id) {
            out = conf;
            return;
        }
    }
}

engine::Dictionary* QOXFooterInfo::getMenuDataById(int id) const
{
    if (!_menuData) {
        return nullptr;
    }
    const char* key = id == 2 ? "unit" : id == 3 ? "eq" : id == 4 ? "shop" : nullptr;
    return key ? DataConverter::toDictionaryObject(_menuData->objectForKey(key)) : nullptr;
}

#if DH_DEBUG_TOOLS
engine::Dictionary* QOXFooterInfo::getDummySource()
{
    auto* source = engine::Dictionary::create();
    const int count = static_cast<int>(engine::Random::drand48() * 51.0);
    source->setObject(engine::String::create(std::to_string(count)), "gacha_num");
    return source;
}
#endif
