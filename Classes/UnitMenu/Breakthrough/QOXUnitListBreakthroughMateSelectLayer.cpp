/*
 * Runs the selection grid and the bottom board of the material page, and leaves the decisions to
 * that page. The layout reader fills the members and resolves the button handlers by name, so a
 * label can be unset and is tested before use. updateUnitList is the refresh path: the base's grid
 * first, then the price and level read-outs from the data source, then the held Silver. Taps and
 * drawn icons go out through _observer, while grey-out and affordability are asked of the page
 * through getUnitListLayer().
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerLoader.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughDataSource.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateLayer.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayerLoader.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateSelectLayerObserver.h"
#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"
#include "UnitMenu/Mix/QOXUnitListMixMateSelectLayer.h"

#include "engine/base/Array.h"

#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXUnitListBreakthroughMateSelectLayer";

} // namespace

QOXUnitListBreakthroughMateSelectLayer::~QOXUnitListBreakthroughMateSelectLayer()
{
    // A plain pointer, so clearing it releases nothing; the RefPtr members drop their own
    // references after this body.
    _observer = nullptr;
}

QOXUnitListBreakthroughMateSelectLayer* QOXUnitListBreakthroughMateSelectLayer::createFromCcbi()
{
    // The layout also holds a picker node, so the picker's loader is handed over together with
    // this layer's own.
    return readSelectLayout<QOXUnitListBreakthroughMateSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListBreakthroughMateSelectLayerLoader::create(),
        {{QOXUnitPicker::kLoaderName, QOXUnitPickerLoader::create()}});
}

bool QOXUnitListBreakthroughMateSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node)
{
    // A name the base accepts ends here and never reaches the table below.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    // The tables hold the addresses of the RefPtr members, so the binder writes straight into this
    // layer. The keys are compared with case, which is why "HasCoinLabel" must keep its capital H.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder>*>{
            {"bottomTouchLayer", &_bottomTouchLayer}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"bottomBoard", &_bottomBoard}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"clearButton", &_clearButton},
                                                                      {"decisionButton", &_decisionButton}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"coinLabel", &_coinLabel}, {"levelLabel", &_levelLabel}},
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"HasCoinLabel", &_hasCoinLabel}});
}

engine::ControlHandler QOXUnitListBreakthroughMateSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                                        const std::string& selectorName)
{
    if (engine::ControlHandler handler = QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName)) {
        return handler;
    }
    if (target != this) {
        return {};
    }
    // Static, so it is built on the first call and shared by all instances; it holds member
    // function pointers, and the object comes from the this passed below.
    static const SelectorTable::Table<QOXUnitListBreakthroughMateSelectLayer> kActions = {
        {"actionOfClearButton", &QOXUnitListBreakthroughMateSelectLayer::actionOfClearButton},
        {"actionOfDecisionButton", &QOXUnitListBreakthroughMateSelectLayer::actionOfDecisionButton},
    };
    return SelectorTable::control(this, kActions, selectorName);
}

void QOXUnitListBreakthroughMateSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    // Comes after the base's enter, so these settings stand over whatever the base chose. Without
    // a picker the mode and the row heights are both skipped.
    if (QOXUnitPicker* picker = getPicker()) {
        picker->setModeType(QOXUnitPicker::kModeMultipleSelection);
        setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
    }
}

// The empty override keeps the base's handling from running, so the multi-selection mode set in
// onEnter stays.
void QOXUnitListBreakthroughMateSelectLayer::updateModeType(int /*mode*/) {}

void QOXUnitListBreakthroughMateSelectLayer::actionOfClearButton(engine::Ref* /*sender*/)
{
    // The click sounds even when no observer is set.
    QOXPageLayer::playSEClick();
    if (_observer != nullptr) {
        _observer->resetSelection();
    }
}

void QOXUnitListBreakthroughMateSelectLayer::actionOfDecisionButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->decisionSelection();
    }
}

