/*
 * Draws one unit as a square picture with state marks around it, and turns touches on it into
 * taps, double taps, long taps and drags for an observer. A redraw stores the unit id, sets the
 * picture first because it gives the icon its size, then places the marks from that size and
 * switches touch listening. Marks are found again by tag, so a reused icon has to hide what the
 * new unit lacks. Grey-out covers and custom info are separate from redraws and stay until their
 * own calls change them. During a touch, scheduled callbacks and the press, draggable and dragging
 * flags decide which event the observer hears.
 */
#include "QOX/Unit/QOXUnitIcon.h"

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/NodeUtils.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIconObserver.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

#include <cstdio>
#include <initializer_list>

namespace {

constexpr const char* kLeaderFrame = "phtml/sp/image/com/frame_leader.png";
constexpr const char* kLeaderIcon = "phtml/sp/image/com/icon_leader.png";
constexpr const char* kEquipMark = "phtml/sp/image/com/icon_e.png";
constexpr const char* kLockMark = "phtml/sp/image/com/icon_l.png";
constexpr const char* kEquipedTarget = "phtml/img/qox/common/eq_icon_green.png";
constexpr const char* kDedicatedTarget = "phtml/img/qox/common/eq_icon_orange.png";
constexpr const char* kGrayOutCover = "phtml/img/qox/common/unit_icon_black.png";
constexpr const char* kCategoryPicture = "phtml/img/qox/unit/set_eq.png";
constexpr const char* kCategoryMaterialPicture = "phtml/img/qox/unit/set_eq_.png";

// Slot marks use the tags from kTagEquipSlotMark up to 106, and 107 already belongs to the type
// mark, so a fourth slot would need the tags renumbered.
constexpr int kSlotCount = 3;
constexpr float kSlotStep = 20.0f;
constexpr std::uint8_t kCoverOpacity = 170;
constexpr std::uint8_t kEvoImpossibleOpacity = 90;
// Above the type mark at 107 but below the evolution mark at 109 and the texts and selection mark
// over it, so those stay bright on the faint cover.
constexpr int kEvoImpossibleZ = 108;
// One above the selection mark at 113, so the normal cover darkens every mark of the icon.
constexpr int kCoverZ = 114;
const engine::Color4B kYellow(255, 255, 0, 255);

// Text beyond 95 characters is cut off by snprintf, so patterns have to stay short.
std::string formatted(const char* pattern, int value)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The material kinds that have a mark; other kinds show none.
const char* typeMarkFile(int mateType)
{
    switch (mateType) {
    case 1:
        return "phtml/sp/image/com/mix_icon.png";
    case 2:
        return "phtml/sp/image/com/evo_icon.png";
    case 3:
        return "phtml/sp/image/com/sell_icon.png";
    case 5:
        return "phtml/img/qox/common/skill_icon2.png";
    default:
        return nullptr;
    }
}

} // namespace

QOXUnitIcon* QOXUnitIcon::createDependingOnObserver(QOXUnitIconObserver* observer)
{
    // The observer is attached only after its factory has returned, so an icon's init cannot yet
    // report to it.
    if (observer == nullptr) {
        return nullptr;
    }
    QOXUnitIcon* icon = observer->unitIconToCreation();
    if (icon != nullptr) {
        icon->setObserver(observer);
    }
    return icon;
}

// The observer is a borrowed pointer: it is cleared, not released, and has to outlive the icon or
// be replaced through setObserver.
QOXUnitIcon::~QOXUnitIcon()
{
    _observer = nullptr;
    removeOwnTouchListener(_touchListener);
}

