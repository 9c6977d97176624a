/*
 * Shows one reward record of the running result. The index is stored right after the layout is
 * read, and onEnter uses it to fetch the record and fill the bound labels and sprite. The button
 * and the completion of "start" both hand over to the base page, which runs the ending.
 */
#include "Battle/Result/Base/BRRewardLayer.h"

#include "Battle/Result/Base/BRRewardLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultPicture.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BRRewardLayer* BRRewardLayer::createFromCcbiWithIndex(int index)
{
    // The index is set only after reading, so nothing that runs during the read may rely on it.
    return readWithIndex<BRRewardLayer>(kLayoutFile, kLoaderName, BRRewardLayerLoader::create(), index);
}

BRRewardLayer::~BRRewardLayer()
{
    // Each member bound in onAssignMember is released here; the two lists must stay in step.
    releaseMember(_message);
    releaseMember(_itemSprite);
    releaseMember(_getMessage);
    releaseMember(_footerSprite);
}

engine::ControlHandler BRRewardLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToNext") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToNext(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRRewardLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "message") {
        return bindMember(_message, node);
    }
    if (memberName == "itemSprite") {
        return bindMember(_itemSprite, node);
    }
    if (memberName == "getMessage") {
        return bindMember(_getMessage, node);
    }
    if (memberName == "footerSprite") {
        return bindMember(_footerSprite, node);
    }
    return false;
}

void BRRewardLayer::onEnter()
{
    BattleResultPageLayer::onEnter();
    const BattleResultData* data = runningResultData();
    // Without a running result the page keeps the texts and picture of its layout.
    if (data == nullptr) {
        return;
    }
    // An index outside the list reads as an empty record: both texts empty, the layout's picture.
    const BattleResultData::rewardData record = data->getRewardData(_index);
    // Both labels are optional, as a layout need not contain them. An empty text is still written,
    // so the layout's sample text does not stay visible.
    if (_message != nullptr) {
        _message->setString(record.pointText);
    }
    if (_getMessage != nullptr) {
        _getMessage->setString(record.itemText);
    }
    BattleResultPicture::setServerPicture(_itemSprite, record.itemPath);
}

void BRRewardLayer::onPressButtonToNext(engine::Ref*, engine::Control::EventType)
{
    pressEndButton();
}

void BRRewardLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Passes on the node as well as the name, since "start" counts only when it is the page's own.
    armTaskEndOnStart(name, node);
}
