/*
 * Plays the first page of a PvP result as a chain of steps, each begun by the end of the one
 * before. The end of the "start" timeline rolls the HP row; when both labels of a row are
 * finished, a mark goes to the higher side, and the end of its animation starts the next row.
 * After the last row the "win" or "lose" timeline runs, and its end enables the matching end task.
 * A press on the button shortens the chain. A non-null entry in _marks tells that a row has been
 * dealt with.
 */
#include "Battle/Result/PvP/PvPBRStartLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "Battle/Result/PvP/PvPBRFooterNode.h"
#include "Battle/Result/PvP/PvPBRStartLayerLoader.h"
#include "Battle/Result/PvP/PvPBRWinMarkNode.h"
#include "Battle/Result/PvP/PvPBattleResultData.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Timer/TaskComponentHelper.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelRollNumber.h"
#include "Core/Widget/KWLabelRollNumberLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kRollLoaderName = "KWLabelRollNumber";
constexpr const char* kWinLoseKey = "PvPBRStartLayer_001";
constexpr const char* kAliveSuffixKey = "PvPBRStartLayer_002";

// The index in these three tables is the Row value, so their order must stay that of the number
// arrays in onEnter: HP, damage, living units.
constexpr const char* kPlayerRollNames[] = {"pHp", "pDamage", "pAliveUnit"};
constexpr const char* kOpponentRollNames[] = {"eHp", "eDamage", "eAliveUnit"};
constexpr const char* kCaptionNames[] = {"hpTextSprite", "damageTextSprite", "aliveUnitTextSprite"};

// Null when no result is running or when it is not a PvP result; callers check for it before they
// read.
const PvPBattleResultData* runningPvPData()
{
    return dynamic_cast<const PvPBattleResultData*>(BattleResultLayoutLayer::runningResultData());
}

} // namespace

PvPBRStartLayer* PvPBRStartLayer::createFromCcbi()
{
    // The rolling labels have their own loader, only for this read; a loader already under that
    // name gets it back afterwards.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The counted reference keeps the earlier loader alive while its name is taken by another one.
    engine::RefPtr<engine::NodeLoader> previous(library->getNodeLoader(kRollLoaderName));
    library->registerNodeLoader(kRollLoaderName, KWLabelRollNumberLoader::create());
    PvPBRStartLayer* page = readFromCcbi<PvPBRStartLayer>(kLayoutFile, kLoaderName, PvPBRStartLayerLoader::create());
    // With no earlier loader the name is left unregistered, as it was before the read.
    library->unregisterNodeLoader(kRollLoaderName);
    if (previous) {
        library->registerNodeLoader(kRollLoaderName, previous.get());
    }
    return page;
}

PvPBRStartLayer::~PvPBRStartLayer()
{
    // The loops go by reference to the pointers, so that releaseMember works on the members
    // themselves and not on copies.
    for (auto* members : {&_player, &_opponent}) {
        for (KWLabelRollNumber*& label : *members) {
            releaseMember(label);
        }
    }
    for (engine::Sprite*& caption : _captions) {
        releaseMember(caption);
    }
    for (engine::Node*& unit : _unitNodes) {
        releaseMember(unit);
    }
    for (PvPBRWinMarkNode*& mark : _marks) {
        releaseMember(mark);
    }
    releaseMember(_pName);
    releaseMember(_eName);
    releaseMember(_pWinLose);
    releaseMember(_eWinLose);
    releaseMember(_headerSprite);
    releaseMember(_footerSprite);
}

// The tasks are only registered here. handleCompletion enables the one that fits the outcome, and
// a press on the button can run it. If one cannot be added, init fails.
bool PvPBRStartLayer::init()
{
    // Not the quest start page's tasks: this page ends by the outcome it showed.
    return BattleResultLayoutLayer::init() && addTask(kTaskEndWin, [this] { runTimeline("end_win"); }) &&
           addTask(kTaskEndLose, [this] { runTimeline("end_lose"); });
}

engine::ControlHandler PvPBRStartLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    // Only the page's own selector is answered; another target or name gets an empty handler.
    if (target != this || selectorName != "onPressButtonToNext") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToNext(sender, static_cast<engine::Control::EventType>(event));
    };
}

engine::MenuItemHandler PvPBRStartLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