// Fails when the picture or the touch helper cannot be made, because the drawing and touch methods
// use both without checking them again.
bool QOXUnitIcon::init()
{
    if (!QOXIcon::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor in the middle and respected, the position names the icon's centre: the press
    // swell grows evenly to all sides and a dragged icon sits centred under the finger.
    setIgnoreAnchorPointForPosition(false);
    _icon = engine::Sprite::create();
    if (!_icon) {
        return false;
    }
    addChild(_icon.get(), kTagPicture, kTagPicture);
    _touchUtils = TouchUtils::create();
    if (!_touchUtils) {
        return false;
    }
    _touchUtils->setValidMoveDistanceAsTap(kTapTolerance);
    _touchUtils->setLongTouchSeconds(kLongTouchSeconds);
    setTouchListenerEnabled(true);
    return true;
}

// A design 960 points wide gives 1.5, so a label of size 22 is made at 33.
float QOXUnitIcon::fontScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

engine::Label* QOXUnitIcon::makeLabel(const std::string& text, float designSize, float outlineShare)
{
    const float size = designSize * fontScale();
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    if (label != nullptr) {
        // The outline width is cut to whole points: size 24 with a share of 0.2 gives 4.8 and so
        // 4, and any size below 10 with a share of 0.1 gets 0.
        label->enableOutline(engine::Color4B(0, 0, 0, 255), static_cast<int>(size * outlineShare));
    }
    return label;
}

// The file counts only when the tag is still empty. An existing mark comes back with its old
// picture, so a caller whose picture varies has to set the texture itself.
engine::Sprite* QOXUnitIcon::markSprite(int tag, int z, const std::string& file)
{
    if (auto* found = getChildByTag<engine::Sprite>(tag)) {
        return found;
    }
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite != nullptr) {
        addChild(sprite, z, tag);
    }
    return sprite;
}

// Does nothing for a mark that was never made, so callers can hide by tag without checking first.
void QOXUnitIcon::hideChild(int tag) const
{
    if (engine::Node* child = getChildByTag(tag)) {
        child->setVisible(false);
    }
}

void QOXUnitIcon::update(QOXUnit* unit)
{
    update(unit, "");
}

void QOXUnitIcon::update(QOXUnit* unit, const std::string& topText)
{
    // Checked here as well as in the longest overload, because the master card id is read from the
    // unit before that overload runs.
    if (unit == nullptr) {
        return;
    }
    update(unit, topText, unit->getMaster().m_card_id);
}

void QOXUnitIcon::update(QOXUnit* unit, const std::string& topText, int displayUnitId)
{
    if (unit == nullptr) {
        return;
    }
    _unitId = unit->getId();
    _displayUnitId = displayUnitId;
    // Read after the new id is stored, so it describes the unit being drawn and not the previous
    // one.
    const bool enabled = isEnabled();
    // Category 1 is the unset entry. It returns before the marks are drawn, so the top text and
    // the display id have no effect on its look.
    if (unit->getCategory() == 1) {
        updateWithUnsetButton(unit, enabled);
        return;
    }
    // Has to come before the marks: it sets the content size from which they compute their
    // positions.
    updateIcon(unit, displayUnitId, enabled);
    updateLeaderMark(unit, enabled);
    updateTypeMark(unit, enabled);
    updateLockMark(unit, enabled);
    updateSelectionMark(unit, enabled);
    updateEvolutionMark(unit, enabled);
    updateEquipedTarget(unit, enabled);
    updateDedicatedTarget(unit, enabled);
    updateTopInfoText(topText, enabled);
    // A redraw never shows the bottom text; it only appears through updateAtMatchedTiming.
    hideChild(kTagBottomText);
    // The single equip mark and the numbered slot marks exclude each other, so each branch hides
    // the other's marks, which an earlier unit may have left on this icon.
    if (unit->isEquippedMulti()) {
        hideChild(kTagEquipMark);
        updateMultiEquipMark(unit, enabled);
    } else {
        updateEquipMark(unit, enabled);
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            hideChild(kTagEquipSlotMark + slot - 1);
        }
    }
    // A unit the player does not own is drawn but takes no touches, and neither does an empty
    // slot.
    setTouchListenerEnabled(unit->isHas() && enabled);
}

void QOXUnitIcon::updateIcon(QOXUnit* unit, int displayUnitId, bool enabled)
{
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Done before showPicture replaces the sprite's texture, since the sprite is where the old
    // texture is looked up.
    dropPictureTexture();
    std::string file = unit->isHas() ? ResourcesManager::sharedManager()->getUnitIconFileNameByID(displayUnitId)
                                     : std::string(kUndefinedPicture);
    // In category mode the unit's own picture is not shown, so its cache entry is dropped. The
    // equipment's icon replaces it, or, with no equip id above 0, one of two fixed pictures chosen
    // by whether the unit is a material.
    if (_displayCategory) {
        cache->removeTextureForKey(file);
        if (unit->getEquipId() > 0) {
            file = ResourcesManager::sharedManager()->getEquipmentIconFileNameByID(unit->getEquipId());
        } else {
            file = unit->getMaster().mate_type != 0 ? kCategoryMaterialPicture : kCategoryPicture;
        }
    }
    // An empty slot still gets a picture file, only hidden, so the icon keeps a proper size in its
    // row.
    showPicture(file, enabled);
}

