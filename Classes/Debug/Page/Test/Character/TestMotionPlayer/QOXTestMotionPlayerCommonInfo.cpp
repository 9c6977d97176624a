/*
 * Turns the collection's bar of four controller buttons into one of five. While the layout is
 * being read, onAssignMember() makes the extra button; once reading is done, initAtLoaded()
 * styles, places and tags the row. From then on a press travels by its tag through
 * actionOfButton() to the observer. The made button is held here and the others stay in the base
 * class, which is why the accessors shift by one.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfoLoader.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <string>
#include <utility>

namespace {

// Gives a new sprite at each call, because a node can have only one parent and two button states
// cannot share one. The result may be null, so callers check it.
engine::Scale9Sprite* greenBackground()
{
    return engine::Scale9Sprite::create(QOXTestMotionPlayerCommonInfo::kGreenButtonImage);
}

} // namespace

QOXTestMotionPlayerCommonInfo::~QOXTestMotionPlayerCommonInfo() = default;

QOXTestMotionPlayerCommonInfo* QOXTestMotionPlayerCommonInfo::createFromCcbi()
{
    // The collection's file names the collection's class; its loader name makes the test one.
    auto* layer = QOXDialogParts::readLayoutAs<QOXTestMotionPlayerCommonInfo>(
        kLayoutFile, kLoaderName, QOXTestMotionPlayerCommonInfoLoader::create(), false);
    // The row can be placed and tagged only after the read has bound the layout's buttons.
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXTestMotionPlayerCommonInfo::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node)
{
    // The check on the pointer keeps this to one button, however many members follow; if making it
    // failed, the next suitable member tries again.
    if (target == this && !_controller02Button && memberName != "BackButton" && memberName != "PrevControllerButton" &&
        memberName != "NextControllerButton" && memberName != "Controller01Button") {
        createController02Button();
    }
    // Making the button does not use up the member: it still goes to the base class to be bound.
    return QOXMotionPlayerCommonInfo::onAssignMember(target, memberName, node);
}

void QOXTestMotionPlayerCommonInfo::createController02Button()
{
    engine::Label* title = engine::Label::createWithSystemFont(kController02Title, "Helvetica-Bold",
                                                               QOXTestPageTools::scaledFontSize(24.0f));
    engine::Scale9Sprite* background = greenBackground();
    // Without a title or an image the bar goes on with no second button, and initAtLoaded() skips
    // its place.
    if (title == nullptr || background == nullptr) {
        engine::Log::warning("QOXTestMotionPlayerCommonInfo",
                             std::string("the second controller button cannot be made from ") + kGreenButtonImage);
        return;
    }
    engine::ControlButton* button = engine::ControlButton::create(title, background);
    if (button == nullptr) {
        return;
    }
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPreferredSize(engine::Size(kControllerWidth, kControllerHeight));
    button->setVisible(true);
    // Held by the member as well as by the parent, so later steps can reach it without a tag. Its
    // position comes in initAtLoaded().
    _controller02Button = button;
    addChild(button);
}

engine::ControlButton* QOXTestMotionPlayerCommonInfo::getController03Button() const
{
    // The base class has to be named: an unqualified call would reach this class's override and
    // return the button made in code.
    return QOXMotionPlayerCommonInfo::getController02Button();
}

void QOXTestMotionPlayerCommonInfo::setController03Button(engine::ControlButton* button)
{
    // The same shift for writing; unqualified, it would replace the made button instead.
    QOXMotionPlayerCommonInfo::setController02Button(button);
}

engine::ControlButton* QOXTestMotionPlayerCommonInfo::getController04Button() const
{
    return QOXMotionPlayerCommonInfo::getController03Button();
}

void QOXTestMotionPlayerCommonInfo::setController04Button(engine::ControlButton* button)
{
    QOXMotionPlayerCommonInfo::setController03Button(button);
}

engine::ControlButton* QOXTestMotionPlayerCommonInfo::getController05Button() const
{
    // The highest of the base's controller slots, which the test bar shows as its fifth.
    return QOXMotionPlayerCommonInfo::getController04Button();
}

void QOXTestMotionPlayerCommonInfo::setController05Button(engine::ControlButton* button)
{
    QOXMotionPlayerCommonInfo::setController04Button(button);
}

QOXTestMotionPlayerCommonInfoObserver* QOXTestMotionPlayerCommonInfo::getObserver() const
{
    return dynamic_cast<QOXTestMotionPlayerCommonInfoObserver*>(QOXMotionPlayerCommonInfo::getObserver());
}

void QOXTestMotionPlayerCommonInfo::setObserver(QOXTestMotionPlayerCommonInfoObserver* observer)
{
    QOXMotionPlayerCommonInfo::setObserver(observer);
}

void QOXTestMotionPlayerCommonInfo::initAtLoaded()
{
    if (engine::ControlButton* fifth = getController05Button()) {
        // If the image cannot be loaded, the button keeps the background the layout gave it for
        // that state.
        if (engine::Scale9Sprite* normal = greenBackground()) {
            fifth->setBackgroundSpriteForState(normal, engine::Control::State::NORMAL);
        }
        if (engine::Scale9Sprite* highlighted = greenBackground()) {
            fifth->setBackgroundSpriteForState(highlighted, engine::Control::State::HIGH_LIGHTED);
        }
        fifth->setTitleForState(kController05Title, engine::Control::State::NORMAL);
    }
    // The index in this array sets both the place in the row and the tag, so the order must stay
    // first to fifth.
    engine::ControlButton* const controllers[kControllerCount] = {getController01Button(), getController02Button(),
                                                                  getController03Button(), getController04Button(),
                                                                  getController05Button()};
    for (int i = 0; i < kControllerCount; ++i) {
        // A missing button leaves a gap; the ones after it keep their places.
        if (controllers[i] == nullptr) {
            continue;
        }
        controllers[i]->setPreferredSize(engine::Size(kControllerWidth, kControllerHeight));
        // The centres run 64, 192, 320, 448, 576. At a width of 122 the first button spans 3 to
        // 125 and the next starts at 131, a gap of 6.
        controllers[i]->setPosition(engine::Vec2(kControllerFirstX + kControllerStepX * i, kControllerY));
    }
    // The controllers take 103 to 107 in a row; the last, 103 + 4, has to equal kTagController05,
    // which actionOfButton() hands to the base.
    const std::pair<engine::ControlButton*, int> buttons[] = {
        {getBackButton(), kTagBack},
        {getPrevControllerButton(), kTagPrevController},
        {getNextControllerButton(), kTagNextController},
        {controllers[0], kTagController01},
        {controllers[1], kTagController01 + 1},
        {controllers[2], kTagController01 + 2},
        {controllers[3], kTagController01 + 3},
        {controllers[4], kTagController01 + 4},
        {getPrevUnitButton(), kTagPrevUnit},
        {getNextUnitButton(), kTagNextUnit},
    };
    for (const auto& [button, tag] : buttons) {
        setupButton(button, tag);
    }
}

void QOXTestMotionPlayerCommonInfo::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    // The collection bar reports through its face of the observer, which passes it on as the test
    // bar's.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        // The bar's own tag numbers go along, as its fifth controller puts the last controller tag
        // at 107 and the unit buttons at 108 and 109.
        reportPress(button->getTag(), {kTagController01, kTagController05, kTagPrevUnit, kTagNextUnit});
    }
}

void QOXTestMotionPlayerCommonInfo::hideControllerButtons()
{
    QOXMotionPlayerCommonInfo::hideControllerButtons();
    // The made button is held in this class's own member, so it is hidden separately from those
    // the base handles.
    hideButton(_controller02Button.get());
}