// Returns false for a name that is not the page's own. The rows are tried first, then the single
// members, then the numbered unit nodes.
bool PvPBRStartLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    for (int row = 0; row < ROW_COUNT; ++row) {
        if (memberName == kPlayerRollNames[row]) {
            return bindMember(_player[row], node);
        }
        if (memberName == kOpponentRollNames[row]) {
            return bindMember(_opponent[row], node);
        }
        if (memberName == kCaptionNames[row]) {
            return bindMember(_captions[row], node);
        }
    }
    if (memberName == "pName") {
        return bindMember(_pName, node);
    }
    if (memberName == "eName") {
        return bindMember(_eName, node);
    }
    if (memberName == "pWinLose") {
        return bindMember(_pWinLose, node);
    }
    if (memberName == "eWinLose") {
        return bindMember(_eWinLose, node);
    }
    if (memberName == "headerSprite") {
        return bindMember(_headerSprite, node);
    }
    if (memberName == "footerSprite") {
        return bindMember(_footerSprite, node);
    }
    constexpr std::string_view unitPrefix = "unitNode";
    // Exactly one character may follow the prefix: "unitNode7" has nine characters and goes to
    // index 7, while "unitNode10" has ten and is refused. Every digit is accepted, so _unitNodes
    // needs an entry for each index from 0 to 9.
    if (memberName.size() == unitPrefix.size() + 1 && memberName.compare(0, unitPrefix.size(), unitPrefix) == 0) {
        const char digit = memberName.back();
        if (digit >= '0' && digit <= '9') {
            return bindMember(_unitNodes[static_cast<std::size_t>(digit - '0')], node);
        }
    }
    return false;
}

void PvPBRStartLayer::onEnter()
{
    // The engine's entry only: none of the quest start page's gauge.
    KWLayer::onEnter();
    const PvPBattleResultData* data = runningPvPData();
    // Without PvP data the labels keep what the layout gave them and get no delegate.
    if (data == nullptr) {
        return;
    }
    StringTranslator* texts = StringTranslator::sharedInstance();
    const std::string winLose = texts->getString(kWinLoseKey);
    // Index 0 is the player's side and index 1 the opponent's; the name, record and label arrays
    // below use the same order.
    const PvPBattleResultData::playerData sides[] = {data->getMyData(), data->getVsData()};
    engine::Label* const names[] = {_pName, _eName};
    engine::Label* const records[] = {_pWinLose, _eWinLose};
    for (int s = 0; s < 2; ++s) {
        if (names[s] != nullptr) {
            names[s]->setString(sides[s].name);
        }
        if (records[s] != nullptr) {
            // Wins are passed before losses, so the translated text has to take its numbers in
            // that order.
            records[s]->setString(StringTranslator::withNumbers(winLose, {sides[s].win, sides[s].lose}));
        }
    }

    const std::string aliveSuffix = texts->getString(kAliveSuffixKey);
    const float player[ROW_COUNT] = {sides[0].hpPer, static_cast<float>(sides[0].damage),
                                     static_cast<float>(data->getAliveCountByMyData())};
    const float opponent[ROW_COUNT] = {sides[1].hpPer, static_cast<float>(sides[1].damage),
                                       static_cast<float>(data->getAliveCountByVsData())};
    for (int row = 0; row < ROW_COUNT; ++row) {
        KWLabelRollNumber* pair[] = {_player[row], _opponent[row]};
        const float targets[] = {player[row], opponent[row]};
        for (int s = 0; s < 2; ++s) {
            KWLabelRollNumber* label = pair[s];
            if (label == nullptr) {
                continue;
            }
            label->setRollType(row == ROW_HP ? 1 : 0);
            // The delegate must be set before the row rolls: onRollFinish is what leads on to the
            // next row.
            label->setDelegate(this);
            if (row == ROW_HP) {
                label->setSuffixStr("%");
            } else if (row == ROW_ALIVE) {
                label->setSuffixStr(aliveSuffix);
            }
            // Each number starts at 0 and rolls to its target. The target also stays readable as
            // the after number, which placeMark compares to find the better side.
            label->setBeforeNumber(0.0f);
            label->setNowNumber(0.0f);
            label->setAfterNumber(targets[s]);
        }
        // Both sides of a row arrive together: the slower one takes the faster one's step.
        if (pair[0] != nullptr && pair[1] != nullptr) {
            const float step = std::max(pair[0]->getLoopAddNumber(), pair[1]->getLoopAddNumber());
            pair[0]->setLoopAddNumber(step);
            pair[1]->setLoopAddNumber(step);
        }
    }
    setupParty();
    BattleResultPicture::setPvPPicture(_headerSprite, data->getImagePath1());
}

