#pragma once

#include "Connection/QOXHttpConnection.h"

#include "engine/base/Geometry.h"

#include <string>

class KWScene;
class QOXEquipment;
class QOXEquipmentFilterCondition;
class QOXEquipmentSortCondition;
class QOXEquipmentSortPanel;
class QOXEquipmentSortPanelObserver;

// What the equipment pages do alike: the equipment's detail pop-up, the sort panel in its
// close-on-tap layer, the one-way request that tells the server a page's new sort and filter, and
// the copying of the two conditions (they are engine objects and so cannot be assigned).
class QOXEquipmentPageParts {
public:
    static constexpr const char* kPathSort = "eqj/sort";
    static constexpr unsigned char kDetailBackgroundOpacity = 200;

    // The detail layer of the equipment in a close-on-tap layer without its close button, over a
    // black shade, shown on the scene in place of any other modal layer. Nothing for a null scene
    // or equipment, or when the layout does not build.
    static void showEquipmentDetail(KWScene* scene, QOXEquipment* equipment);

    // The sort panel, centred in a close-on-tap layer of the page's size at the origin, shown on
    // the scene in place of any other modal layer, with its sort buttons and the page's choices
    // (the panel keeps copies). The panel, or null (nothing shown) without a scene or a layout.
    static QOXEquipmentSortPanel* showSortPanel(KWScene* scene, const engine::Size& pageSize,
                                                QOXEquipmentSortPanelObserver* observer,
                                                const QOXEquipmentSortCondition& sort,
                                                const QOXEquipmentFilterCondition& filter);

    // The sort request: the conditions' fields in decimal under the server's names and the page's
    // share number.
    static void setSortRequestParam(QOXHttpConnection::RequestParam& param, const QOXEquipmentSortCondition& sort,
                                    const QOXEquipmentFilterCondition& filter, int shareNumber,
                                    const std::string& tag);

    static void copyCondition(const QOXEquipmentSortCondition& from, QOXEquipmentSortCondition& to);
    static void copyCondition(const QOXEquipmentFilterCondition& from, QOXEquipmentFilterCondition& to);
};
