/*
 * Builds the select layer from its layout file and keeps its count label in step with the data
 * source. The layout reader hands each named node to onAssignMember, which must bind the label
 * before a refresh can write to it. Everything else, from selectors to greying, is left to the
 * base layer.
 */
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerLoader.h"
#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseSelectLayerLoader.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

namespace {

constexpr const char* kTag = "QOXUnitListBreakthroughBaseSelectLayer";

} // namespace

QOXUnitListBreakthroughBaseSelectLayer::~QOXUnitListBreakthroughBaseSelectLayer() = default;

QOXUnitListBreakthroughBaseSelectLayer* QOXUnitListBreakthroughBaseSelectLayer::createFromCcbi()
{
    // The picker sits inside this layout as a class of its own, so its loader has to be supplied
    // along with the layer's.
    return readSelectLayout<QOXUnitListBreakthroughBaseSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListBreakthroughBaseSelectLayerLoader::create(),
        {{QOXUnitPicker::kLoaderName, QOXUnitPickerLoader::create()}});
}

bool QOXUnitListBreakthroughBaseSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node)
{
    // The base has first claim on a name; only what it declines is compared with the label's.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target == this && memberName == "UnitCountLabel") {
        MemberBinding::bindOrClear(_unitCountLabel, node, kTag, memberName);
        // The name counts as handled whatever node came with it, so it is not reported as unknown.
        return true;
    }
    return false;
}

engine::ControlHandler QOXUnitListBreakthroughBaseSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                                        const std::string& selectorName)
{
    return QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName);
}

void QOXUnitListBreakthroughBaseSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    // Without a source there are no counts to write, and the label keeps its last text.
    if (dataSource != nullptr) {
        writeUnitCount(_unitCountLabel.get(), dataSource->getHasCount(), dataSource->getAllCount());
    }
}

void QOXUnitListBreakthroughBaseSelectLayer::updateGrayOutOfUnitIcons(engine::Array* icons)
{
    QOXUnitListSelectBaseLayer::updateGrayOutOfUnitIcons(icons);
}

void QOXUnitListBreakthroughBaseSelectLayer::updateModeType(int /*mode*/) {}
