/*
 * Shows the player's name, the number of open guest slots and the coin balance in a bar, and
 * forwards its three buttons to an observer. The layout reader fills the labels through
 * onAssignMember() and connects the buttons through onResolveControlSelector(); after that,
 * update() writes the values, skipping labels that are not bound. The bar never changes its own
 * state on a button press: whoever observes it calls runOpenAnimation() or runCloseAnimation().
 * Both keep _closed in step with the timeline played last, and it starts as true, so a close
 * before the first open does nothing.
 */
#include "Garden/Edit/GardenEditHeader.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Text/StringTranslator.h"
#include "Garden/Edit/GardenEditHeaderLoader.h"
#include "Garden/Edit/GardenEditHeaderObserver.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include <map>

GardenEditHeader::~GardenEditHeader()
{
    _observer = nullptr;
}

GardenEditHeader* GardenEditHeader::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<GardenEditHeader>(kLayoutFile, kLoaderName, GardenEditHeaderLoader::create(),
                                                          false);
}

bool GardenEditHeader::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"NameLabel", &_nameLabel}, {"GuestLabel", &_guestLabel}, {"HomeCoinLabel", &_homeCoinLabel}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"HomeCoinSprite", &_homeCoinSprite}});
}

engine::MenuItemHandler GardenEditHeader::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                    const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler GardenEditHeader::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // The handlers capture a plain pointer to the bar and are valid only while it lives. A
    // selector that is not listed falls through to the empty handler.
    if (selectorName == "actionOfGuestPlusButton") {
        return [this](engine::Ref* sender, int) { actionOfGuestPlusButton(sender); };
    }
    if (selectorName == "actionOfHomeCoinPlusButton") {
        return [this](engine::Ref* sender, int) { actionOfHomeCoinPlusButton(sender); };
    }
    if (selectorName == "actionOfToggleButton") {
        return [this](engine::Ref* sender, int) { actionOfToggleButton(sender); };
    }
    return {};
}

void GardenEditHeader::actionOfGuestPlusButton(engine::Ref* /*sender*/)
{
    if (_observer == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    _observer->onSelectedPlusGuestFrame();
}

void GardenEditHeader::actionOfHomeCoinPlusButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectedShopTransition();
    }
}

void GardenEditHeader::actionOfToggleButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onTappedHeaderToggleButton();
    }
}

void GardenEditHeader::update(GardenEditorDataSource* data, QOXHeaderInfo* header)
{
    if (data == nullptr || header == nullptr) {
        return;
    }
    if (_nameLabel) {
        _nameLabel->setString(header->getName());
    }
    if (_guestLabel) {
        _guestLabel->setString(StringTranslator::withNumbers("%d Guest(s)", {data->getOpendGuestFrameNum()}));
    }
    if (_homeCoinLabel) {
        _homeCoinLabel->setString(StringTranslator::withNumbers("x%d", {data->getGardenMoney()}));
        if (_homeCoinSprite) {
            // The width is read after the new text is set, because it changes with the number of
            // digits. With the label at x 600 and a text 80 wide, the coin goes to 600 - 80 - 12 =
            // 508. The result is left of the text when the label's position is its right edge.
            _homeCoinSprite->setPositionX(_homeCoinLabel->getPositionX() - _homeCoinLabel->getContentSize().width -
                                          kCoinGap);
        }
    }
}

void GardenEditHeader::runOpenAnimation()
{
    // Without an animation manager _closed also stays as it was, so it never claims a slide that
    // was not played.
    if (getCCBAnimationManager() == nullptr) {
        return;
    }
    // There is no test for an already open bar: a second call plays the timeline again, unlike
    // closing, which is skipped when closed.
    playTimeline(kTimelineOpen);
    _closed = false;
}

void GardenEditHeader::runCloseAnimation()
{
    if (getCCBAnimationManager() == nullptr || _closed) {
        return;
    }
    playTimeline(kTimelineClose);
    _closed = true;
}
