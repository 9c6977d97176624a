/*
 * Draws one equipment record as a stack of child nodes and passes its taps to an observer. update
 * stores the record's id, derives from it whether the place is filled, and hands that flag to a
 * series of virtual steps, one for each part of the picture. The three base sprites exist from
 * init on, while the mark and the top text are made when first needed and afterwards hidden or
 * reused. A tap reaches the observer either directly or through a short timer that can be
 * cancelled.
 */
#include "QOX/Equipment/QOXEquipmentIcon.h"

#include "Core/Widget/Contents.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentIconObserver.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

namespace {

constexpr float kTopTextDesignSize = 24.0f;
constexpr float kTopTextHeight = 28.0f;
constexpr float kTopTextLift = 6.0f;
// The outline's width as a share of the label's font size.
constexpr float kOutlineShare = 0.2f;

} // namespace

std::string QOXEquipmentIcon::dedicatedMarkFile(int category)
{
    return "phtml/img/qox/equipment/dedicated" + std::to_string(category) + "_.png";
}

QOXEquipmentIcon* QOXEquipmentIcon::create()
{
    return engine::createWithInit<QOXEquipmentIcon>();
}

QOXEquipmentIcon* QOXEquipmentIcon::createDependingOnObserver(QOXEquipmentIconObserver* observer)
{
    if (observer == nullptr) {
        return nullptr;
    }
    QOXEquipmentIcon* icon = observer->equipmentIconToCreation();
    if (icon != nullptr) {
        // The icon keeps a plain pointer and does not own the observer, so the observer must
        // outlive it or be cleared with setObserver(nullptr).
        icon->setObserver(observer);
    }
    return icon;
}

QOXEquipmentIcon::~QOXEquipmentIcon()
{
    _observer = nullptr;
}

bool QOXEquipmentIcon::init()
{
    if (!QOXIcon::init() || !initTouchUtils(kTapTolerance, kLongTouchSeconds)) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    _iconBG = engine::Sprite::create();
    _icon = engine::Sprite::create();
    _unitIcon = engine::Sprite::create();
    if (!_iconBG || !_icon || !_unitIcon) {
        return false;
    }
    // Each tag doubles as the drawing order, so the frame (100) lies under the picture (101) and
    // the unit icon (102); the mark, text and custom node added later go above them.
    addChild(_iconBG.get(), kTagIconBG, kTagIconBG);
    addChild(_icon.get(), kTagIcon, kTagIcon);
    addChild(_unitIcon.get(), kTagUnitIcon, kTagUnitIcon);
    setTouchListenerEnabled(true);
    return true;
}

bool QOXEquipmentIcon::isEnabled() const
{
    return _equipmentId != Contents::DATA_ID_INVALID;
}

void QOXEquipmentIcon::update(QOXEquipment* equipment)
{
    update(equipment, "");
}

void QOXEquipmentIcon::update(QOXEquipment* equipment, const std::string& text)
{
    update(equipment, text, DisplayControl{});
}

void QOXEquipmentIcon::update(QOXEquipment* equipment, const std::string& text, const DisplayControl& control)
{
    if (equipment == nullptr) {
        return;
    }
    // The id has to be stored first, because isEnabled reads it and the steps below all depend on
    // the result.
    _equipmentId = equipment->getId();
    const bool enabled = isEnabled();
    updateIconBg(equipment, enabled);
    // This step sets the content size, which the dedicated mark and the top text use for their
    // positions, so it must run before them.
    updateIcon(equipment, enabled);
    updateUnitIcon(equipment, enabled, control);
    updateDedicatedIcon(equipment, enabled);
    updateTopInfoText(text, enabled);
    updateAnimationInStatus(equipment, enabled);
    setTouchListenerEnabled(enabled);
    // Returns the icon to its stored scale, whatever scale it had when the update came.
    setScale(_originalScale.x, _originalScale.y);
}

void QOXEquipmentIcon::updateIconBg(QOXEquipment* equipment, bool enabled)
{
    _iconBG->setPosition(engine::Vec2(kIconSide / 2, kIconSide / 2));
    const int status = equipment->getEquippedStatus();
    // Status 1 takes the worn frame, 2 and 3 the picked one. Status 0 sets no texture and is
    // hidden below.
    if (status == 1) {
        _iconBG->setTexture(kFrameWorn);
    } else if (status == 2 || status == 3) {
        _iconBG->setTexture(kFramePicked);
    }
    _iconBG->setVisible(enabled && status != 0);
}

void QOXEquipmentIcon::dropTexture(engine::Sprite* sprite)
{
    if (sprite->getTexture() != nullptr) {
        engine::TextureCache::getInstance()->removeTexture(sprite->getTexture());
    }
}

void QOXEquipmentIcon::updateIcon(QOXEquipment* equipment, bool enabled)
{
    // The old texture must go before the new one is set; afterwards the call would remove the
    // picture just chosen.
    dropTexture(_icon.get());
    const std::string file =
        ResourcesManager::sharedManager()->getEquipmentIconFileNameByID(equipment->getMaster().m_eq_id);
    _icon->setPosition(engine::Vec2(kIconSide / 2, kIconSide / 2));
    _icon->setTexture(file);
    // The stand-in picture is drawn at its own size; real pictures are made at about twice it.
    _icon->setScale(file.find("undefined") != std::string::npos ? 1.0f : kPictureScale);
    _icon->setVisible(enabled);
    // The size stays 110 by 110 whatever the picture measures, so the parts placed from it do not
    // shift between records.
    setContentSize(engine::Size(kIconSide, kIconSide));
}

