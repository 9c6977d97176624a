/*
 * Fills a unit card from one unit: pictures, stars, texts, limit break badge, skill, command
 * buttons and stat rows. The layout's nodes are bound by name first, entering the scene then
 * builds the command selector on the bound background, and updateDetailBase puts a unit on the
 * card. The command records last handed over stay in _commands, where a tap on a button looks up
 * its description. A layout may leave out widgets such as the frame, a star or the badge; their
 * updates are then skipped.
 */
#include "QOX/Unit/QOXUnitDetailLayer.h"

#include "Battle/PartyStatus/CommandButton.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/NodeUtils.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"

#include "engine/base/Dictionary.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/MenuItemImage.h"

#include <cstdio>
#include <map>

namespace {

constexpr const char* kTag = "QOXUnitDetailLayer";

// The pattern must take exactly one int. Text beyond 127 characters is cut, since the buffer also
// holds the closing zero.
std::string formatted(const char* pattern, int value)
{
    char text[128];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

} // namespace

QOXUnitDetailLayer::~QOXUnitDetailLayer()
{
    // The buttons may outlive the card inside a parent that still holds them.
    if (_commandSelector) {
        _commandSelector->setButtonsObserver(nullptr);
    }
}

bool QOXUnitDetailLayer::init()
{
    return CCBCustomLayer::init();
}

// Runs at each entry: the selector is made once and only laid out again later. updateCommands
// reaches the buttons only when the selector exists; before that it just keeps the records and
// sets the description.
void QOXUnitDetailLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    initCommandSelector();
}

// Claims no member, and the two resolvers below supply no handlers; the names the card knows are
// bound through bindDetailMember.
bool QOXUnitDetailLayer::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler QOXUnitDetailLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXUnitDetailLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

bool QOXUnitDetailLayer::bindDetailMember(const std::string& memberName, engine::Node* node)
{
    // The tables hold the addresses of this card's own fields, so they are built per call and
    // cannot be shared between cards. The stars are counted from 1 in the layout and from 0 in the
    // array: "Rare1" fills _rare[0].
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"BackGround", &_backGround}, {"UnitFrame", &_unitFrame},   {"Unit", &_unit},       {"Rare1", &_rare[0]},
        {"Rare2", &_rare[1]},         {"Rare3", &_rare[2]},         {"Rare4", &_rare[3]},   {"Rare5", &_rare[4]},
        {"LimitBreak", &_limitBreak}, {"SkillTitle", &_skillTitle}, {"SexIcon", &_sexIcon}, {"Material", &_material},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"UnitName", &_unitName},   {"UnitSex", &_unitSex},         {"SkillName", &_skillName},
        {"SkillDesc", &_skillDesc}, {"CommandDesc", &_commandDesc},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"CommandSelectorNode", &_commandSelectorNode},
        {"CenterNode", &_centerNode},
    };
    return MemberBinding::bindListed(memberName, node, kTag, sprites, labels, nodes);
}

// ---- command buttons --------------------------------------------------------------------------

void QOXUnitDetailLayer::initCommandSelector()
{
    if (!_commandSelectorNode) {
        return;
    }
    if (!_commandSelector) {
        // The buttons are drawn on the card's background; a card without one cannot show them.
        if (!_backGround) {
            engine::Log::warning(kTag, "a card with command buttons needs its \"BackGround\"");
            return;
        }
        QOXUnitCommandSelector* selector = QOXUnitCommandSelector::create();
        if (selector == nullptr) {
            return;
        }
        selector->setButtonsObserver(this);
        _backGround->addChild(selector);
        _commandSelector = selector;
    }
    // Copied at each call, also for an existing selector, so that it follows the layout node. The
    // selector is a child of the background, so the copied position fits only if the layout node
    // is placed in the same coordinates.
    _commandSelector->setContentSize(_commandSelectorNode->getContentSize());
    _commandSelector->setPosition(_commandSelectorNode->getPosition());
    _commandSelector->setSelectorLayout(_commandSelectorNode->getBoundingBox());
}

void QOXUnitDetailLayer::updateCommands(engine::Array* records)
{
    // Stored first because updateCommandSelector reads the records from the member. Afterwards the
    // last selectable button is marked and the last record's message shown; a null or empty array
    // clears the description.
    _commands = records;
    updateCommandSelector();
    if (records != nullptr && records->count() > 0) {
        if (_commandSelector) {
            _commandSelector->setSelectingCommand(_commandSelector->getLastSelectableButtonTag());
        }
        updateCommand(DataConverter::toDictionaryObject(records->getLastObject()));
        return;
    }
    updateCommand(nullptr);
}

