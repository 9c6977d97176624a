/*
 * Adds the shop's marks and timeline switch to the base panel. The base builds the layout during
 * setup and the marks are then looked up in it by tag; a mark the layout lacks is passed over.
 * Button presses are sorted by URL here before the base may see them.
 */
#include "Core/Widget/QOXShopMenuTopLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/QOXCCBPlistCustomLayer.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/layout/AnimationManager.h"

void QOXShopMenuTopLayer::initSubLayers(engine::Dictionary* data)
{
    // The base must run first, as it sets the top layer in which the marks are found.
    QOXMenuTopLayer::initSubLayers(data);
    if (!data) {
        return;
    }
    updateBonusVisible(DataConverter::toBool(data->objectForKey("bonus"), false));
    updateFreeVisible(DataConverter::toBool(data->objectForKey("free"), false));
}

void QOXShopMenuTopLayer::actionOfPageButton(engine::Ref* sender, int tag)
{
    QOXPageLayoutPlist* plist = getPageLayoutPlist();
    if (!plist) {
        return;
    }
    const std::string url = plist->getUrlForKey(std::to_string(tag));
    if (url.empty()) {
        return;
    }
    if (url == kChangeUrl) {
        QOXPageLayer::playSEClick();
        // The first press turns false into true and runs "changed", the second goes back to
        // "default". The delegate hears of neither.
        _changed = !_changed;
        changeTimeLine(_changed);
        return;
    }
    QOXMenuTopLayer::actionOfPageButton(sender, tag);
}

void QOXShopMenuTopLayer::updateBonusVisible(bool visible)
{
    QOXCCBPlistCustomLayer* top = getTopCustomLayer();
    engine::Node* bonus = top ? top->getChildByTag(kBonusTag) : nullptr;
    if (bonus) {
        bonus->setVisible(visible);
    }
}

void QOXShopMenuTopLayer::updateFreeVisible(bool visible)
{
    QOXCCBPlistCustomLayer* top = getTopCustomLayer();
    engine::Node* menu = top ? top->getChildByTag(kMenuTag) : nullptr;
    // The free mark sits inside the menu, not directly in the layout, hence two lookups.
    engine::Node* free = menu ? menu->getChildByTag(kFreeTag) : nullptr;
    if (free) {
        free->setVisible(visible);
    }
}

// Leaves the flag alone; the button handler flips it before calling.
void QOXShopMenuTopLayer::changeTimeLine(bool changed)
{
    QOXCCBPlistCustomLayer* top = getTopCustomLayer();
    engine::AnimationManager* manager = top ? top->getCCBAnimationManager() : nullptr;
    if (manager) {
        manager->runAnimationsForSequenceNamed(changed ? "changed" : "default");
    }
}
