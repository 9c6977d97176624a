/*
 * Works only on what the caller passes in and keeps no state of its own. The two pop-ups are built
 * from layout files and handed to a modal layer, while the request and copy helpers go through the
 * sort and filter conditions field by field. A new condition field therefore has to be added to
 * the request and to the matching copy alike.
 */
#include "QOX/Equipment/QOXEquipmentPageParts.h"

#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"
#include "QOX/Equipment/QOXEquipmentSortPanel.h"

#include <string>

void QOXEquipmentPageParts::showEquipmentDetail(KWScene* scene, QOXEquipment* equipment)
{
    if (scene == nullptr || equipment == nullptr) {
        return;
    }
    QOXEquipmentDetailLayer* detail = QOXEquipmentDetailLayer::createFromCcbi();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    // Both parts must exist before the scene is touched, so a failure here leaves the modal layer
    // already on show in place.
    if (detail == nullptr || modal == nullptr) {
        return;
    }
    detail->update(equipment);
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, kDetailBackgroundOpacity);
    modal->addContentsNode(detail);
    scene->dismissAndDisplayModalLayer(modal);
}

QOXEquipmentSortPanel* QOXEquipmentPageParts::showSortPanel(KWScene* scene, const engine::Size& pageSize,
                                                            QOXEquipmentSortPanelObserver* observer,
                                                            const QOXEquipmentSortCondition& sort,
                                                            const QOXEquipmentFilterCondition& filter)
{
    if (scene == nullptr) {
        return nullptr;
    }
    QOXEquipmentSortPanel* panel = QOXEquipmentSortPanel::createFromCcbi();
    if (panel == nullptr) {
        return nullptr;
    }
    panel->setObserver(observer);
    if (!ModalCloseInTapLayer::showCentred(scene, pageSize, panel)) {
        return nullptr;
    }
    // The buttons and choices are set only once the panel is on show; when showing fails, the
    // caller gets null and has no panel to follow up.
    panel->setupSortMenu();
    panel->setSortCondition(sort);
    panel->setFilterCondition(filter);
    return panel;
}

void QOXEquipmentPageParts::setSortRequestParam(QOXHttpConnection::RequestParam& param,
                                                const QOXEquipmentSortCondition& sort,
                                                const QOXEquipmentFilterCondition& filter, int shareNumber,
                                                const std::string& tag)
{
    param.path = kPathSort;
    param.tag = tag;
    param.appendPostData("sort_priority", std::to_string(sort.getSortPriority()));
    // The order travels as a flag, "1" for descending and "0" for ascending.
    param.appendPostData("sort_order", sort.isDescOrder() ? "1" : "0");
    param.appendPostData("filter_rare", std::to_string(filter.getRareFilter()));
    param.appendPostData("filter_category", std::to_string(filter.getCategoryFilter()));
    param.appendPostData("filter_equipped", std::to_string(filter.getEquippedFilter()));
    param.appendPostData("filter_dedicated", std::to_string(filter.getDedicatedFilter()));
    param.appendPostData("share_number", std::to_string(shareNumber));
}

// Writes into the existing target object, so pointers to that object see the new values.
void QOXEquipmentPageParts::copyCondition(const QOXEquipmentSortCondition& from, QOXEquipmentSortCondition& to)
{
    to.setSortPriority(from.getSortPriority());
    to.setDescOrder(from.isDescOrder());
}

// Covers the same four filter fields that setSortRequestParam sends.
void QOXEquipmentPageParts::copyCondition(const QOXEquipmentFilterCondition& from, QOXEquipmentFilterCondition& to)
{
    to.setEquippedFilter(from.getEquippedFilter());
    to.setCategoryFilter(from.getCategoryFilter());
    to.setRareFilter(from.getRareFilter());
    to.setDedicatedFilter(from.getDedicatedFilter());
}