void QOXUnitIcon::dropPictureTexture()
{
    // Long lists would otherwise keep every unit's picture in memory.
    if (_icon->getTexture() != nullptr) {
        engine::TextureCache::getInstance()->removeTexture(_icon->getTexture());
    }
}

// The icon takes the size of whatever picture is loaded, so marks placed earlier would be off
// after a picture of another size.
void QOXUnitIcon::showPicture(const std::string& file, bool visible)
{
    _icon->setTexture(file);
    const engine::Size size = _icon->getContentSize();
    setContentSize(size);
    _icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    _icon->setVisible(visible);
}

// The frame is not reused like the other marks: each redraw removes it and builds it anew for a
// leader. The leader icon is a child of the frame, so it goes and hides together with it.
void QOXUnitIcon::updateLeaderMark(QOXUnit* unit, bool enabled)
{
    if (engine::Node* old = getChildByTag(kTagLeaderFrame)) {
        old->removeFromParent();
    }
    if (!enabled || !unit->isLeader()) {
        return;
    }
    engine::Sprite* frame = engine::Sprite::create(kLeaderFrame);
    if (frame == nullptr) {
        return;
    }
    const engine::Size size = getContentSize();
    frame->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(frame, kTagLeaderFrame, kTagLeaderFrame);
    if (engine::Sprite* mark = engine::Sprite::create(kLeaderIcon)) {
        mark->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        // With a frame 100 high the mark's top left corner lies at (-7, 102), so it sticks out a
        // little to the left and above.
        mark->setPosition(engine::Vec2(-7.0f, frame->getContentSize().height + 2.0f));
        frame->addChild(mark, kTagLeaderIcon, kTagLeaderIcon);
    }
}

// Lasts only until the next redraw, which builds a visible frame again for a leader. Nothing
// happens when the unit has no frame.
void QOXUnitIcon::setLeaderFrameVisible(bool visible)
{
    if (engine::Node* frame = getChildByTag(kTagLeaderFrame)) {
        frame->setVisible(visible);
    }
}

void QOXUnitIcon::updateTypeMark(QOXUnit* unit, bool enabled)
{
    const char* file = typeMarkFile(unit->getMaster().mate_type);
    // Three reasons to show nothing: an empty slot, a unit not owned, or a kind without a mark.
    if (!enabled || !unit->isHas() || file == nullptr) {
        hideChild(kTagTypeMark);
        return;
    }
    engine::Sprite* mark = markSprite(kTagTypeMark, kTagTypeMark, file);
    if (mark == nullptr) {
        return;
    }
    // One sprite serves every kind, so the picture follows the kind on each redraw.
    mark->setTexture(file);
    mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    mark->setPosition(engine::Vec2(getContentSize().width, getContentSize().height));
    mark->setVisible(true);
}

void QOXUnitIcon::updateLockMark(QOXUnit* unit, bool enabled)
{
    if (!enabled || !unit->isLocked()) {
        hideChild(kTagLockMark);
        return;
    }
    if (engine::Sprite* mark = markSprite(kTagLockMark, kTagLockMark, kLockMark)) {
        mark->setScaleY(0.8f);
        mark->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        // The mark is centred 30 percent up the right edge, at 30 on an icon 100 high, clear of
        // the marks in the top corner.
        mark->setPosition(engine::Vec2(getContentSize().width, getContentSize().height * 0.3f));
        mark->setVisible(true);
    }
}

// Shares the top right corner with the type mark, which has the higher z order and is drawn over
// it when both show.
void QOXUnitIcon::updateEquipMark(QOXUnit* unit, bool enabled)
{
    if (!enabled || _displayCategory || unit->getEquipId() <= 0) {
        hideChild(kTagEquipMark);
        return;
    }
    if (engine::Sprite* mark = markSprite(kTagEquipMark, kTagEquipMark, kEquipMark)) {
        mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        mark->setPosition(engine::Vec2(getContentSize().width, getContentSize().height));
        mark->setVisible(true);
    }
}

