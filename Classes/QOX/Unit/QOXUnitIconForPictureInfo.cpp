/*
 * Rebuilds the corner mark from scratch on each call, so a reused icon never keeps the mark of its
 * previous unit.
 */
#include "QOX/Unit/QOXUnitIconForPictureInfo.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/scene/Sprite.h"

void QOXUnitIconForPictureInfo::updateTypeMark(QOXUnit* unit, bool enabled)
{
    // The mark's picture differs between units, so it is made afresh on every drawing.
    if (engine::Node* old = getChildByTag(kTagTypeMark)) {
        old->removeFromParent();
    }
    // With enabled false the unit is not read at all, and the old mark is already gone by here.
    if (!enabled || !unit->isHas() || unit->getMaster().pic_id <= 0) {
        return;
    }
    // A unit that is not a QOXCollectionUnit gets the plain picture mark.
    auto* collected = dynamic_cast<QOXCollectionUnit*>(unit);
    const bool usable = collected != nullptr && collected->getPictureUsableStatus() == 1;
    if (engine::Sprite* mark = engine::Sprite::create(usable ? kUsablePictureMark : kPictureMark)) {
        mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        mark->setPosition(engine::Vec2(getContentSize().width, getContentSize().height));
        addChild(mark, kTagTypeMark, kTagTypeMark);
    }
}
