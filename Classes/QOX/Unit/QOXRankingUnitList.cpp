/*
 * Stacks ranking rows into a column and makes itself as high as that column. Each update throws
 * away the old rows and reads a new row from the layout file for each entry. The list sets itself
 * as observer of its rows, so a tap travels from the row through the list to the list's own
 * observer.
 */
#include "QOX/Unit/QOXRankingUnitList.h"

#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXRankingUnit.h"
#include "QOX/Unit/QOXRankingUnitListLoader.h"
#include "QOX/Unit/QOXRankingUnitListObserver.h"
#include "QOX/Unit/QOXRankingUnitLoader.h"

QOXRankingUnitList::~QOXRankingUnitList() = default;

QOXRankingUnitList* QOXRankingUnitList::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXRankingUnitList>(
        kLayoutFile, kLoaderName, QOXRankingUnitListLoader::create(), true,
        {{QOXRankingUnit::kLoaderName, QOXRankingUnitLoader::create()}});
}

bool QOXRankingUnitList::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler QOXRankingUnitList::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXRankingUnitList::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXRankingUnitList::update(const std::vector<QOXRankingUnitData*>& entries, float margin)
{
    removeAllChildren();
    // The height counts null entries as well, so a skipped entry leaves an empty band and the
    // others keep their places.
    const float height = 2.0f * margin + kRowHeight * static_cast<float>(entries.size());
    const float x = getContentSize().width / 2.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == nullptr) {
            continue;
        }
        QOXRankingUnit* row = QOXRankingUnit::createFromCcbi();
        if (row == nullptr) {
            continue;
        }
        row->setObserver(this);
        row->update(entries[i]);
        // Positions run upwards from the bottom, so the first row gets the largest y. Three
        // entries with a margin of 10 give a height of 410 and row centres at 335, 205 and 75.
        row->setPosition(engine::Vec2(x, height - kRowHeight * static_cast<float>(i) - kRowHeight / 2.0f - margin));
        addChild(row);
    }
    setContentSize(engine::Size(getContentSize().width, height));
}

void QOXRankingUnitList::tappedRankingUnit(QOXRankingUnitData* entry)
{
    if (_observer != nullptr) {
        _observer->pickupRankingUnit(entry);
    }
}