void QOXUnitIcon::updateMultiEquipMark(QOXUnit* unit, bool enabled)
{
    // Each slot is decided by itself, so slots 1 and 3 can show without 2. The places are fixed:
    // on an icon 100 high the marks' tops lie at 100, 80 and 60, and an empty slot leaves its gap.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const int tag = kTagEquipSlotMark + slot - 1;
        if (!enabled || _displayCategory || !unit->isEquipped(slot)) {
            hideChild(tag);
            continue;
        }
        const std::string file = formatted("phtml/sp/image/com/icon_e_%d.png", slot);
        // Every slot has a tag of its own, so a reused sprite already carries the right number and
        // needs no new texture.
        if (engine::Sprite* mark = markSprite(tag, tag, file)) {
            mark->setScale(0.8f);
            mark->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
            mark->setPosition(engine::Vec2(getContentSize().width,
                                           getContentSize().height - static_cast<float>(slot - 1) * kSlotStep));
            mark->setVisible(true);
        }
    }
}

// Both styles use the same tag, so each one has to recognise and replace a mark left by the other
// after the selection type changed.
void QOXUnitIcon::updateSelectionMark(QOXUnit* unit, bool enabled)
{
    switch (_selectionType) {
    case SelectionMarkType::Number:
        updateSelectionMarkWithNumberType(unit, enabled);
        break;
    case SelectionMarkType::Text:
        updateSelectionMarkWithTextType(unit, enabled);
        break;
    }
}

void QOXUnitIcon::updateSelectionMarkWithNumberType(QOXUnit* unit, bool enabled)
{
    const int number = unit->getSelectionNumber();
    auto* badge = getChildByTag<QOXBadgeCircle>(kTagSelectionMark);
    // Selection number 0 means the unit is not selected.
    if (!enabled || number == 0) {
        hideChild(kTagSelectionMark);
        return;
    }
    if (badge == nullptr) {
        // A mark of the other type may hold the tag after the type changed.
        if (engine::Node* other = getChildByTag(kTagSelectionMark)) {
            other->removeFromParent();
        }
        badge = QOXBadgeCircle::create();
        if (badge == nullptr) {
            return;
        }
        addChild(badge, 113, kTagSelectionMark);
    }
    badge->setText(formatted("%d", number));
    if (engine::Label* label = badge->getLabel()) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    }
    // On an icon 100 by 100 the badge is placed at (85, 85).
    badge->setPosition(engine::Vec2(getContentSize().width - 15.0f, getContentSize().height - 15.0f));
    badge->setVisible(true);
}

// The word is the same for any selection number other than 0; the order of selection is not shown
// in this style.
void QOXUnitIcon::updateSelectionMarkWithTextType(QOXUnit* unit, bool enabled)
{
    engine::Node* mark = getChildByTag(kTagSelectionMark);
    if (!enabled || unit->getSelectionNumber() == 0) {
        hideChild(kTagSelectionMark);
        return;
    }
    // A badge circle on the tag comes from the number style and is replaced by a text node.
    if (mark == nullptr || dynamic_cast<QOXBadgeCircle*>(mark) != nullptr) {
        if (mark != nullptr) {
            mark->removeFromParent();
        }
        mark = engine::Node::create();
        engine::Label* label = makeLabel("Selected", 22.0f, 0.1f);
        if (mark == nullptr || label == nullptr) {
            return;
        }
        label->setTextColor(kYellow);
        label->setOpacity(220);
        mark->addChild(label);
        addChild(mark, 113, kTagSelectionMark);
    }
    mark->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    mark->setVisible(true);
}

