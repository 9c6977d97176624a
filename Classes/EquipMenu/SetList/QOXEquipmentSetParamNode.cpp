/*
 * Fills one equipment slot panel from an equipment, or resets it to the empty look when given
 * null. The layout reader first hands the labels and the icon button to onAssignMember and asks
 * for the tap handler by name; until then there is nothing to draw on, so the icon steps return
 * early without a button. After that, update drives everything: showIcon sets the picture and
 * size, then the mark and the overlay are placed as tagged children of the button. Taps travel the
 * other way, from the button through actionOfIconButton to the observer.
 */
#include "EquipMenu/SetList/QOXEquipmentSetParamNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWControlButton.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNodeLoader.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNodeObserver.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentNameText.h"
#include "Resource/ResourcesManager.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEquipmentSetParamNode";
// The dedicated status of equipment made for other units than the one in view.
constexpr int kDedicatedToOthers = 2;
// Includes the disabled state because the one-argument update leaves the button disabled, and the
// picture must show there too.
constexpr auto kIconStates =
    engine::Control::State::NORMAL | engine::Control::State::HIGH_LIGHTED | engine::Control::State::DISABLED;

} // namespace

QOXEquipmentSetParamNode::~QOXEquipmentSetParamNode()
{
    _observer = nullptr;
}

QOXEquipmentSetParamNode* QOXEquipmentSetParamNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXEquipmentSetParamNode>(kLayoutFile, kLoaderName,
                                                               QOXEquipmentSetParamNodeLoader::create(), kTag,
                                                               "no equipment slot panel from ");
}

bool QOXEquipmentSetParamNode::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    // Only stored here. The picture is drawn by the first update with null, so a path or scale set
    // in between decides how the empty slot looks.
    _iconDefaultPath = kDefaultIconPath;
    _iconDefaultScale = QOXEquipmentIcon::ICON_SCALE_NO_EQUIPPMENT;
    return true;
}

void QOXEquipmentSetParamNode::update(QOXEquipment* equipment, bool overlay, bool enabled)
{
    if (equipment == nullptr) {
        QOXWidgetFill::showText(_name.get(), kEmptyName);
        for (const auto& stat : _stats) {
            QOXWidgetFill::showNumber(stat.get(), 0);
        }
        // Must run before updateOverlay, which centres a new overlay with the size returned here.
        const engine::Size pictureSize = showIcon(_iconDefaultPath, _iconDefaultScale, enabled);
        updateDedicatedMark(nullptr);
        updateOverlay(overlay, pictureSize);
        return;
    }
    const QOXEquipment::Master& master = equipment->getMaster();
    const QOXEquipment::Parameter& parameter = equipment->getParameter();
    QOXWidgetFill::showText(_name.get(), QOXEquipmentNameText::withLevel(master.name, parameter.level));
    // Same order as _stats and as the bindings in onAssignMember; changing one of the three alone
    // would put values under the wrong labels.
    const int values[kStatCount] = {parameter.hp, parameter.atk, parameter.def, parameter.re, parameter.spd};
    for (int i = 0; i < kStatCount; ++i) {
        QOXWidgetFill::showNumber(_stats[i].get(), values[i]);
    }
    // The returned size is not needed here, since a filled slot only hides an existing overlay and
    // never makes one.
    showIcon(ResourcesManager::sharedManager()->getEquipmentIconFileNameByID(master.m_eq_id),
             QOXEquipmentIcon::ICON_SCALE_EQUIPPMENT, enabled);
    updateDedicatedMark(equipment);
    if (_iconButton) {
        // Hidden rather than removed, so the next empty update finds it by its tag and sets its
        // visibility again.
        if (engine::Node* shade = _iconButton->getChildByTag(kOverlayTag)) {
            shade->setVisible(false);
        }
    }
}