void QOXEquipmentIcon::updateUnitIcon(QOXEquipment* equipment, bool enabled, const DisplayControl& control)
{
    dropTexture(_unitIcon.get());
    const std::string file =
        ResourcesManager::sharedManager()->getUnitIconFileNameByID(equipment->getParameter().m_card_id);
    _unitIcon->setTexture(file);
    _unitIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _unitIcon->setPosition(engine::Vec2(0.0f, 0.0f));
    _unitIcon->setScale(kPictureScale);
    // The wearer's icon needs all three: a worn piece, a filled place and a caller that asked for
    // it. Its texture is set even when it stays hidden.
    _unitIcon->setVisible(equipment->isEquipped() && enabled && control.displayUnitIcon);
}

void QOXEquipmentIcon::updateDedicatedIcon(QOXEquipment* equipment, bool enabled)
{
    auto* mark = getChildByTag<engine::Sprite>(kTagDedicatedMark);
    // Only status 2 shows the mark. For other values an existing mark is hidden, not removed, so a
    // later record can reuse it with another texture.
    if (equipment->getDedicatedStatus() != 2) {
        if (mark != nullptr) {
            mark->setVisible(false);
        }
        return;
    }
    const std::string file = dedicatedMarkFile(equipment->getMaster().category);
    if (mark == nullptr) {
        mark = engine::Sprite::create(file);
        if (mark == nullptr) {
            return;
        }
        // With its anchor at its own upper right corner and its position at (110, 110), the mark
        // sits inside the icon's upper right corner.
        mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        mark->setPosition(engine::Vec2(getContentSize().width, getContentSize().height));
        mark->setScale(kPictureScale);
        addChild(mark, kTagDedicatedMark, kTagDedicatedMark);
    } else {
        mark->setTexture(file);
    }
    mark->setVisible(enabled);
}

void QOXEquipmentIcon::updateTopInfoText(const std::string& text, bool enabled)
{
    auto* label = getChildByTag<engine::Label>(kTagTopText);
    // An empty text or an empty place hides a label made earlier and never creates one.
    if (!enabled || text.empty()) {
        if (label != nullptr) {
            label->setVisible(false);
        }
        return;
    }
    if (label != nullptr) {
        label->setString(text);
        label->setVisible(true);
        return;
    }
    // The font follows the design width: 24 at a width of 640, 36 at 960.
    const float size = kTopTextDesignSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    const engine::Size iconSize = getContentSize();
    label = engine::Label::createWithTTF(text, kFont, size, engine::Size(iconSize.width, kTopTextHeight),
                                         engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (label == nullptr) {
        return;
    }
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->setContentSize(engine::Size(iconSize.width, kTopTextHeight));
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The label hangs from its top edge at 110 + 6 = 116, so its 28-point box covers heights 88 to
    // 116 and sticks out 6 points above the icon.
    label->setPosition(engine::Vec2(iconSize.width / 2, iconSize.height + kTopTextLift));
    // The cast cuts off the fraction: a font size of 24 gives 4.8 and so an outline of 4.
    label->enableOutline(engine::Color4B(0, 0, 0, 255), static_cast<int>(label->getSystemFontSize() * kOutlineShare));
    addChild(label, kTagTopText, kTagTopText);
}

void QOXEquipmentIcon::updateAnimationInStatus(QOXEquipment* equipment, bool enabled)
{
    // Stopping first keeps repeated updates from stacking wobbles, and also ends the wobble of a
    // piece no longer picked.
    stopWobble(kActionTagWobble);
    const int status = equipment->getEquippedStatus();
    if (enabled && (status == 2 || status == 3)) {
        runWobble(kActionTagWobble);
    }
}

void QOXEquipmentIcon::setCustomInfo(engine::Node* node)
{
    // The old node goes first so that the tag stays unique; passing null therefore just clears the
    // place.
    removeCustomInfo();
    if (node != nullptr) {
        addChild(node, kTagCustomInfo, kTagCustomInfo);
    }
}

void QOXEquipmentIcon::removeCustomInfo()
{
    if (engine::Node* old = getChildByTag(kTagCustomInfo)) {
        old->removeFromParent();
    }
}

// ---- touches -------------------------------------------------------------------------------

void QOXEquipmentIcon::scheduleSingleTouch()
{
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(QOXEquipmentIcon::onDetermineOfSingleTouch), kSingleTouchSeconds);
}

void QOXEquipmentIcon::unscheduleSingleTouch()
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXEquipmentIcon::onDetermineOfSingleTouch));
}

bool QOXEquipmentIcon::isScheduledSingleTouch() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(QOXEquipmentIcon::onDetermineOfSingleTouch));
}

void QOXEquipmentIcon::onDetermineOfSingleTouch(float /*dt*/)
{
    // Cleared before the tap is reported, so an observer that asks isScheduledSingleTouch
    // meanwhile finds nothing pending.
    unscheduleSingleTouch();
    actionOfTap();
}

void QOXEquipmentIcon::actionOfTap()
{
    // The observer may rebuild its list, dropping this icon, while it hears of the tap.
    engine::RefPtr<QOXEquipmentIcon> keep(this);
    if (_observer != nullptr) {
        _observer->tappedIcon(this);
    }
}

void QOXEquipmentIcon::reportTap()
{
    // Unlike actionOfTap, this does not test the observer, so hasTapObserver must hold when it is
    // called; reportLongTap has the same condition.
    _observer->tappedIcon(this);
}

void QOXEquipmentIcon::reportLongTap()
{
    _observer->longTappedIcon(this);
}