// The mark node shows when materials or the level are lacking, but its text speaks only of the
// level. With evo_lack_mate 1 and evo_lack_lv 0 the node is visible and its label hidden.
void QOXUnitIcon::updateEvolutionMark(QOXUnit* unit, bool enabled)
{
    const QOXUnit::EvoCondition& evo = unit->getParameter().evo;
    if (!enabled || (evo.evo_lack_mate == 0 && evo.evo_lack_lv == 0)) {
        hideChild(kTagEvolutionMark);
        return;
    }
    engine::Node* mark = getChildByTag(kTagEvolutionMark);
    if (mark == nullptr) {
        mark = engine::Node::create();
        engine::Label* label = makeLabel("Level Too Low", 16.0f, 0.1f);
        if (mark == nullptr || label == nullptr) {
            return;
        }
        label->setTextColor(engine::Color4B(255, 90, 0, 255));
        mark->addChild(label, 0, kTagEvolutionLabel);
        addChild(mark, 109, kTagEvolutionMark);
    }
    mark->setContentSize(getContentSize());
    // The node is reused for other units, so the label's visibility is decided again on every
    // redraw.
    if (engine::Node* label = mark->getChildByTag(kTagEvolutionLabel)) {
        label->setPosition(engine::Vec2(getContentSize().width / 2, 24.0f));
        label->setVisible(evo.evo_lack_lv == 1);
    }
    mark->setVisible(true);
}

void QOXUnitIcon::updateEquipedTarget(QOXUnit* unit, bool enabled)
{
    if (!enabled || !unit->isEquipTarget()) {
        hideChild(kTagEquipedTarget);
        return;
    }
    // Z order 99 is one below the picture's 100, so this mark is drawn behind the picture.
    if (engine::Sprite* mark = markSprite(kTagEquipedTarget, 99, kEquipedTarget)) {
        mark->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        mark->setVisible(true);
    }
}

void QOXUnitIcon::updateDedicatedTarget(QOXUnit* unit, bool enabled)
{
    // A unit that is both kinds of target shows only the equip target's mark, as the two share the
    // same place and z order.
    if (!enabled || !unit->isDedicatedTarget() || unit->isEquipTarget()) {
        hideChild(kTagDedicatedTarget);
        return;
    }
    if (engine::Sprite* mark = markSprite(kTagDedicatedTarget, 99, kDedicatedTarget)) {
        mark->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        mark->setVisible(true);
    }
}

void QOXUnitIcon::updateTopInfoText(const std::string& text, bool enabled)
{
    if (!enabled || text.empty()) {
        hideChild(kTagTopText);
        return;
    }
    auto* label = getChildByTag<engine::Label>(kTagTopText);
    if (label == nullptr) {
        label = makeLabel(text, 24.0f, 0.2f);
        if (label == nullptr) {
            return;
        }
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        addChild(label, 110, kTagTopText);
    }
    // The width is set again each time because the icon's size may have changed with its picture.
    // The box hangs from 6 points above the icon: on a height of 100 it covers 106 down to 78.
    label->setDimensions(getContentSize().width, 28.0f);
    label->setString(text);
    label->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height + 6.0f));
    label->setVisible(true);
}

// Plays one flash and then removes the label, so the next flash usually makes a new one. Deck
// status 0 shows nothing, 1 is cyan and any other value yellow.
void QOXUnitIcon::updateBottomInfoText(QOXUnit* unit, bool enabled)
{
    if (unit == nullptr || !enabled || unit->getInDeckStatus() == 0) {
        hideChild(kTagBottomText);
        return;
    }
    auto* label = getChildByTag<engine::Label>(kTagBottomText);
    if (label == nullptr) {
        label = makeLabel("PARTY", 26.0f, 0.1f);
        if (label == nullptr) {
            return;
        }
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        addChild(label, 111, kTagBottomText);
    }
    // A flash may still be running on this label; left alone, its last step would remove the label
    // in the middle of the new flash.
    label->stopAllActions();
    label->setTextColor(unit->getInDeckStatus() == 1 ? engine::Color4B(0, 255, 255, 255) : kYellow);
    label->setDimensions(getContentSize().width, 33.0f);
    label->setPosition(engine::Vec2(getContentSize().width / 2, 10.0f));
    label->setOpacity(0);
    label->setVisible(true);
    // The shares add up to the whole duration. With the default of 3 seconds the text fades in for
    // 0.6, stays for 1.5, fades out for 0.6 and waits 0.3 before it is removed.
    const float d = _observer != nullptr ? _observer->getDurationOfBottomInfoAnimation() : 3.0f;
    label->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f * d, 255), engine::DelayTime::create(0.5f * d),
                                              engine::FadeTo::create(0.2f * d, 0), engine::DelayTime::create(0.1f * d),
                                              engine::RemoveSelf::create()));
}

