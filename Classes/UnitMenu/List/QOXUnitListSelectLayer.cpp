/*
 * Extends the base select layer with a unit count and a grey-out rule that depends on the picker's
 * mode. A refresh from the page runs the base's grid update and then writes the count. A mode
 * change goes from the picker to this layer, which redoes the grey-out of the icons in use and
 * then passes the mode on to the observer. The page and the observer are separate pointers,
 * neither retained, and each has to be set for its part to work.
 */
#include "UnitMenu/List/QOXUnitListSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"
#include "UnitMenu/List/QOXUnitListSelectLayerLoader.h"
#include "UnitMenu/List/QOXUnitListSelectLayerObserver.h"

#include "engine/base/Array.h"

namespace {

constexpr const char* kTag = "QOXUnitListSelectLayer";

} // namespace

QOXUnitListSelectLayer::~QOXUnitListSelectLayer()
{
    // Not owned, so it is cleared without a release.
    _observer = nullptr;
}

QOXUnitListSelectLayer* QOXUnitListSelectLayer::createFromCcbi()
{
    return readSelectLayout<QOXUnitListSelectLayer>(kLayoutFile, kLoaderName, QOXUnitListSelectLayerLoader::create());
}

bool QOXUnitListSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The base goes first and must turn down names it does not know, otherwise the count label
    // would never be reached.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target == this && memberName == "UnitCountLabel") {
        MemberBinding::bindOrClear(_unitCountLabel, node, kTag, memberName);
        // The name counts as handled even if the node is of the wrong kind. The label may then be
        // empty, which writeUnitCount accepts.
        return true;
    }
    return false;
}

engine::ControlHandler QOXUnitListSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    return QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName);
}

void QOXUnitListSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    // These heights are absolute, while updateFilterVisible adjusts the bottom one from its
    // current value, so the order of the two calls matters.
    setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
}

void QOXUnitListSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    if (dataSource != nullptr) {
        updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    }
}

void QOXUnitListSelectLayer::updateUnitCount(int has, int all)
{
    writeUnitCount(_unitCountLabel.get(), has, all);
}

void QOXUnitListSelectLayer::updateModeType(int mode)
{
    QOXUnitPicker* picker = getPicker();
    QOXIconList* list = picker != nullptr ? picker->getIconList() : nullptr;
    // The grey-out reads the mode from the picker and not from the argument, so the picker must
    // already hold the new mode when this is called.
    if (engine::Array* icons = list != nullptr ? list->getUsedIcons() : nullptr) {
        updateGrayOutOfUnitIcons(icons);
    }
    if (_observer != nullptr) {
        _observer->updateModeType(mode);
    }
}

void QOXUnitListSelectLayer::updateGrayOutOfUnitIcons(engine::Array* icons)
{
    // The base pass already sets every icon by the common rule, and its result stands if the
    // checks below return early. Otherwise the second pass decides each icon again, calling the
    // icon directly and not through the playGrayOutOfUnitIcon and stopGrayOutOfUnitIcon hooks.
    QOXUnitListSelectBaseLayer::updateGrayOutOfUnitIcons(icons);
    QOXUnitListBaseLayer* page = getUnitListLayer();
    QOXUnitPicker* picker = getPicker();
    if (icons == nullptr || page == nullptr || page->getDataSource() == nullptr || picker == nullptr) {
        return;
    }
    QOXUnitListDataSource* dataSource = page->getDataSource();
    const bool canMultiSelection = dataSource->canMultiSelection();
    const bool nextSelectable = dataSource->isNextSelectable();
    const bool leaderMode = picker->getModeType() == QOXUnitPicker::kModeLeader;
    QOXUnitContainer* container = dataSource->getUnitContainer();
    for (engine::Ref* object : *icons) {
        auto* icon = dynamic_cast<QOXUnitIcon*>(object);
        if (icon == nullptr) {
            break;
        }
        QOXUnit* unit = container != nullptr ? container->getUnitById(icon->getUnitId()) : nullptr;
        // This adds to the base rule just where the page does not allow multiple selection. With
        // canMultiSelection and nextSelectable both false, an unchosen unit of mate_type 1 is
        // greyed in leader mode and plain in any other mode.
        const bool leaderRefused = !nextSelectable && unit != nullptr && unit->getSelectionNumber() < 1 &&
                                   unit->getMaster().mate_type != 0 && leaderMode;
        // The base rule's grey-out stands: a full numbered selection stays greyed in every mode.
        const bool grey = leaderRefused || isGrayoutUnitIcon(icon, unit, canMultiSelection, nextSelectable);
        if (grey) {
            icon->playGrayOut();
        } else {
            icon->stopGrayOut();
        }
    }
}