engine::Size QOXEquipmentSetParamNode::showIcon(const std::string& file, float scale, bool enabled)
{
    if (!_iconButton) {
        return engine::Size::ZERO;
    }
    KWControlButton::setBackgroundSpriteForStates(_iconButton.get(), file, kIconStates);
    engine::Size size = engine::Size::ZERO;
    // Read back only after the picture has been set, so the size is that of the new background.
    // Without a background the size stays zero, and the button gets that as its preferred size.
    if (engine::Scale9Sprite* background = _iconButton->getBackgroundSpriteForState(engine::Control::State::NORMAL)) {
        size = background->getOriginalSize();
    }
    _iconButton->setPreferredSize(size);
    // The scale applies to the button's children as well, so mark and overlay are positioned in
    // unscaled units: with a 200 by 200 picture at scale 0.5, the overlay's centre is (100, 100),
    // not (50, 50).
    _iconButton->setScale(scale);
    _iconButton->setEnabled(enabled);
    return size;
}

void QOXEquipmentSetParamNode::updateDedicatedMark(QOXEquipment* equipment)
{
    if (!_iconButton) {
        return;
    }
    // Found by tag, so a panel that shows one equipment after another keeps a single mark sprite.
    auto* mark = _iconButton->getChildByTag<engine::Sprite>(kDedicatedMarkTag);
    if (equipment == nullptr) {
        if (mark != nullptr) {
            mark->setVisible(false);
        }
        return;
    }
    const std::string file = QOXEquipmentIcon::dedicatedMarkFile(equipment->getMaster().category);
    if (mark != nullptr) {
        // The next equipment may be of another category, so the reused sprite takes the new file
        // each time.
        mark->setTexture(file);
    } else {
        mark = engine::Sprite::create(file);
        if (mark == nullptr) {
            return;
        }
        mark->setTag(kDedicatedMarkTag);
        // With the anchor at its own top-right corner, the mark lies inside the button: on a 100
        // by 100 button that corner sits at (100, 100).
        mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        const engine::Size& size = _iconButton->getContentSize();
        mark->setPosition(engine::Vec2(size.width, size.height));
        _iconButton->addChild(mark, _iconButton->getLocalZOrder() + 1);
    }
    // Set on every call, because a reused mark may still be visible from the equipment shown
    // before. Any status other than 2 hides it.
    mark->setVisible(equipment->getDedicatedStatus() == kDedicatedToOthers);
}

void QOXEquipmentSetParamNode::updateOverlay(bool overlay, const engine::Size& pictureSize)
{
    if (!_iconButton) {
        return;
    }
    auto* shade = _iconButton->getChildByTag<engine::Sprite>(kOverlayTag);
    if (shade == nullptr) {
        shade = engine::Sprite::create(kOverlayPicture);
        if (shade == nullptr) {
            return;
        }
        // Tag, position, opacity and scale are given once, at creation; later calls only switch
        // the visibility.
        shade->setTag(kOverlayTag);
        shade->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        shade->setPosition(engine::Vec2(pictureSize.width / 2, pictureSize.height / 2));
        shade->setOpacity(kOverlayOpacity);
        shade->setScale(kOverlayScale);
        _iconButton->addChild(shade, _iconButton->getLocalZOrder() + 1);
    }
    shade->setVisible(overlay);
}

void QOXEquipmentSetParamNode::actionOfIconButton(engine::Ref* /*sender*/, int /*controlEvent*/)
{
    if (_observer != nullptr) {
        _observer->selectedParamIcon(this);
    }
}

bool QOXEquipmentSetParamNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Holds the addresses of the members, so the binder can fill the one whose layout name
    // matches.
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"Name", &_name}, {"Hp", &_stats[0]}, {"Atk", &_stats[1]}, {"Def", &_stats[2]}, {"Re", &_stats[3]},
        {"Spd", &_stats[4]},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {{"IconButton", &_iconButton}};
    return MemberBinding::bindListed(memberName, node, kTag, labels, buttons);
}

engine::MenuItemHandler QOXEquipmentSetParamNode::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                            const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentSetParamNode::onResolveControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfIconButton") {
        return {};
    }
    // Captures the panel without retaining it, so the handler must not be called once the panel is
    // gone.
    return [this](engine::Ref* sender, int controlEvent) { actionOfIconButton(sender, controlEvent); };
}
