/*
 * Binds the bar's buttons, labels and sprites from the layout and turns button presses into
 * observer calls. The layout read fills the members by name, then initAtLoaded gives each button
 * its tag and one shared handler. A press travels from actionOfButton to reportPress, which picks
 * the observer call from the tag alone. The rarity and attribute pictures are swapped by loading
 * another texture into the bound sprites.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfo.h"

#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfoLoader.h"
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfoObserver.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

// When no path can be made for the file, the sprite keeps the texture it has. The sprite itself
// must not be null; both callers check that first.
void reloadSprite(engine::Sprite* sprite, const char* folder, const char* file)
{
    if (engine::String* path = ResourcesManager::makeFileUrl(folder, file)) {
        sprite->setTexture(path->getCString());
    }
}

} // namespace

QOXMotionPlayerCommonInfo::~QOXMotionPlayerCommonInfo()
{
    _observer = nullptr;
}

QOXMotionPlayerCommonInfo* QOXMotionPlayerCommonInfo::createFromCcbi()
{
    auto* layer = QOXDialogParts::readLayoutAs<QOXMotionPlayerCommonInfo>(
        kLayoutFile, kLoaderName, QOXMotionPlayerCommonInfoLoader::create(), false);
    // The buttons are bound during the read, so they can be wired only after it.
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMotionPlayerCommonInfo::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another target are left unbound here.
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"BackButton", &_backButton},
        {"PrevControllerButton", &_prevControllerButton},
        {"NextControllerButton", &_nextControllerButton},
        {"Controller01Button", &_controllerButtons[0]},
        {"Controller02Button", &_controllerButtons[1]},
        {"Controller03Button", &_controllerButtons[2]},
        {"Controller04Button", &_controllerButtons[3]},
        {"PrevUnitButton", &_prevUnitButton},
        {"NextUnitButton", &_nextUnitButton},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"UnitNameLabel", &_unitNameLabel},
                                                                          {"IndexLabel", &_indexLabel}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"RareNumber", &_rareNumber},
                                                                            {"AttributeMark", &_attributeMark}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, buttons, labels, sprites);
}

void QOXMotionPlayerCommonInfo::initAtLoaded()
{
    // The controller buttons take consecutive tags, 103 to 106, because reportPress tests them as
    // a range and subtracts the first to get the index.
    const std::pair<engine::ControlButton*, int> buttons[] = {
        {_backButton.get(), kTagBack},
        {_prevControllerButton.get(), kTagPrevController},
        {_nextControllerButton.get(), kTagNextController},
        {_controllerButtons[0].get(), kTagController01},
        {_controllerButtons[1].get(), kTagController01 + 1},
        {_controllerButtons[2].get(), kTagController01 + 2},
        {_controllerButtons[3].get(), kTagController01 + 3},
        {_prevUnitButton.get(), kTagPrevUnit},
        {_nextUnitButton.get(), kTagNextUnit},
    };
    for (const auto& [button, tag] : buttons) {
        setupButton(button, tag);
    }
}

void QOXMotionPlayerCommonInfo::setupButton(engine::ControlButton* button, int tag)
{
    if (button == nullptr) {
        return;
    }
    button->setTag(tag);
    // The lambda goes through the virtual actionOfButton, so a subclass that overrides it receives
    // the presses without wiring the buttons again.
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
}

// An unbound button counts as not held.
bool QOXMotionPlayerCommonInfo::isUnitButtonHeld() const
{
    return (_prevUnitButton && _prevUnitButton->isHighlighted()) ||
           (_nextUnitButton && _nextUnitButton->isHighlighted());
}

void QOXMotionPlayerCommonInfo::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        // These are this bar's own tags. They are passed in so that a subclass with another button
        // range can reuse reportPress with different limits.
        reportPress(button->getTag(), {kTagController01, kTagController04, kTagPrevUnit, kTagNextUnit});
    }
}

void QOXMotionPlayerCommonInfo::reportPress(int tag, const ButtonTags& tags)
{
    if (_observer == nullptr) {
        return;
    }
    // Back and panel paging have fixed tags; only the controller range and the unit tags come from
    // the caller.
    if (tag == kTagBack) {
        _observer->close(this);
    } else if (tag == kTagPrevController) {
        _observer->changeControllerToPrev(this);
    } else if (tag == kTagNextController) {
        _observer->changeControllerToNext(this);
    } else if (tag == tags.prevUnit || tag == tags.nextUnit) {
        // Two fingers on both unit buttons would page twice over; neither pages while one is held.
        if (isUnitButtonHeld()) {
            return;
        }
        if (tag == tags.prevUnit) {
            _observer->changeUnitToPrev(this);
        } else {
            _observer->changeUnitToNext(this);
        }
    } else if (tag >= tags.firstController && tag <= tags.lastController) {
        // Tag 105 with a first controller tag of 103 reports index 2. A tag that matches no branch
        // is ignored.
        _observer->selectController(this, tag - tags.firstController);
    }
}

void QOXMotionPlayerCommonInfo::updateRare(int rarity)
{
    if (!_rareNumber) {
        return;
    }
    char file[32];
    // Rarity 5 gives "5.png" in the rarity folder. The buffer has room for any int with the
    // extension.
    std::snprintf(file, sizeof file, "%d.png", rarity);
    reloadSprite(_rareNumber.get(), kRareFolder, file);
}

void QOXMotionPlayerCommonInfo::updateAttribute(int attribute)
{
    if (!_attributeMark) {
        return;
    }
    // Kept in a local string so that the pointer from c_str stays valid during the call below.
    const std::string file = ResourcesManager::getMarkFileNameByAttribute(attribute);
    reloadSprite(_attributeMark.get(), kAttributeFolder, file.c_str());
}

void QOXMotionPlayerCommonInfo::hideButton(engine::ControlButton* button)
{
    if (button == nullptr) {
        return;
    }
    // Visibility and scale are both changed, so showing the button again means restoring both.
    button->setVisible(false);
    button->setScale(0.0f);
}

// Unbound buttons are passed as null, which hideButton accepts, so a layout may leave some out.
void QOXMotionPlayerCommonInfo::hideControllerButtons()
{
    hideButton(_prevControllerButton.get());
    hideButton(_nextControllerButton.get());
    for (const engine::RefPtr<engine::ControlButton>& button : _controllerButtons) {
        hideButton(button.get());
    }
    hideButton(_prevUnitButton.get());
    hideButton(_nextUnitButton.get());
}

void QOXMotionPlayerCommonInfo::setupPagingNavigation(int)
{
}

void QOXMotionPlayerCommonInfo::updatePagingNavigation(int)
{
}
