/*
 * Runs a modal dialog that compares a unit's stats and sends the player on to one of two pages.
 * The layout reader fills in the stats panel and connects the two buttons by name, after which
 * update hands the panel the two units. While on stage the dialog listens for touches and for the
 * menu scene's keys, and leaving undoes both. Buttons and the back key meet in answerAndClose,
 * where the observer hears the choice before the modal layer is dismissed.
 */
#include "UnitMenu/Equip/QOXUnitEquipResultDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitParamNodeLoader.h"
#include "UnitMenu/Equip/QOXUnitEquipResultDialogLoader.h"
#include "UnitMenu/Equip/QOXUnitEquipResultDialogObserver.h"

#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"

namespace {

// Null when no scene is running, when the running scene is not a QOXBaseScene, or when that scene
// has no key layer; callers then go without the back key.
KeyEventHandleLayer* menuSceneKeys()
{
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getHandleLayer() : nullptr;
}

} // namespace

QOXUnitEquipResultDialog::~QOXUnitEquipResultDialog()
{
    _observer = nullptr;
}

QOXUnitEquipResultDialog* QOXUnitEquipResultDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXUnitEquipResultDialog>(
        kLayoutFile, kLoaderName, QOXUnitEquipResultDialogLoader::create(), false,
        {{QOXUnitParamNode::kLoaderName, QOXUnitParamNodeLoader::create()}});
}

bool QOXUnitEquipResultDialog::init()
{
    return CCBCustomLayer::init();
}

void QOXUnitEquipResultDialog::onEnter()
{
    engine::Layer::onEnter();
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) { return isInside(touch); });
    if (KeyEventHandleLayer* keys = menuSceneKeys()) {
        keys->addObserver(this);
    }
}

void QOXUnitEquipResultDialog::onExit()
{
    CCBCustomLayer::onExit();
    if (KeyEventHandleLayer* keys = menuSceneKeys()) {
        keys->removeObserver(this);
    }
    QOXDialogParts::stopListening(this);
}

bool QOXUnitEquipResultDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return isInside(touch);
}

// The touch is converted into the dialog's own space, so the rectangle starts at zero wherever the
// dialog is placed. With a 600 by 400 content size, a converted point of (10, 20) is inside and
// (-1, 20) is outside.
bool QOXUnitEquipResultDialog::isInside(const engine::Touch* touch) const
{
    if (touch == nullptr) {
        return false;
    }
    const engine::Rect own(engine::Vec2::ZERO, getContentSize());
    return own.containsPoint(convertTouchToNodeSpace(touch));
}

bool QOXUnitEquipResultDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "UnitParam") {
        MemberBinding::bindOrClear(_unitParam, node, kLoaderName, memberName);
        // True means the name was recognised, even if the node was of the wrong kind and the
        // member ended up empty.
        return true;
    }
    return false;
}

engine::MenuItemHandler QOXUnitEquipResultDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                            const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXUnitEquipResultDialog::onResolveControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfListButton") {
        // The handler captures a bare pointer to the dialog, so it must not be called once the
        // dialog is gone.
        return [this](engine::Ref* sender, int) { actionOfListButton(sender); };
    }
    if (selectorName == "actionOfSetButton") {
        return [this](engine::Ref* sender, int) { actionOfSetButton(sender); };
    }
    return {};
}

void QOXUnitEquipResultDialog::update(QOXUnit* before, QOXUnit* after)
{
    if (before != nullptr && after != nullptr && _unitParam) {
        _unitParam->update(before, after);
    }
}

template <typename Answer> void QOXUnitEquipResultDialog::answerAndClose(Answer&& answer)
{
    // Closing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<QOXUnitEquipResultDialog> self(this);
    // The observer is not retained, so it must outlive the dialog or be reset to null first.
    // Without one the dialog still closes.
    if (_observer != nullptr) {
        answer(_observer);
    }
    close();
}

void QOXUnitEquipResultDialog::actionOfListButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    answerAndClose([](QOXUnitEquipResultDialogObserver* observer) { observer->onSelectedJumpToEquipmentList(); });
}

void QOXUnitEquipResultDialog::actionOfSetButton(engine::Ref* /*sender*/)
{
    QOXPageLayer::playSEClick();
    answerAndClose([](QOXUnitEquipResultDialogObserver* observer) { observer->onSelectedJumpToEquipmentSet(); });
}

// Unlike a button press, the back key plays no click sound; other keys do nothing.
void QOXUnitEquipResultDialog::keyClick(int key)
{
    if (key == KEY_BACK) {
        answerAndClose([](QOXUnitEquipResultDialogObserver* observer) { observer->onSelectedJumpToEquipmentList(); });
    }
}

void QOXUnitEquipResultDialog::close()
{
    QOXDialogParts::dismissRunningModal();
}
