/*
 * Asks the server for the units that can be the base of a limit break and turns a tap on one into
 * a move to that unit's own page. The data source carries the earlier chosen materials through the
 * page: setup stores the link's text there, and back writes it out again as numbered parameters.
 * This layer makes no change to that choice in between.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseLayer.h"

#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/PageMenu/QOXScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseSelectLayer.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

QOXUnitListBreakthroughBaseLayer::~QOXUnitListBreakthroughBaseLayer() = default;

bool QOXUnitListBreakthroughBaseLayer::init()
{
    if (!QOXUnitListBaseLayer::init()) {
        return false;
    }
    disabledFilterMenus.push_back(kFilterMenuRare);
    disabledFilterMenus.push_back(kFilterMenuLocked);
    return true;
}

void QOXUnitListBreakthroughBaseLayer::initDataSource()
{
    setDataSource(QOXUnitListBreakthroughDataSource::create());
}

void QOXUnitListBreakthroughBaseLayer::initSelectLayer(engine::Node* parent)
{
    QOXUnitListBreakthroughBaseSelectLayer* layer = QOXUnitListBreakthroughBaseSelectLayer::createFromCcbi();
    // When the layout cannot be built the page goes on without a select layer, and without a hint
    // strip too.
    if (layer == nullptr) {
        return;
    }
    adoptSelectLayer(layer, parent);
    initHintDisplay();
}

void QOXUnitListBreakthroughBaseLayer::initHintDisplay()
{
    _hintDisplay = QOXPageHintDisplay::showOnPage(this, getPageId(), kDefaultHint, _hintDisplay.get());
}

void QOXUnitListBreakthroughBaseLayer::setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param)
{
    param.path = kPathUnitList;
    param.tag = kTagUnitList;
}

engine::String* QOXUnitListBreakthroughBaseLayer::matesParameterOf(engine::Node* scene, int pageId)
{
    // The cast gives null for a null scene as well as for another kind of scene, and the two lines
    // below pass that null on.
    auto* menu = dynamic_cast<QOXScene*>(scene);
    engine::Dictionary* parameters = menu != nullptr ? menu->getUrlParametersById(pageId) : nullptr;
    // The link's values are texts; anything else there counts as absent.
    return parameters != nullptr ? dynamic_cast<engine::String*>(parameters->objectForKey(kMatesParameter)) : nullptr;
}

void QOXUnitListBreakthroughBaseLayer::setup(KWJSON* json)
{
    QOXUnitListBaseLayer::setup(json);
    // The source ignores a null text, so a link without materials leaves an earlier list in place.
    if (auto* source = getDataSource<QOXUnitListBreakthroughDataSource>()) {
        source->setMatesToInitialDisplay(matesParameterOf(pageScene(), getPageId()));
    }
}

void QOXUnitListBreakthroughBaseLayer::back()
{
    auto* source = getDataSource<QOXUnitListBreakthroughDataSource>();
    QOXURLTransition* transition = QOXURLTransition::create();
    if (source == nullptr || transition == nullptr) {
        return;
    }
    // With materials 12 and 34 and a back URL "/list", this goes to "/list?mate1=12&mate2=34".
    transition->transition(source->makeBackUrlWithInitialDisplay(source->getBackUrl()));
}

void QOXUnitListBreakthroughBaseLayer::selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* /*icon*/, int /*mode*/)
{
    if (unit == nullptr) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        // The id is that of the player's own unit, not of its card type: unit 345 leads to
        // "/breakthrough/set_base/345/".
        transition->transition(std::string(kSetBasePath) + QOXDecimalId::toText(unit->getParameter().t_member_card_id) +
                               "/");
    }
}
