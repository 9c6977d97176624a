/*
 * Shows one unit reward at its highest level. Binding by name fills the sprite, label and node
 * members, entering the scene prepares the command selector, and update passes the unit's master
 * record to one small method per page part. These methods share no result with each other, but
 * three of them derive the same limit-break condition from the two level caps. Most parts tolerate
 * a missing widget on their own, so an incomplete layout still fills the rest.
 */
#include "QOX/Common/QOXUnitIncentiveNode.h"

#include "Battle/PartyStatus/CommandButton.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/MasterData/CommandMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXUnitIncentiveNodeLoader.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXUnitIncentiveNode";
constexpr const char* kStatusMaxCaption = "phtml/img/qox/incentive/status_max.png";
constexpr const char* kStatusMaxThrCaption = "phtml/img/qox/incentive/status_max_thr.png";

} // namespace

QOXUnitIncentiveNode* QOXUnitIncentiveNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXUnitIncentiveNode>(
        kLayoutFile, kLoaderName, QOXUnitIncentiveNodeLoader::create(), kTag, "no unit showcase from ");
}

QOXUnitIncentiveNode::~QOXUnitIncentiveNode() = default;

void QOXUnitIncentiveNode::onEnter()
{
    // The base class enters first; the selector is prepared afterwards, on every enter.
    QOXIncentiveContentsNode::onEnter();
    initCommandSelector();
}

bool QOXUnitIncentiveNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The tables hold the addresses of the members, so a match can be written straight into the
    // right one. The array positions given to the stat labels below are the ones updateStatus
    // relies on.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"StoryBg", &_storyBg}, {"GachaBg", &_gachaBg},     {"EventBg", &_eventBg}, {"Attribute", &_attribute},
        {"Stand", &_stand},     {"Belt", &_belt},           {"Rarity", &_rarity},   {"UnitBg", &_unitBg},
        {"Unit", &_unit},       {"StatusMax", &_statusMax},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"Hp", &_stats[0]},       {"Cost", &_stats[1]},       {"Atk", &_stats[2]},        {"Def", &_stats[3]},
        {"Re", &_stats[4]},       {"Spd", &_stats[5]},        {"SpHp", &_spStats[0]},     {"SpCost", &_spStats[1]},
        {"SpAtk", &_spStats[2]},  {"SpDef", &_spStats[3]},    {"SpRe", &_spStats[4]},     {"SpSpd", &_spStats[5]},
        {"UnitName", &_unitName}, {"SkillName", &_skillName}, {"SkillDesc", &_skillDesc},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"ParamNode", &_paramNode},
        {"SpParamNode", &_spParamNode},
        {"CommandSelectorNode", &_commandSelectorNode},
    };
    return MemberBinding::bindListed(memberName, node, kTag, sprites, labels, nodes);
}

void QOXUnitIncentiveNode::initCommandSelector()
{
    // Apart from setCommandSelector, this is where the selector comes from. Until it exists,
    // updateCommandSelector returns without doing anything, so an update made before the node
    // enters leaves the commands unfilled.
    QOXUnitCommandSelector::placeOver(_commandSelector, _commandSelectorNode.get(), kCommandsPerRow);
}

void QOXUnitIncentiveNode::update(const QOXIncentiveNode::Config& config)
{
    // The cast also gives null for an entry without contents, and the page then keeps whatever it
    // showed before.
    auto* unit = dynamic_cast<QOXUnit*>(config.contents.get());
    if (unit == nullptr) {
        return;
    }
    const QOXUnit::Master& master = unit->getMaster();
    updateBg(master, config.bgPath);
    updateBelt(config.beltPath);
    updateAttribute(master.attribute);
    updateStand(master.attribute);
    updateUnitName(master);
    updateUnit(master.m_card_id);
    updateRarity(master.rare);
    updateStatus(master);
    updateSkill(master.leader_skill_id);
    updateCommandSelector(master);
}

void QOXUnitIncentiveNode::updateBg(const QOXUnit::Master& master, const std::string& backgroundPath)
{
    // A unit has a limit break when its second level cap is higher: caps of 80 and 100 give true,
    // equal caps give false. updateUnitName and updateStatus use the same test and must stay in
    // step with it.
    const bool limit = master.lv_max < master.lv_max_thr;
    const bool gacha = backgroundPath.empty();
    if (gacha) {
        // Rarity 5 with a limit break, for example, gives bg5_limit.png, without one bg5.png.
        QOXWidgetFill::show(_gachaBg.get(), "phtml/img/qox/incentive/bg/bg" + std::to_string(master.rare) +
                                                (limit ? "_limit" : "") + ".png");
    } else {
        QOXWidgetFill::showRarityFrame(_eventBg.get(), master.rare);
        QOXWidgetFill::show(_storyBg.get(), backgroundPath);
    }
    // All three are switched in both cases, so a refill with the other kind of reward leaves no
    // background of the earlier one visible.
    if (_gachaBg) {
        _gachaBg->setVisible(gacha);
    }
    if (_storyBg) {
        _storyBg->setVisible(!gacha);
    }
    if (_eventBg) {
        _eventBg->setVisible(!gacha);
    }
}