void QOXUnitDetailLayer::updateCommandSelector()
{
    if (!_commandSelector) {
        return;
    }
    // No records (or none kept) blank every button: the base's set-up would keep the commands of
    // the unit shown before.
    engine::Array* commands = engine::Array::create();
    if (_commands) {
        for (engine::Ref* object : *_commands) {
            if (engine::Dictionary* record = DataConverter::toDictionaryObject(object)) {
                commands->addObject(CommandMasterData::convertToCharacterCommand(record));
            }
        }
    }
    _commandSelector->setupCommandButtons(commands);
    _commandSelector->setUpdateEnabled(true);
}

void QOXUnitDetailLayer::updateCommand(engine::Dictionary* record)
{
    // No record gives an empty text, which wipes the description of the command shown before.
    const std::string text =
        record != nullptr ? DataConverter::toString(record->objectForKey(CommandMasterData::KEY_MESSAGE), "") : "";
    updateCommandDesc(text);
}

void QOXUnitDetailLayer::updateCommandDesc(const std::string& text)
{
    if (_commandDesc) {
        _commandDesc->setString(text);
    }
}

void QOXUnitDetailLayer::tappedButton(CommandButton* button)
{
    if (button == nullptr || !_commandSelector) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The tag is turned into a position in the kept records. A position outside them leaves the
    // record null: the button is still marked, but the description goes blank. The sign is checked
    // before the cast, as a negative index would become a huge unsigned one.
    const int index = _commandSelector->getCommandButtonIndex(button->getTag());
    engine::Dictionary* record = nullptr;
    if (_commands && index >= 0 && static_cast<std::size_t>(index) < _commands->count()) {
        record = DataConverter::toDictionaryObject(_commands->getObjectAtIndex(static_cast<std::size_t>(index)));
    }
    _commandSelector->setSelectingCommand(button->getTag());
    updateCommand(record);
}

engine::Array* QOXUnitDetailLayer::getCommadsForDetail(const QOXUnit* unit)
{
    if (unit == nullptr) {
        return nullptr;
    }
    CommandMasterData* table = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    engine::Dictionary* all = table != nullptr ? table->getRecords() : nullptr;
    if (all == nullptr || all->count() == 0) {
        return nullptr;
    }
    const QOXUnit::Master& master = unit->getMaster();
    engine::Array* records = engine::Array::create();
    // Keeps the order of the four command slots but leaves no gap for an id without a record: if
    // only the third is missing, the fourth command sits at index 2. The array can therefore be
    // shorter than four, or empty.
    for (long id : {master.command1_id, master.command2_id, master.command3_id, master.command4_id}) {
        if (engine::Dictionary* record = table->getRecordByMasterId(id)) {
            records->addObject(record);
        }
    }
    return records;
}

engine::Dictionary* QOXUnitDetailLayer::getSkillForDetail(QOXUnit* unit)
{
    return QOXUnitHelper::getSkill(unit);
}

// ---- the unit ---------------------------------------------------------------------------------

void QOXUnitDetailLayer::updateBase(const QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    const QOXUnit::Master& master = unit->getMaster();
    updateUnit(master.m_card_id, master.attribute);
    updateRare(master.rare, master.rare_max);
    updateSkillTitle(master.attribute);
    updateSexIcon(master.sex);
    updateMaterial(master.mate_type);
    updateLabel(_unitName.get(), master.name);
    // Must follow updateUnit, so that the texture taken out of the cache is that of the picture
    // just set.
    removeTextureFromCache();
}

void QOXUnitDetailLayer::updateUnit(int cardId, int attribute)
{
    if (_unitFrame) {
        QOXWidgetFill::reinitialise(_unitFrame.get(), formatted(kFramePicture, attribute));
    }
    if (!_unit) {
        return;
    }
    // A card picture that cannot be set is replaced by the picture for undefined cards, so the
    // sprite does not go on showing the previous unit's art.
    if (!QOXWidgetFill::reinitialise(_unit.get(), formatted(kCardPicture, cardId))) {
        QOXWidgetFill::reinitialise(_unit.get(), kUndefinedCardPicture);
    }
}

void QOXUnitDetailLayer::updateRare(int rare, int rareMax)
{
    for (int i = 0; i < kStarCount; ++i) {
        engine::Sprite* star = _rare[i].get();
        if (star == nullptr) {
            continue;
        }
        // The full stars are tested first, then the empty ones up to the maximum. Rarity 3 with a
        // maximum of 4 gives three full stars, one empty star and a hidden fifth.
        if (i < rare) {
            QOXWidgetFill::reinitialise(star, kStarPicture);
            star->setVisible(true);
        } else if (i < rareMax) {
            QOXWidgetFill::reinitialise(star, kEmptyStarPicture);
            star->setVisible(true);
        } else {
            star->setVisible(false);
        }
    }
}

