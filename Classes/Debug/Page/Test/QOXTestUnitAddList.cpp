/*
 * Shows a list node for a set of unit ids and a rarity, and lets four buttons change both. The
 * state is _shownIds and _rarity: each button handler changes one of them and then calls
 * updateAddList, which passes both to the node. The node and the ids are made in init, while the
 * background and buttons wait for the first onEnter. Without a node the page still works, and the
 * handlers change the state with nothing to draw it.
 */
#include "Debug/Page/Test/QOXTestUnitAddList.h"

#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Common/QOXUnitAddListNode.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char* kTag = "QOXTestUnitAddList";

} // namespace

QOXTestUnitAddList::~QOXTestUnitAddList() = default;

bool QOXTestUnitAddList::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _addList = QOXUnitAddListNode::createFromCcbi();
    if (_addList) {
        addChild(_addList.get());
    } else {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no unit add list to show");
    }
    _candidateIds = {10635, 20595, 30625, 40635, 51215, 60615};
    // A copy, so adding and removing shown units leaves the candidates to draw from unchanged.
    _shownIds = _candidateIds;
    return true;
}

void QOXTestUnitAddList::onEnter()
{
    QOXPageLayer::onEnter();
    // Coming back on stage (under a scene that took the page off for a while) keeps the screen.
    if (_built) {
        return;
    }
    _built = true;
    const engine::Size size = getContentSize();
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        background->setPosition(centre);
        addChild(background);
    }
    // Inside this function the name hides any other Control, so the engine's class is written out
    // as engine::Control.
    struct Control {
        const char* title;
        engine::Vec2 offset;
        void (QOXTestUnitAddList::*handler)(engine::Ref*);
    };
    const Control controls[] = {
        {"Rarity Up", {-150.0f, 200.0f}, &QOXTestUnitAddList::rarityUpButton},
        {"Rarity Down", {150.0f, 200.0f}, &QOXTestUnitAddList::rarityDownButton},
        {"Add Unit", {-150.0f, 100.0f}, &QOXTestUnitAddList::unitAddButton},
        {"Remove Unit", {150.0f, 100.0f}, &QOXTestUnitAddList::unitRemoveButton},
    };
    for (const Control& control : controls) {
        // The method pointer is copied into the handler because the controls array is gone once
        // onEnter returns, while the button calls the handler later.
        auto handler = [this, method = control.handler](engine::Ref* sender, engine::Control::EventType /*event*/) {
            (this->*method)(sender);
        };
        engine::ControlButton* button =
            QOXTestPageTools::createSystemFontButton(control.title, engine::Color3B::RED, this, handler);
        if (button != nullptr) {
            button->setPosition(centre + control.offset);
            addChild(button);
        }
    }
    updateAddList();
    if (_addList) {
        _addList->setPosition(centre);
        // The list was added in init, ahead of the background; setting its order again puts it
        // behind the newer siblings in the drawing sequence, so the background does not cover it.
        reorderChild(_addList.get(), 0);
    }
}

void QOXTestUnitAddList::updateAddList()
{
    if (_addList) {
        _addList->update(_shownIds, _rarity);
    }
}

void QOXTestUnitAddList::rarityUpButton(engine::Ref* /*sender*/)
{
    // Stops at the end of the range: from 4 one press gives 5, and a further press stays at 5.
    _rarity = std::min(_rarity + 1, kHighestRarity);
    updateAddList();
}

void QOXTestUnitAddList::rarityDownButton(engine::Ref* /*sender*/)
{
    _rarity = std::max(_rarity - 1, kLowestRarity);
    updateAddList();
}

void QOXTestUnitAddList::unitAddButton(engine::Ref* /*sender*/)
{
    if (!_candidateIds.empty()) {
        // The check above keeps the divisor from being zero. With six candidates a draw of 14
        // gives index 2; an id already shown can be drawn again.
        const auto pick = static_cast<std::size_t>(engine::Random::lrand48()) % _candidateIds.size();
        _shownIds.push_back(_candidateIds[pick]);
    }
    updateAddList();
}

void QOXTestUnitAddList::unitRemoveButton(engine::Ref* /*sender*/)
{
    // pop_back on an empty vector is undefined, so a press on an empty list only redraws it.
    if (!_shownIds.empty()) {
        _shownIds.pop_back();
    }
    updateAddList();
}
