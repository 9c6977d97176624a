/*
 * Fills the first-clear page from the running result when it enters the scene, and closes it by
 * its button. Reading the layout binds nodes by name through onAssignMember and the button through
 * onResolveControlSelector; onEnter then writes the record into the nodes that were bound. A
 * member the layout lacks stays null and is skipped.
 */
#include "Battle/Result/Base/BRFirstClearLayer.h"

#include "Battle/Result/Base/BRFirstClearLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultPicture.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BRFirstClearLayer* BRFirstClearLayer::createFromCcbi()
{
    return readFromCcbi<BRFirstClearLayer>(kLayoutFile, kLoaderName, BRFirstClearLayerLoader::create());
}

BRFirstClearLayer::~BRFirstClearLayer()
{
    releaseMember(_itemSprite);
    releaseMember(_getMessage);
    releaseMember(_episodeSprite);
}

engine::ControlHandler BRFirstClearLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToFirstClear") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToFirstClear(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRFirstClearLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "itemSprite") {
        return bindMember(_itemSprite, node);
    }
    if (memberName == "getMessage") {
        return bindMember(_getMessage, node);
    }
    if (memberName == "episodeSprite") {
        return bindMember(_episodeSprite, node);
    }
    return false;
}

void BRFirstClearLayer::onEnter()
{
    BattleResultPageLayer::onEnter();
    const BattleResultData* data = runningResultData();
    // Without a running result the page keeps the content its layout gave it.
    if (data == nullptr) {
        return;
    }
    const BattleResultData::firstClearData& record = data->getFirstClearData();
    BattleResultPicture::setServerPicture(_itemSprite, record.itemPath);
    if (_getMessage != nullptr) {
        _getMessage->setString(record.text);
    }
    // The mark is only hidden here, never shown, so the layout has to leave it visible for a
    // record with hasNext.
    if (_episodeSprite != nullptr && !record.hasNext) {
        _episodeSprite->setVisible(false);
    }
}

void BRFirstClearLayer::onPressButtonToFirstClear(engine::Ref*, engine::Control::EventType)
{
    pressEndButton();
}

void BRFirstClearLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Until this has run for the page's own "start", the button has no armed task to run.
    armTaskEndOnStart(name, node);
}