void QOXUnitDetailLayer::updateSkillTitle(int attribute)
{
    if (_skillTitle) {
        QOXWidgetFill::reinitialise(_skillTitle.get(), formatted(kSkillTitlePicture, attribute));
    }
}

void QOXUnitDetailLayer::updateSexIcon(int sex)
{
    if (!_sexIcon) {
        return;
    }
    // Any value other than 2 and 4 picks the male picture, but the icon is shown just for 1, 2 and
    // 4; a value of 0 or 3 sets that picture and hides it.
    const char* file = sex == 2 ? kFemalePicture : sex == 4 ? kNonbinaryPicture : kMalePicture;
    QOXWidgetFill::reinitialise(_sexIcon.get(), file);
    _sexIcon->setVisible(sex == 1 || sex == 2 || sex == 4);
}

void QOXUnitDetailLayer::updateMaterial(int mateType)
{
    if (!_material) {
        return;
    }
    static const std::map<int, const char*> kBelts = {
        {1, "phtml/img/qox/unit/mix_belt.png"},
        {2, "phtml/img/qox/unit/evo_belt.png"},
        {3, "phtml/img/qox/unit/sell_belt.png"},
        {5, "phtml/img/qox/unit/skill_belt.png"},
    };
    // Kinds without a belt, such as 0 and 4, hide the sprite, so a belt from the unit shown before
    // does not remain.
    auto belt = kBelts.find(mateType);
    if (belt == kBelts.end()) {
        _material->setVisible(false);
        return;
    }
    QOXWidgetFill::reinitialise(_material.get(), belt->second);
    _material->setVisible(true);
}

void QOXUnitDetailLayer::updateLabel(engine::Label* label, const std::string& text)
{
    QOXWidgetFill::showText(label, text);
}

void QOXUnitDetailLayer::removeTextureFromCache()
{
    // Only the cache lets go of the texture; the sprite goes on drawing it. Its memory can then be
    // freed once the sprite changes its picture, and the next use of the file loads it again.
    if (_unit && _unit->getTexture() != nullptr) {
        engine::TextureCache::getInstance()->removeTexture(_unit->getTexture());
    }
}