void QOXUnitIncentiveNode::updateBelt(const std::string& beltPath)
{
    if (!_belt) {
        return;
    }
    if (beltPath.empty()) {
        _belt->setVisible(false);
        return;
    }
    // The belt is made visible again here because an earlier call with an empty path may have
    // hidden it.
    QOXWidgetFill::show(_belt.get(), beltPath);
    _belt->setVisible(true);
}

void QOXUnitIncentiveNode::updateAttribute(int attribute)
{
    // The emblem is remade rather than retextured, so it takes the size of the new picture; if
    // that does not load, the previous emblem stays.
    QOXWidgetFill::reinitialise(_attribute.get(),
                                "phtml/img/qox/incentive/attribute" + std::to_string(attribute) + ".png");
}

void QOXUnitIncentiveNode::updateStand(int attribute)
{
    QOXWidgetFill::reinitialise(_stand.get(), "images/battle_loading/stand" + std::to_string(attribute) + ".png");
}

void QOXUnitIncentiveNode::updateUnitName(const QOXUnit::Master& master)
{
    if (!_unitName) {
        return;
    }
    const bool limit = master.lv_max < master.lv_max_thr;
    // The file name carries both rarity and limit break, such as i-name-rare4-limit.fnt, so a font
    // file is needed for each combination in use.
    _unitName->setBMFontFilePath("fonts/i-name-rare" + std::to_string(master.rare) + (limit ? "-limit" : "") + ".fnt");
    _unitName->setString(master.name);
}

void QOXUnitIncentiveNode::updateUnit(int mCardId)
{
    // The unit and the sprite behind it use the same picture, named by the master card id.
    const std::string picture = "phtml/sp/image/card/char/" + std::to_string(mCardId) + ".png";
    QOXWidgetFill::show(_unit.get(), picture);
    QOXWidgetFill::show(_unitBg.get(), picture);
}

void QOXUnitIncentiveNode::updateRarity(int rare)
{
    QOXWidgetFill::reinitialise(_rarity.get(), "images/battle_loading/rarity_" + std::to_string(rare) + ".png");
}

void QOXUnitIncentiveNode::updateStatus(const QOXUnit::Master& master)
{
    const bool limit = master.lv_max < master.lv_max_thr;
    // The order must match the label arrays: hp, cost, atk, def, re, spd. A new stat needs
    // kStatCount, this list and the tables in onAssignMember changed together. The limit-break
    // cost is computed from the level, while the other values are read from their own fields.
    const int values[kStatCount] = {
        limit ? master.hp_max_thr : master.hp_max,   limit ? master.getCostByLevel(master.lv_max_thr) : master.cost,
        limit ? master.atk_max_thr : master.atk_max, limit ? master.def_max_thr : master.def_max,
        limit ? master.re_max_thr : master.re_max,   limit ? master.spd_max_thr : master.spd_max,
    };
    // Exactly 5 selects the special block; any other rarity uses the normal one. The labels of the
    // unused block keep their old text, which is why its parent node is hidden below.
    const bool special = master.rare == 5;
    engine::RefPtr<engine::Label>* labels = special ? _spStats : _stats;
    for (int i = 0; i < kStatCount; ++i) {
        QOXWidgetFill::showNumber(labels[i].get(), values[i]);
    }
    if (_spParamNode) {
        _spParamNode->setVisible(special);
    }
    if (_paramNode) {
        _paramNode->setVisible(!special);
    }
    QOXWidgetFill::reinitialise(_statusMax.get(), limit ? kStatusMaxThrCaption : kStatusMaxCaption);
}

void QOXUnitIncentiveNode::updateSkill(long leaderSkillId)
{
    CommandMasterData* table = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    // A missing table and an unknown skill id both end as a null record, and both texts then read
    // "None".
    engine::Dictionary* record = table != nullptr ? table->getRecordByMasterId(leaderSkillId) : nullptr;
    const std::string name =
        record != nullptr ? DataConverter::toString(record->objectForKey(CommandMasterData::KEY_NAME), "") : kNone;
    const std::string desc = record != nullptr ? QOXUnitHelper::generateSkillDesc(record, 1, kNone) : kNone;
    if (_skillName) {
        _skillName->setString(name);
    }
    if (_skillDesc) {
        _skillDesc->setString(desc);
    }
}

void QOXUnitIncentiveNode::updateCommandSelector(const QOXUnit::Master& master)
{
    if (!_commandSelector) {
        return;
    }
    CommandMasterData* table = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    engine::Array* commands = engine::Array::create();
    // The ids are taken in slot order, and one without a record is passed on as null rather than
    // left out.
    for (long id : {master.command1_id, master.command2_id, master.command3_id, master.command4_id}) {
        engine::Dictionary* record = table != nullptr ? table->getRecordByMasterId(id) : nullptr;
        commands->addObject(CommandMasterData::convertToCharacterCommand(record));
    }
    _commandSelector->setupCommandButtons(commands);
    _commandSelector->setUpdateEnabled(true);
    // The buttons only show what the unit can do: none of them is the chosen one.
    const int index = _commandSelector->getCommandButtonIndex(_commandSelector->getSelectedCommandTag());
    if (CommandButton* selected = _commandSelector->getCommandButtonByIndex(index)) {
        selected->unselected();
    }
}
