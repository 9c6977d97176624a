/*
 * Fills a row of command icons from a unit's master data. setup passes four command ids to
 * updateIcon, which hides, retextures or creates the sprite of a slot. The slot number doubles as
 * the child tag, so a later call finds the sprite made earlier. Greying is left to
 * QOXUnitIconOverlay.
 */
#include "UnitMenu/List/QOXUnitIconCommandInfo.h"

#include "Battle/PartyStatus/CommandResourcePicker.h"
#include "Core/MasterData/CommandMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitIconOverlay.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kNoCommandFile = "images/common/command_icon_none.png";

} // namespace

void QOXUnitIconCommandInfo::setup(const engine::Size& /*size*/, QOXUnit* unit)
{
    const long none = -1;
    // Without a unit the four slots get -1, so sprites left from an earlier unit are hidden.
    const QOXUnit::Master* master = unit ? &unit->getMaster() : nullptr;
    updateIcon(1, master ? master->command1_id : none);
    updateIcon(2, master ? master->command2_id : none);
    updateIcon(3, master ? master->command3_id : none);
    updateIcon(4, master ? master->command4_id : none);
}

void QOXUnitIconCommandInfo::updateIcon(int tag, long commandId)
{
    CommandMasterData* commands = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    if (commands == nullptr) {
        return;
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(tag));
    if (commandId == -1) {
        if (sprite != nullptr) {
            sprite->setVisible(false);
        }
        return;
    }
    std::string file = kNoCommandFile;
    // Id 0 skips the master lookup and keeps the picture chosen above.
    if (commandId != 0) {
        engine::RefPtr<CommandResourcePicker> picker(CommandResourcePicker::create());
        file = picker->getFileForIcon(CommandMasterData::convertToCharacterCommand(commands->getRecordByMasterId(commandId)));
    }
    if (sprite != nullptr) {
        sprite->setTexture(engine::TextureCache::getInstance()->addImage(file));
        sprite->setVisible(true);
        return;
    }
    sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        return;
    }
    sprite->setTag(tag);
    // Places follow the picture's width: at 24 wide, slot 1 stands at x 16 and slot 3 at 16 + 2 *
    // 24 = 64. A reused sprite keeps its place.
    sprite->setPosition(16.0f + static_cast<float>(tag - 1) * sprite->getContentSize().width, -14.0f);
    addChild(sprite);
}

void QOXUnitIconCommandInfo::playGrayout()
{
    QOXUnitIconOverlay::playGrayout(this);
}

void QOXUnitIconCommandInfo::stopGrayout()
{
    QOXUnitIconOverlay::stopGrayout(this);
}
