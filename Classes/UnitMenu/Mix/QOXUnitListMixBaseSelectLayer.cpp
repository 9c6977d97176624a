/*
 * Builds the select layer from its layout file and passes between the picker and the page.
 * Downwards, a refresh of the list also rewrites the unit count from the data source; upwards, a
 * tab mode becomes one call on the observer, which does the actual filtering. The observer must be
 * set before tabs can have an effect.
 */
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Unit/QOXUnitPickerByMixBase.h"
#include "QOX/Unit/QOXUnitPickerByMixBaseLoader.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayerLoader.h"
#include "UnitMenu/Mix/QOXUnitListMixBaseSelectLayerObserver.h"

namespace {

constexpr const char* kTag = "QOXUnitListMixBaseSelectLayer";

} // namespace

QOXUnitListMixBaseSelectLayer::~QOXUnitListMixBaseSelectLayer()
{
    _observer = nullptr;
}

QOXUnitListMixBaseSelectLayer* QOXUnitListMixBaseSelectLayer::createFromCcbi()
{
    // The layout nests the base picker, so that picker's loader is handed over under its class
    // name along with the layer's own.
    return readSelectLayout<QOXUnitListMixBaseSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListMixBaseSelectLayerLoader::create(),
        {{QOXUnitPickerByMixBase::kLoaderName, QOXUnitPickerByMixBaseLoader::create()}});
}

bool QOXUnitListMixBaseSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node)
{
    // The base class has first claim on a member; only names it declines are looked at here.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target == this && memberName == "UnitCountLabel") {
        MemberBinding::bindOrClear(_unitCountLabel, node, kTag, memberName);
        return true;
    }
    return false;
}

engine::ControlHandler QOXUnitListMixBaseSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName)
{
    return QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName);
}

void QOXUnitListMixBaseSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    // Comes after the base's enter, so this page's row heights are the last ones written.
    setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
}

void QOXUnitListMixBaseSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    // Without a data source the label keeps the last count shown.
    if (dataSource != nullptr) {
        updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    }
}

void QOXUnitListMixBaseSelectLayer::updateUnitCount(int has, int all)
{
    writeUnitCount(_unitCountLabel.get(), has, all);
}

void QOXUnitListMixBaseSelectLayer::updateModeType(int mode)
{
    if (_observer == nullptr) {
        return;
    }
    // The modes are the picker's tab tags; each matching call makes the page change its default
    // filter and redraw the list.
    switch (mode) {
    case QOXUnitPickerByMixBase::kTagAll:
        _observer->resetMixFilter();
        break;
    case QOXUnitPickerByMixBase::kTagEqualLvMax:
        _observer->changeFilterToEqualLevelMax();
        break;
    case QOXUnitPickerByMixBase::kTagOtherLvMax:
        _observer->changeFilterToOtherLevelMax();
        break;
    default:
        break;
    }
}