void QOXUnitDetailLayer::listenForClaimedTouches()
{
    // A second call while listening does nothing, so one touch is not handled twice.
    if (_claimListener) {
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts goes no further to the listeners behind the card; a
    // refused one passes on.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _claimListener = listener;
}

void QOXUnitDetailLayer::stopListeningForTouches()
{
    if (_claimListener) {
        getEventDispatcher()->removeEventListener(_claimListener.get());
        // Emptied so that listenForClaimedTouches can register a new listener later.
        _claimListener.reset();
    }
}

// A null unit leaves the whole card as it is. The stat rows are not part of this; they are filled
// by a separate call to updateStatRows, which needs the labels.
void QOXUnitDetailLayer::updateDetailBase(QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    engine::Array* commands = getCommadsForDetail(unit);
    engine::Dictionary* skill = getSkillForDetail(unit);
    updateBase(unit);
    updateCommands(commands);
    updateSkill(skill, unit->getParameter().skill_lv);
    updateLimitBreak(unit);
}

void QOXUnitDetailLayer::updateStatRows(const QOXUnit* unit, const StatRows& rows)
{
    if (unit == nullptr) {
        return;
    }
    const QOXUnit::Parameter& owned = unit->getParameter();
    // Both sources of the bonus end up in one structure, so the loop below need not know whether
    // the unit carries several pieces of equipment or has its bonus in its own fields.
    QOXEquipment::Parameter bonus;
    if (unit->isEquippedMulti()) {
        bonus = unit->getEquipmentTotalParam();
    } else {
        bonus.hp = owned.eq_hp;
        bonus.atk = owned.eq_atk;
        bonus.def = owned.eq_def;
        bonus.re = owned.eq_re;
        bonus.spd = owned.eq_spd;
    }
    // The two arrays and the row labels share one order: hp, atk, def, re, spd. The bonus is not
    // added to the stat: an atk of 120 with a bonus of 15 shows a yellow "120" and a white "+15",
    // and a bonus of -5 shows the stat in yellow and a red "-5". Null labels are skipped.
    const int values[5] = {owned.hp, owned.atk, owned.def, owned.re, owned.spd};
    const int bonuses[5] = {bonus.hp, bonus.atk, bonus.def, bonus.re, bonus.spd};
    for (int i = 0; i < 5; ++i) {
        if (rows.stat[i] != nullptr) {
            rows.stat[i]->setString(StringTranslator::withNumbers("%d", {values[i]}));
            rows.stat[i]->setColor(getStatColor(bonuses[i]));
        }
        if (rows.bonus[i] != nullptr) {
            rows.bonus[i]->setString(getBonusText(bonuses[i]));
            rows.bonus[i]->setColor(getBonusColor(bonuses[i]));
        }
    }
}

engine::Color3B QOXUnitDetailLayer::getStatColor(int bonus)
{
    // A negative bonus also gives yellow: the colour marks that equipment changes the stat, not in
    // which direction.
    return bonus != 0 ? engine::Color3B::YELLOW : engine::Color3B::WHITE;
}

engine::Color3B QOXUnitDetailLayer::getBonusColor(int bonus)
{
    return bonus < 0 ? engine::Color3B::RED : engine::Color3B::WHITE;
}

std::string QOXUnitDetailLayer::getBonusText(int bonus)
{
    // The plus sign must be added by hand, while the minus comes with the number; 0 is shown as a
    // bare "0".
    return StringTranslator::withNumbers(bonus >= 1 ? "+%d" : "%d", {bonus});
}

void QOXUnitDetailLayer::updateLimitBreak(const QOXUnit* unit)
{
    if (!_limitBreak || unit == nullptr) {
        return;
    }
    // The first flag decides whether the badge is seen at all, the second which of the two
    // pictures it carries.
    if (!unit->isLimitBreak()) {
        _limitBreak->setVisible(false);
        return;
    }
    QOXWidgetFill::reinitialise(_limitBreak.get(), unit->isLimitBroke() ? kLimitBrokePicture : kLimitBreakablePicture);
    _limitBreak->setVisible(true);
}

void QOXUnitDetailLayer::updateSkill(engine::Dictionary* record, int skillLevel)
{
    // Levels count from 1; with a lower one both skill labels keep their text.
    if (skillLevel < 1) {
        return;
    }
    updateSkillName(record, skillLevel);
    updateSkillDesc(record, skillLevel);
}

void QOXUnitDetailLayer::updateSkillName(engine::Dictionary* record, int skillLevel)
{
    if (_skillName) {
        _skillName->setString(QOXUnitHelper::generateSkillName(record, skillLevel, kSkillFallback));
    }
}

void QOXUnitDetailLayer::updateSkillDesc(engine::Dictionary* record, int skillLevel)
{
    if (_skillDesc) {
        _skillDesc->setString(QOXUnitHelper::generateSkillDesc(record, skillLevel, kSkillFallback));
    }
}

void QOXUnitDetailLayer::updateMenuItemImageFrame(engine::MenuItemImage* item, const std::string& file)
{
    // The item is shown only once its frames are set. If that fails, its visibility stays as it
    // was, so an item hidden beforehand remains hidden.
    if (NodeUtils::setMenuItemImageFrames(item, file)) {
        item->setVisible(true);
    }
}

// ---- texts and paths --------------------------------------------------------------------------

std::string QOXUnitDetailLayer::getSexText(int sex)
{
    // Must stay in step with updateSexIcon: 1, 2 and 4 have a letter and an icon, while 0 and 3
    // read "NA" and have no icon. Other values give an empty text.
    switch (sex) {
    case 0:
    case 3:
        return "NA";
    case 1:
        return "M";
    case 2:
        return "F";
    case 4:
        return "X";
    default:
        return "";
    }
}

std::string QOXUnitDetailLayer::getEquipmentSetButtonPath(int category)
{
    // Categories outside 1 to 3 give an empty path, which the caller has to expect before loading
    // a picture.
    switch (category) {
    case 1:
        return "phtml/img/qox/unit/set_weapon.png";
    case 2:
        return "phtml/img/qox/unit/set_armor.png";
    case 3:
        return "phtml/img/qox/unit/set_accessory.png";
    default:
        return "";
    }
}

std::string QOXUnitDetailLayer::getEquipmentNotButtonPath(int category)
{
    // The same categories as in getEquipmentSetButtonPath, with an underscore before the
    // extension; a new category needs an entry in both.
    switch (category) {
    case 1:
        return "phtml/img/qox/unit/set_weapon_.png";
    case 2:
        return "phtml/img/qox/unit/set_armor_.png";
    case 3:
        return "phtml/img/qox/unit/set_accessory_.png";
    default:
        return "";
    }
}

std::string QOXUnitDetailLayer::getNonDedicatedPath(int n)
{
    // The number goes into the name unchecked: 2 gives "dedicated2_.png", so the caller must pass
    // one that has a picture.
    return "phtml/img/qox/equipment/dedicated" + std::to_string(n) + "_.png";
}
