#include "Login/QOXLoginBonusLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSONConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Url/QOXURLConverter.h"
#include "Login/QOXLoginBonusLayerLoader.h"
#include "Login/QOXLoginBonusLayerObserver.h"
#include "Login/QOXLoginSheetLayer.h"
#include "MyPage/MyPageJsonConverter/LoginBonus.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"

#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <map>

namespace {

using Bonus = MyPageJsonConverter::LoginBonus;

// The bonus's text under the key, or null when the bonus lacks it (the reader's marker).
const engine::String* presentText(engine::Dictionary* bonus, const char* key)
{
    auto* text = dynamic_cast<engine::String*>(bonus->objectForKey(key));
    if (text == nullptr || text->getString() == KWJSONConverter::kDefaultMarker) {
        return nullptr;
    }
    return text;
}

} // namespace

QOXLoginBonusLayer::~QOXLoginBonusLayer()
{
    _observer = nullptr;
}

QOXLoginBonusLayer* QOXLoginBonusLayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXLoginBonusLayer>(kLayoutFile, kLoaderName,
                                                            QOXLoginBonusLayerLoader::create(), false);
}

// The listener does not claim the touch: a touch that no button took first advances the bonus and
// still reaches the modal layer below, which keeps it from the page.
void QOXLoginBonusLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            next();
            return false;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

void QOXLoginBonusLayer::onExit()
{
    CCBCustomLayer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool QOXLoginBonusLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"Container", &_container}, {"Sheet", &_sheet}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"Title", &_title}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"Text", &_text}},
        std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*>{{"Window", &_window}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"SkipButton", &_skipButton}});
}

engine::MenuItemHandler QOXLoginBonusLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                      const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXLoginBonusLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfButton") {
        return {};
    }
    return [this](engine::Ref* sender, int) { actionOfButton(sender); };
}

void QOXLoginBonusLayer::actionOfButton(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button != nullptr && button->getTag() == kSkipButtonTag) {
        skip();
    }
}

void QOXLoginBonusLayer::update(engine::Dictionary* bonus)
{
    if (bonus == nullptr) {
        return;
    }
    // The title picture comes from the server: only a plain name found inside the search paths is
    // loaded; any other leaves the layout's picture.
    const std::string title = QOXURLConverter::resolvedPathInPhtml(bonus->objectForKey(Bonus::kTitle));
    if (!title.empty()) {
        QOXWidgetFill::show(_title.get(), title);
    }
    if (const engine::String* text = presentText(bonus, Bonus::kText); text != nullptr && _text) {
        _text->setString(text->getString());
    }
    const int day = DataConverter::toInt(bonus->objectForKey(Bonus::kDay), 0);
    if (auto* sheets = dynamic_cast<engine::Array*>(bonus->objectForKey(Bonus::kSheets))) {
        updateWindowHeight(addSheetLayers(sheets, day));
    }
}

void QOXLoginBonusLayer::skip()
{
    if (_observer != nullptr) {
        _observer->skip(this);
    }
}

void QOXLoginBonusLayer::next()
{
    if (_observer != nullptr) {
        _observer->next(this);
    }
}

int QOXLoginBonusLayer::addSheetLayers(engine::Array* sheets, int day)
{
    if (sheets == nullptr) {
        return 0;
    }
    const engine::Vec2 origin = _sheet ? _sheet->getPosition() : engine::Vec2::ZERO;
    int placed = 0;
    int dayOnSheet = day;
    for (engine::Ref* entry : *sheets) {
        if (entry == nullptr) {
            break;
        }
        auto* items = dynamic_cast<engine::Array*>(entry);
        if (items == nullptr) {
            continue;
        }
        QOXLoginSheetLayer* sheet = QOXLoginSheetLayer::createFromCcbi();
        if (sheet == nullptr) {
            // Without the sheet's layout there is nothing to stamp; the window stays as laid out.
            break;
        }
        // Without the layout's container the sheets still show, on the window itself.
        (_container ? _container.get() : static_cast<engine::Node*>(this))->addChild(sheet);
        sheet->update(items, dayOnSheet);
        sheet->setPosition(engine::Vec2(origin.x, origin.y - static_cast<float>(placed) * kSheetPitch));
        ++placed;
        dayOnSheet -= static_cast<int>(items->count());
    }
    return placed;
}

void QOXLoginBonusLayer::updateWindowHeight(int sheetCount)
{
    if (!_window || sheetCount < 2) {
        return;
    }
    engine::Size size = _window->getContentSize();
    size.height += static_cast<float>(sheetCount - 1) * kSheetPitch;
    _window->setContentSize(size);
}