void QOXUnitIcon::updateAtMatchedTiming(QOXUnit* unit)
{
    // The enabled state comes from the last update while the deck status comes from the unit given
    // here, so both should be the same unit.
    updateBottomInfoText(unit, isEnabled());
}

// Clears what an earlier unit may have left on this icon. The picture is always visible and
// touches are always switched on, because this entry has no owned unit behind it to decide either.
void QOXUnitIcon::updateWithUnsetButton(QOXUnit* /*unit*/, bool enabled)
{
    dropPictureTexture();
    showPicture(kUnsetPicture, true);
    if (engine::Node* old = getChildByTag(kTagLeaderFrame)) {
        old->removeFromParent();
    }
    for (int tag : std::initializer_list<int>{kTagEquipMark, kTagEquipSlotMark, kTagEquipSlotMark + 1, kTagEquipSlotMark + 2, kTagTypeMark,
                    kTagLockMark, kTagSelectionMark, kTagEvolutionMark, kTagEquipedTarget, kTagDedicatedTarget}) {
        hideChild(tag);
    }
    updateTopInfoText("", enabled);
    hideChild(kTagBottomText);
    setTouchListenerEnabled(true);
}

// The first call makes the cover with all reason labels as its children; later calls only show it
// again. Redraws do not touch the cover, so it stays on an icon that is given another unit until
// stopGrayOut is called.
void QOXUnitIcon::playGrayOut()
{
    auto* cover = getChildByTag<engine::Sprite>(kTagGrayOut);
    if (cover == nullptr) {
        cover = engine::Sprite::create(kGrayOutCover);
        if (cover == nullptr) {
            return;
        }
        cover->setOpacity(kCoverOpacity);
        addChild(cover, kCoverZ, kTagGrayOut);
        const struct {
            int tag;
            const char* text;
        } reasons[] = {{kTagGrayOutCostOver, "Over Cost"},
                       {kTagGrayOutSameUnit, "Selected\nUnit(s)"},
                       {kTagGrayOutSelected, "Selected"}};
        for (const auto& reason : reasons) {
            if (engine::Label* label = makeLabel(reason.text, 20.0f, 0.1f)) {
                label->setTextColor(kYellow);
                label->setOpacity(220);
                label->setAlignment(engine::TextHAlignment::CENTER);
                label->setPosition(engine::Vec2(cover->getContentSize().width / 2, cover->getContentSize().height / 2));
                cover->addChild(label, 0, reason.tag);
            }
        }
    }
    cover->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    cover->setVisible(true);
    // Hides the reason of an earlier grey-out, so at most one is readable after
    // playGrayOutWithReason turns its own on.
    for (int tag : std::initializer_list<int>{kTagGrayOutCostOver, kTagGrayOutSameUnit, kTagGrayOutSelected}) {
        if (engine::Node* label = cover->getChildByTag(tag)) {
            label->setVisible(false);
        }
    }
}

// The reason tags are looked up under the cover, not under the icon, and only after playGrayOut
// has made the cover and hidden all reasons.
void QOXUnitIcon::playGrayOutWithReason(int reasonTag)
{
    playGrayOut();
    if (engine::Node* cover = getChildByTag(kTagGrayOut)) {
        if (engine::Node* label = cover->getChildByTag(reasonTag)) {
            label->setVisible(true);
        }
    }
}

void QOXUnitIcon::playGrayOutWithCostOver()
{
    playGrayOutWithReason(kTagGrayOutCostOver);
}

void QOXUnitIcon::playGrayOutWithSameUnit()
{
    playGrayOutWithReason(kTagGrayOutSameUnit);
}

void QOXUnitIcon::playGrayOutWithSelected()
{
    playGrayOutWithReason(kTagGrayOutSelected);
}

void QOXUnitIcon::playGrayOutWithEvoImpossible()
{
    // Comes first because it may have to create the cover whose z order and opacity are changed
    // next.
    playGrayOut();
    if (engine::Node* cover = getChildByTag(kTagGrayOut)) {
        cover->setLocalZOrder(kEvoImpossibleZ);
        cover->setOpacity(kEvoImpossibleOpacity);
    }
}

void QOXUnitIcon::stopGrayOut()
{
    hideChild(kTagGrayOut);
}