// Fills the unit icons of both parties. The first kPartySize nodes belong to the player and the
// following ones to the opponent; with a party size of 5, node 7 would show the opponent's unit 2.
void PvPBRStartLayer::setupParty()
{
    const PvPBattleResultData* data = runningPvPData();
    const ResourcesManager* resources = ResourcesManager::sharedManager();
    if (data == nullptr) {
        return;
    }
    const PvPBattleResultData::playerData sides[] = {data->getMyData(), data->getVsData()};
    for (int i = 0; i < kUnitNodeCount; ++i) {
        engine::Node* unit = _unitNodes[static_cast<std::size_t>(i)];
        if (unit == nullptr) {
            continue;
        }
        const PvPBattleResultData::playerData& side = sides[i < kPartySize ? 0 : 1];
        const int n = i % kPartySize;
        auto* icon = unit->getChildByTag<engine::Sprite>(kIconTag);
        engine::Node* deadMark = unit->getChildByTag(kDeadMarkTag);
        const bool viewable = PvPBattleResultData::isViewUnit(side, n);
        // There are three cases: a living unit has a bright icon, a dead one a darkened icon with
        // the dead mark, and a place without a viewable unit shows neither. The alive check is
        // made only for a viewable unit.
        const bool alive = viewable && PvPBattleResultData::isAliveUnit(side, n);
        if (icon != nullptr) {
            icon->setVisible(viewable);
            if (viewable && resources != nullptr) {
                // An id text that does not begin with a number becomes 0.
                const int id = std::atoi(PvPBattleResultData::getUnitId(side, n).c_str());
                BattleResultPicture::setPicture(icon, resources->getUnitIconFileNameByID(id));
            }
            // The colour multiplies the picture, so 128 of 255 gives about half the brightness.
            const auto shade = static_cast<std::uint8_t>(alive ? 255 : 128);
            icon->setColor(engine::Color3B(shade, shade, shade));
        }
        if (deadMark != nullptr) {
            deadMark->setVisible(viewable && !alive);
        }
    }
}

// Labels and marks may be held elsewhere for longer than the page, so the page takes itself out as
// their delegate. One that reports to another object by now is left alone.
void PvPBRStartLayer::onExit()
{
    for (auto* members : {&_player, &_opponent}) {
        for (KWLabelRollNumber* label : *members) {
            if (label != nullptr && label->getDelegate() == this) {
                label->setDelegate(nullptr);
            }
        }
    }
    for (PvPBRWinMarkNode* mark : _marks) {
        if (mark != nullptr && mark->getDelegate() == this) {
            mark->setDelegate(nullptr);
        }
    }
    BattleResultLayoutLayer::onExit();
}

void PvPBRStartLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Timelines of nested nodes can report here too; only the page's own drive the chain.
    if (node != this) {
        return;
    }
    if (name == "start") {
        rollRow(ROW_HP);
        return;
    }
    if (name != "win" && name != "lose") {
        return;
    }
    const PvPBattleResultData* data = runningPvPData();
    // The footer is added only for a result with image path 2, since that is the one picture it
    // shows.
    if (data != nullptr && !data->getImagePath2().empty() && _footerSprite != nullptr) {
        if (PvPBRFooterNode* footer = PvPBRFooterNode::createFromCcbi()) {
            _footerSprite->addChild(footer);
        }
    }
    // Enabling comes last, once the outcome has been shown. It also makes the task visible to the
    // scene's auto cycle, which looks for an enabled page task to step.
    TaskComponentHelper::enabledTask(this, name == "win" ? kTaskEndWin : kTaskEndLose);
}

PvPBRStartLayer::Row PvPBRStartLayer::rowOf(const KWLabelRollNumber* label) const
{
    for (int row = 0; row < ROW_COUNT; ++row) {
        // The null check matters: a missing label is stored as null, so a null argument would
        // otherwise match that row. ROW_COUNT means "no row".
        if (label != nullptr && (_player[row] == label || _opponent[row] == label)) {
            return static_cast<Row>(row);
        }
    }
    return ROW_COUNT;
}

bool PvPBRStartLayer::isRowFinished(Row row) const
{
    // A missing label counts as finished, so a row with just one label can still come to its end.
    const auto finished = [](const KWLabelRollNumber* label) { return label == nullptr || label->isRollFinish(); };
    return finished(_player[row]) && finished(_opponent[row]);
}

// Starts both sides of a row and one looping sound for the two. The sound goes on until
// stopLoopEffect, which every way out of the row has to call.
void PvPBRStartLayer::rollRow(Row row)
{
    for (KWLabelRollNumber* label : {_player[row], _opponent[row]}) {
        if (label != nullptr) {
            label->actionRoll();
        }
    }
    AUDIO_MAPPING_DATA sound;
    sound.no = kRollSoundMappingNo;
    sound.loop = true;
    AudioManager::sharedManager()->pushWithAudioMappingData(sound);
}

void PvPBRStartLayer::onRollFinish(KWLabelRollNumber* label)
{
    const Row row = rowOf(label);
    // The first label to finish returns here because its partner is still rolling; the second one
    // goes on. The mark check keeps a repeated notice from handling the row twice.
    if (row == ROW_COUNT || !isRowFinished(row) || _marks[row] != nullptr) {
        return;
    }
    PvPBRWinMarkNode* mark = PvPBRWinMarkNode::createFromCcbi();
    if (mark == nullptr) {
        // Without its mark the row still goes on, as an equal row does.
        AudioManager::sharedManager()->stopLoopEffect();
        goOnAfter(row);
        return;
    }
    // The mark is stored even if placeMark then leaves it out of the scene, as for equal numbers,
    // because the entry itself records that the row is done.
    bindMember(_marks[row], mark);
    mark->setDelegate(this);
    // The row's sound stops before the next row's starts, which an equal row does at once.
    AudioManager::sharedManager()->stopLoopEffect();
    placeMark(row, mark);
    // A mark without a parent was not placed, so there is no animation end to wait for and the
    // chain goes on at once.
    if (mark->getParent() == nullptr) {
        goOnAfter(row);
    }
}