void QOXUnitListBreakthroughMateSelectLayer::updateUnitIconTableCell(QOXUnitIconTableCell* cell)
{
    QOXUnitListSelectBaseLayer::updateUnitIconTableCell(cell);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    QOXUnitListDataSource* dataSource = page != nullptr ? page->getDataSource() : nullptr;
    // Tested after the base call, so the base's part of the row is done even when nobody observes.
    if (_observer == nullptr || cell == nullptr || cell->getIcons() == nullptr || dataSource == nullptr) {
        return;
    }
    QOXUnitContainer* container = dataSource->getUnitContainer();
    for (engine::Ref* object : *cell->getIcons()) {
        if (auto* icon = dynamic_cast<QOXUnitIcon*>(object)) {
            // The icon carries just an id, so its unit is looked up here. The observer gets a null
            // unit when there is no container, and must expect that.
            _observer->onUpdateUnitIcon(container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr,
                                        icon);
        }
    }
}

bool QOXUnitListBreakthroughMateSelectLayer::isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit,
                                                               bool canMultiSelection, bool nextSelectable)
{
    if (QOXUnitListSelectBaseLayer::isGrayoutUnitIcon(icon, unit, canMultiSelection, nextSelectable)) {
        return true;
    }
    // The page can add a grey-out but not lift the base's. With a page of another class or a null
    // unit, the base's "not grey" stands.
    auto* page = dynamic_cast<QOXUnitListBreakthroughMateLayer*>(getUnitListLayer());
    return page != nullptr && unit != nullptr && !page->canSelect(unit);
}

void QOXUnitListBreakthroughMateSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    updateSelectionInfo(dataSource);
    updateHasCoin();
}

void QOXUnitListBreakthroughMateSelectLayer::updateHasCoin()
{
    int points = 0;
    // When no amount is available the label keeps its last text instead of showing 0.
    if (_hasCoinLabel && QOXUnitListMixMateLayer::heldSilver(points)) {
        _hasCoinLabel->setString(DataConverter::numberFormat(points));
    }
}

void QOXUnitListBreakthroughMateSelectLayer::updateSelectionInfo(QOXUnitListDataSource* dataSource)
{
    auto* source = dynamic_cast<QOXUnitListBreakthroughDataSource*>(dataSource);
    if (source == nullptr) {
        return;
    }
    if (_coinLabel) {
        _coinLabel->setString(DataConverter::numberFormat(source->calcCoinOfMatesInSelection()));
        auto* page = dynamic_cast<QOXUnitListBreakthroughMateLayer*>(getUnitListLayer());
        // A page of another class counts as unable to pay, so the price turns red.
        const bool payable = page != nullptr && page->hasCoinRequiredForSelection();
        _coinLabel->setColor(payable ? engine::Color3B::WHITE : engine::Color3B::RED);
    }
    if (!_levelLabel) {
        return;
    }
    const int before = source->calcMaxLevelOfBeforeMix();
    // Wide enough: a 32-bit int takes at most 11 characters, the space one and the arrow three
    // bytes in UTF-8, plus the terminator.
    char left[32];
    std::snprintf(left, sizeof left, "%d \u21D2", before);
    char right[32];
    engine::Color3B colour = engine::Color3B::WHITE;
    // The ceiling is tested first, so " Max" in red wins over the raised colour. Otherwise 80
    // before and 90 after gives "80 ⇒" and " 90" in kRaisedColour, while 80 after 80 stays white.
    if (source->isMaxLevelLimitAfterMix()) {
        std::snprintf(right, sizeof right, " Max");
        colour = engine::Color3B::RED;
    } else {
        const int after = source->calcMaxLevelOfAfterMix(true);
        std::snprintf(right, sizeof right, " %d", after);
        if (after > before) {
            colour = kRaisedColour;
        }
    }
    // The returned label takes over as _levelLabel, so the next update and getLevelLeftLabel work
    // on the current one. A null result keeps the old label.
    if (engine::Label* label = QOXUnitListMixMateSelectLayer::replaceLevelLabel(_levelLabel.get(), left, right, colour)) {
        _levelLabel = label;
    }
}

engine::Label* QOXUnitListBreakthroughMateSelectLayer::getLevelLeftLabel() const
{
    return QOXUnitListMixMateSelectLayer::levelLeftLabelOf(_levelLabel.get());
}