// Tells the state of the cover itself, so it can be true while the icon or one of its parents is
// hidden.
bool QOXUnitIcon::isGrayout() const
{
    engine::Node* cover = getChildByTag(kTagGrayOut);
    return cover != nullptr && cover->isVisible();
}

// An icon holds one custom node at a time: the old one is removed first, and null just removes it.
void QOXUnitIcon::setCustomInfo(engine::Node* node)
{
    removeCustomInfo();
    if (node != nullptr) {
        addChild(node, 112, kTagCustomInfo);
    }
}

engine::Node* QOXUnitIcon::getCustomInfo() const
{
    return getChildByTag(kTagCustomInfo);
}

void QOXUnitIcon::removeCustomInfo()
{
    if (engine::Node* old = getChildByTag(kTagCustomInfo)) {
        old->removeFromParent();
    }
}

// ---- touches -------------------------------------------------------------------------------

void QOXUnitIcon::setTouchListenerEnabled(bool enabled)
{
    switchOwnTouchListener(_touchListener, enabled, _swallowTouch);
}

void QOXUnitIcon::setSwallowTouch(bool swallow)
{
    // Remembered even without a listener, because the first enabling passes this flag on when it
    // makes one.
    _swallowTouch = swallow;
    if (_touchListener) {
        _touchListener->setSwallowTouches(swallow);
    }
}

bool QOXUnitIcon::containsTouch(const engine::Touch* touch) const
{
    return NodeUtils::containsTouch(this, touch);
}

bool QOXUnitIcon::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // A hidden icon (a row's unused place) keeps its last unit: it must not answer for it.
    if (touch == nullptr || !isEnabled() || !NodeUtils::isAncestorsVisible(this) || !containsTouch(touch)) {
        return false;
    }
    // Both timers start with the touch. By default dragging becomes possible after 0.2 seconds and
    // the long tap is due at 0.5, so a drag has to begin between the two.
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::longTap), static_cast<float>(_touchUtils->getLongTouchSeconds()));
    if (_enableDragFlag) {
        scheduleOnce(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::allowDrag), _draggableSecond);
    }
    selected();
    _touchUtils->beganSingleTouch(touch, event);
    return true;
}

void QOXUnitIcon::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (touch == nullptr) {
        return;
    }
    // The observer may drop the icon from its list while hearing of the drag.
    engine::RefPtr<QOXUnitIcon> keep(this);
    _touchUtils->movedSingleTouch(touch, event);
    // The distance is measured from where the touch began, not from the last move, so a slow
    // finger also starts the drag once it is more than 20 points away.
    if (_draggableFlag && !_draggingFlag && touch->getStartLocation().distance(touch->getLocation()) > kDragStartDistance) {
        startDrag(touch, event);
    }
    // Also runs in the move that started the drag, so the observer hears onDragStarted and right
    // after it onDragMoved, with the icon already under the finger.
    if (_draggingFlag) {
        followTouch(touch);
        if (_observer != nullptr) {
            _observer->onDragMoved(this);
        }
        return;
    }
    // Before a drag, leaving the rectangle ends the press for good: cancelTouch clears the pressed
    // flag, so coming back and lifting the finger gives no tap.
    if (!containsTouch(touch)) {
        cancelTouch(touch, event);
        return;
    }
    // A finger that wanders off its start is not holding the icon.
    if (_touchUtils->isMovedDistance(touch, _touchUtils->getValidMoveDistanceAsTap())) {
        unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::longTap));
    }
}

// Ends the press before the drag begins, so that neither a long tap nor a tap follows from the
// same touch. The dragging flag is set before the observer is told, so it reads true inside
// onDragStarted.
void QOXUnitIcon::startDrag(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::longTap));
    _touchUtils->endedSingleTouch(touch, event);
    unselected();
    _draggingFlag = true;
    if (_observer != nullptr) {
        _observer->onDragStarted(this);
    }
}

void QOXUnitIcon::followTouch(const engine::Touch* touch)
{
    engine::Node* parent = getParent();
    // The touch location is in world coordinates while a node's position is in its parent's, so it
    // is converted whenever there is a parent.
    setPosition(parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation());
}