// Puts the mark beside the side with the higher number, in all three rows. Equal numbers or a
// missing node leave it without a parent, which onRollFinish reads as "not placed".
void PvPBRStartLayer::placeMark(Row row, PvPBRWinMarkNode* mark)
{
    KWLabelRollNumber* player = _player[row];
    KWLabelRollNumber* opponent = _opponent[row];
    engine::Sprite* reference = _captions[ROW_ALIVE];
    if (player == nullptr || opponent == nullptr || reference == nullptr ||
        player->getAfterNumber() == opponent->getAfterNumber()) {
        return;
    }
    const bool playerBetter = player->getAfterNumber() > opponent->getAfterNumber();
    engine::Node* parent = (playerBetter ? player : opponent)->getParent();
    if (parent == nullptr) {
        return;
    }
    const engine::Vec2 at = reference->getPosition();
    // The distance is half the caption's width plus two thirds of the mark's. With a caption at x
    // 320 of width 100 and a mark of width 60 it is 50 + 40 = 90, which gives x 230 for the player
    // and 410 for the opponent.
    const float offset = reference->getContentSize().width * 0.5f + mark->getContentSize().width / 1.5f;
    mark->setPosition(engine::Vec2(playerBetter ? at.x - offset : at.x + offset, at.y));
    // The position counts in the space of the better label's parent, though it was measured on the
    // caption of the living units row.
    parent->addChild(mark);
}

void PvPBRStartLayer::onAnimationFinish(PvPBRWinMarkNode* mark)
{
    for (int row = 0; row < ROW_COUNT; ++row) {
        // The row is found by its mark; a null or unknown mark matches nothing and the chain does
        // not move.
        if (mark != nullptr && _marks[row] == mark && isRowFinished(static_cast<Row>(row))) {
            goOnAfter(static_cast<Row>(row));
            return;
        }
    }
}

void PvPBRStartLayer::goOnAfter(Row row)
{
    // The living units row must stay the last one: this return keeps row + 1 below ROW_COUNT.
    if (row == ROW_ALIVE) {
        viewWinLose();
        return;
    }
    rollRow(static_cast<Row>(row + 1));
}

void PvPBRStartLayer::viewWinLose()
{
    const PvPBattleResultData* data = runningPvPData();
    // Everything except RESULT_WIN plays "lose", missing data included.
    runTimeline(data != nullptr && data->getResult() == PvPBattleResultData::RESULT_WIN ? "win" : "lose");
}

// What a press does depends on the timeline that is running: "loop" jumps to the outcome, the two
// wait timelines leave the page, and during any other one the press is ignored.
void PvPBRStartLayer::onPressButtonToNext(engine::Ref*, engine::Control::EventType)
{
    engine::AnimationManager* animations = getAnimationManager();
    const std::string running = animations != nullptr ? animations->getRunningSequenceName() : std::string();
    if (running == "loop") {
        playDecideSound();
        for (auto* members : {&_player, &_opponent}) {
            for (KWLabelRollNumber* label : *members) {
                if (label != nullptr) {
                    // All rows are brought to their end, those that have not begun to roll
                    // included.
                    label->updateEnd();
                }
            }
        }
        for (int row = 0; row < ROW_COUNT; ++row) {
            if (_marks[row] != nullptr) {
                continue;
            }
            if (PvPBRWinMarkNode* mark = PvPBRWinMarkNode::createFromCcbi()) {
                // Unlike in onRollFinish, the mark gets no delegate: the outcome is started below
                // for all rows together, so the end of its animation must not lead on to another
                // row.
                bindMember(_marks[row], mark);
                placeMark(static_cast<Row>(row), mark);
            }
        }
        // The sound of the row that was rolling would go on looping: no roll-finish notice of a
        // row with its mark stops it.
        AudioManager::sharedManager()->stopLoopEffect();
        viewWinLose();
        return;
    }
    if (running == "wait_win") {
        playDecideSound();
        // The wait timeline's name carries the outcome, so the result data is not needed again to
        // choose the end task.
        TaskComponentHelper::doTask(this, kTaskEndWin, true);
    } else if (running == "wait_lose") {
        playDecideSound();
        TaskComponentHelper::doTask(this, kTaskEndLose, true);
    }
}
