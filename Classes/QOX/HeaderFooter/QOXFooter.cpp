/*
 * Fills the footer's buttons from a QOXFooterInfo and hands their taps to a QOXFooterAction.
 * Loading the layout binds the buttons by name; setup() has to follow, since a tap without a data
 * source is ignored. The id that setup() stores as a button's tag later leads a tap back to its
 * configuration and the gacha badge to its button. The page menu opens as a modal on the running
 * scene, with the footer as the observer that closes it.
 */
#include "QOX/HeaderFooter/QOXFooter.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/HeaderFooter/QOXFooterLoader.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "QOXFooter";

KWScene* runningKWScene()
{
    // Null both when no scene runs and when it is of another class, so callers check the result.
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

QOXFooter::~QOXFooter() = default;

QOXFooter* QOXFooter::createFromCcbi()
{
    return readBar<QOXFooter, QOXFooterLoader>(kLayoutFile, kLoaderName);
}

bool QOXFooter::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Layout names count from one and indexes from zero: "Button01" fills _buttons[0].
    for (int i = 0; i < kButtonCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Button%02d", i + 1);
        if (memberName == name) {
            // A node of the wrong kind leaves the button null; the name is still the bar's.
            MemberBinding::bindOrClear(_buttons[static_cast<std::size_t>(i)], node, kTag, memberName);
            return true;
        }
    }
    return false;
}

engine::MenuItemHandler QOXFooter::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXFooter::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "ActionOfButtons") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        actionOfButtons(sender, static_cast<engine::Control::EventType>(event));
    };
}

void QOXFooter::setup(QOXFooterInfo* info)
{
    if (!info) {
        return;
    }
    _dataSource = info;
    // Each setup() installs a new default action, so a page with its own action has to set it
    // afterwards.
    setFooterAction(QOXFooterAction::create());
    setSwallowTouches(true);
    // The tags must be in place before updateGachaCount(), which finds the gacha button by its id.
    updateButtonSetting(info);
    updateGachaCount(info);
}

void QOXFooter::actionOfButtons(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !_dataSource) {
        return;
    }
    QOXFooterInfo::ButtonConf conf;
    _dataSource->setButtonConfById(button->getTag(), conf);
    if (_footerAction) {
        // The action may set the bar up anew (a page's own action) while it runs.
        engine::RefPtr<QOXFooterAction> action = _footerAction;
        // Keeps the footer alive until the call returns, even if the action takes it out of the
        // scene.
        engine::RefPtr<QOXFooter> keep(this);
        action->actionOfButton(this, conf);
    }
}

void QOXFooter::showPageMenu()
{
    KWScene* scene = runningKWScene();
    // With a modal already displayed the request is dropped, so repeated taps do not replace an
    // open dialog.
    if (!scene || scene->getDisplayedModalLayer()) {
        return;
    }
    QOXPageMenu* menu = QOXPageMenu::createFromCcbi();
    // The modal is made only once the menu has loaded, so the single check below covers both.
    ModalCloseInTapLayer* modal = menu ? ModalCloseInTapLayer::create() : nullptr;
    if (!modal) {
        return;
    }
    menu->setObserver(this);
    modal->setCloseButtonEnable(false);
    modal->addContentsNode(menu);
    scene->dismissAndDisplayModalLayer(modal);
}

void QOXFooter::closeMenu(QOXPageMenu*)
{
    if (KWScene* scene = runningKWScene()) {
        scene->dismissModalLayer();
    }
}

// Matches tags, not positions; unbound buttons are skipped, and of several buttons with the same
// id the first wins.
engine::ControlButton* QOXFooter::getButtonById(int id) const
{
    for (const auto& button : _buttons) {
        if (button && button->getTag() == id) {
            return button.get();
        }
    }
    return nullptr;
}

engine::ControlButton* QOXFooter::getButton(int index) const
{
    return index >= 0 && index < kButtonCount ? _buttons[static_cast<std::size_t>(index)].get() : nullptr;
}

void QOXFooter::setButton(int index, engine::ControlButton* button)
{
    if (index >= 0 && index < kButtonCount) {
        _buttons[static_cast<std::size_t>(index)] = button;
    }
}

QOXBadgeCircle* QOXFooter::getGachaBadge() const
{
    // The badge is looked up by tag among the children, so this is null while no count is shown.
    return dynamic_cast<QOXBadgeCircle*>(getChildByTag(kTagGachaBadge));
}

void QOXFooter::updateButtonSetting(QOXFooterInfo* info)
{
    const std::vector<int>& ids = info->getUseButtonIds();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        engine::ControlButton* button = _buttons[i].get();
        if (!button) {
            continue;
        }
        // Ids fill the buttons in order and the remainder is hidden: with three ids, indexes 0 to
        // 2 show. Ids beyond the last button are not used.
        if (i >= ids.size()) {
            button->setVisible(false);
            continue;
        }
        QOXFooterInfo::ButtonConf conf;
        info->setButtonConfById(ids[i], conf);
        // Without a picture name the button keeps the background it already has.
        if (!conf.picture.empty()) {
            KWControlButton::setBackgroundSpriteForStates(button, conf.picture,
                                                          engine::Control::State::NORMAL |
                                                              engine::Control::State::HIGH_LIGHTED |
                                                              engine::Control::State::DISABLED);
        }
        button->setVisible(true);
        button->setTag(ids[i]);
    }
}

void QOXFooter::updateGachaCount(QOXFooterInfo* info)
{
    // One badge at most: the count of this set-up replaces the one of the last.
    if (engine::Node* old = getChildByTag(kTagGachaBadge)) {
        old->removeFromParent();
    }
    engine::ControlButton* button = getButtonById(QOXFooterInfo::kGachaButtonId);
    // The old badge is gone by now, so a count of zero simply leaves none.
    if (info->getGachaCount() < 1 || !button || !button->getParent()) {
        return;
    }
    const engine::Size size = button->getContentSize();
    // A button's position is relative to its parent, so the parent does the conversion; the offset
    // is a fraction of the button's size.
    const engine::Vec2 point = button->getParent()->convertToWorldSpace(
        button->getPosition() + engine::Vec2(size.width * kBadgeOffset, size.height * kBadgeOffset));
    QOXBadgeCircle* badge = QOXBadgeCircle::create();
    if (!badge) {
        return;
    }
    badge->setPosition(point);
    badge->setText(std::to_string(info->getGachaCount()));
    badge->setTag(kTagGachaBadge);
    addChild(badge);
}