void QOXUnitIcon::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    engine::RefPtr<QOXUnitIcon> keep(this);
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::longTap));
    _touchUtils->endedSingleTouch(touch, event);
    // Read before unselected clears it; false here means the touch was cancelled or became a drag
    // on the way.
    const bool pressed = _selectionFlag;
    unselected();
    if (_draggingFlag) {
        finishDrag();
        return;
    }
    // No drag is under way here, but the call is still needed: it stops a pending allowDrag that
    // would otherwise open the drag window after the finger has left.
    finishDrag();
    if (pressed && _touchUtils->isTapped(touch)) {
        reportTap();
    }
}

// With double taps on, the first tap is held back. Taps at 0 and 0.2 seconds give one double tap;
// taps at 0 and 0.3 give a single tap at 0.25, and the second one starts a new wait.
void QOXUnitIcon::reportTap()
{
    if (!_enableDoubleTouchFlag) {
        if (_observer != nullptr) {
            _observer->tappedIcon(this);
        }
        return;
    }
    if (!_singleTouchPending) {
        _singleTouchPending = true;
        scheduleOnce(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::decideSingleTouch), kDoubleTapSeconds);
        return;
    }
    _singleTouchPending = false;
    // Without this the waiting timer would report a single tap after the double tap.
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::decideSingleTouch));
    if (_observer != nullptr) {
        _observer->doubleTappedIcon(this);
    }
}

void QOXUnitIcon::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // The observer may let go of the icon when it hears that the drag is over, and cancelTouch
    // still uses members after that call.
    engine::RefPtr<QOXUnitIcon> keep(this);
    cancelTouch(touch, event);
}

void QOXUnitIcon::cancelTouch(engine::Touch* touch, engine::Event* event)
{
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::longTap));
    // A cancelled drag is reported through onDragFinished just like a completed one, so the
    // observer cannot tell them apart by the call.
    finishDrag();
    _touchUtils->canceledSingleTouch(touch, event);
    unselected();
}

void QOXUnitIcon::finishDrag()
{
    // The window stays shut until the next touch opens it again.
    unschedule(ENGINE_SCHEDULE_SELECTOR(QOXUnitIcon::allowDrag));
    _draggableFlag = false;
    if (!_draggingFlag) {
        return;
    }
    // Cleared before the observer is told, so a touch call made from inside onDragFinished does
    // not report the end twice.
    _draggingFlag = false;
    if (_observer != nullptr) {
        _observer->onDragFinished(this);
    }
}

void QOXUnitIcon::longTap(float /*dt*/)
{
    engine::RefPtr<QOXUnitIcon> keep(this);
    if (_observer != nullptr && _touchUtils->isLongTouch()) {
        _observer->longTappedIcon(this);
    }
    // Ends the helper's tracking while the finger is still down. The icon stays swollen until
    // onTouchEnded or a cancel releases it.
    _touchUtils->endedSingleTouch(nullptr, nullptr);
    _draggableFlag = false;
}

void QOXUnitIcon::allowDrag(float /*dt*/)
{
    _draggableFlag = true;
}

// Runs after the finger has gone, when no second tap came in time. The flag is cleared before the
// observer is told, so the next tap counts as a first one again.
void QOXUnitIcon::decideSingleTouch(float /*dt*/)
{
    engine::RefPtr<QOXUnitIcon> keep(this);
    _singleTouchPending = false;
    if (_observer != nullptr) {
        _observer->tappedIcon(this);
    }
}

// ---- press animation -----------------------------------------------------------------------

void QOXUnitIcon::selected()
{
    if (_selectionFlag) {
        return;
    }
    _selectionFlag = true;
    executeAnimationOfSelected();
}

// A touch can reach this more than once, for example at the start of a drag and again at its end;
// the flag lets the shrinking run only the first time.
void QOXUnitIcon::unselected()
{
    if (!_selectionFlag) {
        return;
    }
    _selectionFlag = false;
    executeAnimationOfUnSelected();
}

void QOXUnitIcon::executeAnimationOfSelected()
{
    runPressScale(kActionTagPress, _originalScale, kPressScale);
}

void QOXUnitIcon::executeAnimationOfUnSelected()
{
    // The factor is relative to the base scale, so an icon shown at 0.8 needs setOriginalScale
    // with 0.8, or a release would bring it to full size. The tag is the one the swell uses.
    runPressScale(kActionTagPress, _originalScale, 1.0f);
}
