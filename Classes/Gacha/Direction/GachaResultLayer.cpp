/*
 * Shows the drawn units one card at a time and passes on to the unit list or the result URL. The
 * layout binds sprites, labels and nodes through name tables; onEnter then builds the command
 * selector and fills the card for _currentIndex. A press on Next runs the "change" timeline, whose
 * callbacks move the index, fill the incoming card and refresh the texts, and whose end puts the
 * new unit on the resting card. The index is shared by all these steps, and _mayAdvance limits it
 * to one move per change. Unit data is read from the running scene each time.
 */
#include "Gacha/Direction/GachaResultLayer.h"

#include "Battle/PartyStatus/CommandButton.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Gacha/Direction/GachaResultLayerLoader.h"
#include "Gacha/Direction/GachaScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <type_traits>

namespace {

constexpr const char* kTag = "GachaResultLayer";

// The format must take exactly one int. A path longer than 95 characters is cut off, still
// terminated, by snprintf.
std::string formatted(const char* format, int id)
{
    char path[96];
    std::snprintf(path, sizeof(path), format, id);
    return path;
}

// Tolerates null because a member the layout does not bind stays null; the card then simply lacks
// that part.
void setShown(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

GachaResultLayer::~GachaResultLayer() = default;

GachaResultLayer* GachaResultLayer::createFromCcbi()
{
    return readFromCcbi<GachaResultLayer>(kLayoutFile, kLoaderName, GachaResultLayerLoader::create());
}

GachaResultLayer* GachaResultLayer::createFromCcbi(int index)
{
    GachaResultLayer* layer = createFromCcbi();
    if (layer != nullptr) {
        // The index is only stored here, unchecked. onEnter brings it into range, so it has to be
        // set before the layer goes on the stage.
        layer->_listIndex = index;
    }
    return layer;
}

std::string GachaResultLayer::cardPictureOf(int cardId)
{
    return formatted(kCardPictureFormat, cardId);
}

std::string GachaResultLayer::standingPictureOf(int pictureId)
{
    return formatted(kStandingPictureFormat, pictureId);
}

// ---- layout bindings --------------------------------------------------------------------------

engine::ControlHandler GachaResultLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    // Sender and event are dropped by the handlers, which hold a bare this and must not outlive
    // the layer.
    if (target != this) {
        return {};
    }
    if (selectorName == "onPressToNext") {
        return [this](engine::Ref*, int) { onPressToNext(); };
    }
    if (selectorName == "onPressToSkip") {
        return [this](engine::Ref*, int) { onPressToSkip(); };
    }
    return {};
}

engine::CallFuncHandler GachaResultLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    // These four names are what the layout's timelines can call; they drive the card change from
    // inside the animation, so its timing lies in the layout and not here.
    if (target != this) {
        return {};
    }
    if (selectorName == "onStartChange") {
        return [this](engine::Node*) { onStartChange(); };
    }
    if (selectorName == "onStatusChange") {
        return [this](engine::Node*) { onStatusChange(); };
    }
    if (selectorName == "onUnitChange") {
        return [this](engine::Node*) { onUnitChange(); };
    }
    if (selectorName == "onVibrate") {
        return [this](engine::Node*) { onVibrate(); };
    }
    return {};
}

namespace {

// Name to member, for one kind of the layout's members.
template <typename Member> using MemberTable = std::map<std::string, Member*>;

template <typename Member, typename Members>
void addNumbered(MemberTable<Member>& table, const char* prefix, const char* suffix, Members& members)
{
    // Names count from 1 and the container from 0: with prefix "glow" and suffix "Node", element 2
    // is entered as "glow3Node".
    for (std::size_t i = 0; i < members.size(); ++i) {
        table[prefix + std::to_string(i + 1) + suffix] = &members[i];
    }
}

template <typename Member> auto lookUp(const MemberTable<Member>& table, const std::string& name)
{
    // Null has two meanings here: the name is not in the table, or it is but the layout bound
    // nothing to it.
    auto member = table.find(name);
    return member != table.end() ? member->second->get() : nullptr;
}

} // namespace

// The members of each kind, in one place for binding and for look-ups; `Self` is the layer, const
// or not.
template <typename Self> auto GachaResultLayer::spriteMembers(Self& self)
{
    using Member = std::remove_reference_t<decltype((self._unit0Sprite))>;
    // The doubled parentheses in the decltype above keep the constness of self, so a const layer
    // yields a table of pointers to const members; with single ones the addresses would not
    // convert. The table points into the layer and must not outlive it. As the return type is
    // deduced, these three functions have to be defined above their first use.
    return MemberTable<Member>{
        {"unit0Sprite", &self._unit0Sprite},       {"unit1Sprite", &self._unit1Sprite},
        {"tachie1Sprite", &self._tachie1Sprite},   {"tachie2Sprite", &self._tachie2Sprite},
        {"rareTextSprite", &self._rareTextSprite}, {"newSprite", &self._newSprite},
        {"attriSprite", &self._attriSprite},
    };
}

template <typename Self> auto GachaResultLayer::labelMembers(Self& self)
{
    using Member = std::remove_reference_t<decltype((self._rareLabel))>;
    MemberTable<Member> table{
        {"rareLabel", &self._rareLabel},
        {"costLabel", &self._costLabel},
        {"hpLabel", &self._hpLabel},
        {"atkLabel", &self._atkLabel},
        {"defLabel", &self._defLabel},
        {"reLabel", &self._reLabel},
        {"spdLabel", &self._spdLabel},
        {"nameLabel", &self._nameLabel},
        {"messageLabel", &self._messageLabel},
        {"leaderSkillNameLabel", &self._leaderSkillNameLabel},
        {"leaderSkillMessageLabel", &self._leaderSkillMessageLabel},
    };
    // The empty suffix makes the names end in the number, as in "commandNameLabel1".
    addNumbered(table, "commandNameLabel", "", self._commandNameLabels);
    return table;
}

template <typename Self> auto GachaResultLayer::nodeMembers(Self& self)
{
    using Member = std::remove_reference_t<decltype((self._rareNode))>;
    MemberTable<Member> table{
        {"rareNode", &self._rareNode},
        {"newNode", &self._newNode},
        {"rareTextRNode", &self._rareTextRNode},
        {"rareTextSRNode", &self._rareTextSRNode},
        {"rareTextSSRNode", &self._rareTextSSRNode},
        {"CommandSelectorNode", &self._commandSelectorNode},
    };
    // The numbered names sit beside the plain ones without a clash: "rare1Node" is an element of
    // _rareNodes, while "rareNode" is a single member.
    addNumbered(table, "glow", "Node", self._glowNodes);
    addNumbered(table, "rareBg", "Node", self._rareBgNodes);
    addNumbered(table, "rare", "Node", self._rareNodes);
    return table;
}

bool GachaResultLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Binding and the three getters below use the same tables, so a member added to a table can be
    // both bound and looked up.
    return MemberBinding::bindListed(memberName, node, kTag, spriteMembers(*this), labelMembers(*this),
                                     nodeMembers(*this));
}

engine::Sprite* GachaResultLayer::getSprite(const std::string& name) const
{
    return lookUp(spriteMembers(*this), name);
}

engine::Label* GachaResultLayer::getLabel(const std::string& name) const
{
    return lookUp(labelMembers(*this), name);
}

engine::Node* GachaResultLayer::getNode(const std::string& name) const
{
    return lookUp(nodeMembers(*this), name);
}

void GachaResultLayer::keyClick(int)
{
}

// ---- the record -------------------------------------------------------------------------------

GachaData* GachaResultLayer::runningData()
{
    GachaScene* scene = GachaScene::running();
    return scene != nullptr ? scene->getGachaData() : nullptr;
}

GachaData::unitData GachaResultLayer::unitAt(int index)
{
    const GachaData* data = runningData();
    // Returns a copy, so a caller's unit stays the same even if the scene's data changes. Without
    // data it is a default record, and the card is filled from that.
    return data != nullptr ? data->getUnitData(index) : GachaData::unitData{};
}

int GachaResultLayer::unitCount()
{
    const GachaData* data = runningData();
    // A negative count from the data is treated as an empty draw.
    return data != nullptr ? std::max(data->getUnitCnt(), 0) : 0;
}

int GachaResultLayer::lastIndex()
{
    // Ten units give 9. An empty draw gives 0 rather than -1, which keeps the bounds of the clamp
    // in onEnter in order; std::clamp is undefined when the upper bound lies below the lower.
    return std::max(unitCount() - 1, 0);
}

bool GachaResultLayer::goesToList()
{
    const GachaData* data = runningData();
    // This is the counterpart of the test in GachaLayer::onPressToSkip; the two must agree, or
    // doors and cards would send the same draw different ways.
    return data != nullptr && data->getUnitCnt() >= 2 && data->getIsUnitListSkip() == 0;
}

// ---- stage ------------------------------------------------------------------------------------

void GachaResultLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    if (getAnimationManager() != nullptr) {
        getAnimationManager()->setDelegate(this);
    }
    // Has to come before the card is filled: updateStatus skips the command buttons while there is
    // no selector.
    initCommandSelector();
    if (isFromList()) {
        // A list index past the draw shows its last unit rather than reading past the end.
        _currentIndex = std::clamp(_listIndex, 0, lastIndex());
    }
    // Outside the list case _currentIndex is left alone, so a layer that enters the stage again
    // shows the unit it had. From the list, index 12 in a draw of 10 becomes 9.
    changeUnitWithIndex(_currentIndex);
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
    }
}

void GachaResultLayer::onExit()
{
    KWScene* scene = managedScene();
    // Pairs with the registration in onEnter, so that the layer is not left registered for key
    // clicks once off the stage.
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->removeObserver(this);
    }
    BattleResultLayoutLayer::onExit();
}

void GachaResultLayer::initCommandSelector()
{
    if (!_commandSelectorNode) {
        engine::Log::warning(kTag, "the layout has no \"CommandSelectorNode\"; the card shows no command buttons");
        return;
    }
    QOXUnitCommandSelector::placeOver(_commandSelector, _commandSelectorNode.get(), kCommandColumns);
}

// ---- buttons ----------------------------------------------------------------------------------

bool GachaResultLayer::isChanging() const
{
    engine::AnimationManager* manager = getAnimationManager();
    // Without an animation manager the name is empty, which counts as not changing, so presses
    // still work.
    const std::string running = manager != nullptr ? manager->getRunningSequenceName() : "";
    return running == "start" || running == "change";
}

void GachaResultLayer::onPressToNext()
{
    // Ignored while a card is coming in, since another change would allow the index a further move
    // before this one has ended.
    if (isChanging()) {
        return;
    }
    if (isFromList()) {
        backToList();
    } else if (_currentIndex + 1 < unitCount()) {
        runChange();
    } else if (goesToList()) {
        toList();
    } else {
        handOver();
    }
}

void GachaResultLayer::onPressToSkip()
{
    if (isFromList()) {
        backToList();
    } else if (goesToList()) {
        toList();
    } else if (_currentIndex + 1 < unitCount()) {
        runChange();
    } else {
        handOver();
    }
}

void GachaResultLayer::runChange()
{
    // One change shows the next unit once, however many of its callbacks move the index.
    _mayAdvance = true;
    if (!runTimeline("change")) {
        // Without the timeline the next unit is shown at once.
        advanceIndex();
        changeUnitWithIndex(_currentIndex);
        // Does the work that the end of "change" would do, as no completion comes without a
        // timeline.
        updateChangeToLoop();
    }
}

bool GachaResultLayer::advanceIndex()
{
    if (!_mayAdvance) {
        return false;
    }
    // Both onStartChange and onUnitChange ask for the move, and the first to ask gets it. From
    // index 0, onStartChange moves to 1 and clears the flag; onUnitChange is then refused and
    // works on index 1 too. The upper limit keeps the index on the last unit.
    _mayAdvance = false;
    _currentIndex = std::min(_currentIndex + 1, lastIndex());
    return true;
}

void GachaResultLayer::backToList()
{
    if (GachaScene* scene = GachaScene::running()) {
        scene->againUnitListLayer();
    }
}

void GachaResultLayer::toList()
{
    if (GachaScene* scene = GachaScene::running()) {
        scene->nextUnitListLayer();
    }
}

void GachaResultLayer::handOver()
{
    const GachaData* data = runningData();
    if (GachaScene* scene = GachaScene::running()) {
        // Without draw data the scene is still handed a URL, the default one, so the player can
        // leave.
        scene->handOver(data != nullptr ? data->getResultUrl() : GachaData::kDefaultResultUrl);
    }
}

// ---- the change -------------------------------------------------------------------------------

void GachaResultLayer::onStartChange()
{
    advanceIndex();
    // Fills the incoming card and the rarity nodes. The texts keep the old unit until
    // onStatusChange or onUnitChange replaces them.
    changeNextUnitWithIndex(_currentIndex);
}

void GachaResultLayer::onStatusChange()
{
    // Relies on the index having been moved already; this callback does not advance it.
    const GachaData::unitData unit = unitAt(_currentIndex);
    updateStatus(unit);
    vibrateWhenRare(unit.rare);
}

void GachaResultLayer::onUnitChange()
{
    advanceIndex();
    const GachaData::unitData unit = unitAt(_currentIndex);
    // Puts the new unit on both cards, incoming and resting, so that they show the same picture
    // from here on.
    updateUnitSprite(_unit1Sprite.get(), unit.cardId);
    changeUnitWithIndex(_currentIndex);
}

void GachaResultLayer::onVibrate()
{
    vibrateWhenRare(unitAt(_currentIndex).rare);
}

void GachaResultLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // A notice for another node says nothing about this card's timelines.
    if (node != this) {
        return;
    }
    if (name == "change") {
        updateChangeToLoop();
    } else if (name == "result") {
        if (isFromList()) {
            backToList();
        } else {
            toList();
        }
    }
}

void GachaResultLayer::runAnimationLoopFromUnitList()
{
    // Uses _currentIndex, which onEnter derives from the list index, so the layer must be on the
    // stage before this is called; earlier, the rarity of another unit could be tested.
    vibrateWhenRare(unitAt(_currentIndex).rare);
    runTimeline("loop");
    const std::string sound = AudioManager::sharedManager()->getFilenameWithMappingNo(kFromListSound);
    // An empty name means there is no file for the sound number, and the card loops silently.
    if (!sound.empty()) {
        KWAudioEngine::sharedInstance()->playEffect(sound);
    }
}

void GachaResultLayer::vibrateWhenRare(int rarity)
{
    // Strictly above: a unit whose rarity equals kVibrationRarity does not vibrate.
    if (rarity > kVibrationRarity) {
        quorel::plugin::PlatformSupport::vibrate(kVibrationMilliseconds);
    }
}

// ---- what the card shows ----------------------------------------------------------------------

void GachaResultLayer::changeUnitWithIndex(int index)
{
    // Fills the resting card, made of _unit0Sprite and _tachie1Sprite, together with texts and
    // rarity. The incoming card is _unit1Sprite and _tachie2Sprite.
    const GachaData::unitData unit = unitAt(index);
    updateUnitSprite(_unit0Sprite.get(), unit.cardId);
    updateStandingSprite(_tachie1Sprite.get(), unit.picId, unit.isReverse, unit.picPosition);
    updateStatus(unit);
    updateRarity(unit);
}

void GachaResultLayer::changeNextUnitWithIndex(int index)
{
    // Leaves out updateStatus on purpose of order: the timeline calls for the new texts
    // separately, through onStatusChange.
    const GachaData::unitData unit = unitAt(index);
    updateUnitSprite(_unit1Sprite.get(), unit.cardId);
    updateStandingSprite(_tachie2Sprite.get(), unit.picId, unit.isReverse, unit.picPosition);
    updateRarity(unit);
}

void GachaResultLayer::updateChangeToLoop()
{
    // Texts and rarity are not touched here, as the callbacks or the fallback in runChange have
    // set them. Only the pictures move from the incoming card to the resting one.
    const GachaData::unitData unit = unitAt(_currentIndex);
    updateUnitSprite(_unit0Sprite.get(), unit.cardId);
    updateStandingSprite(_tachie1Sprite.get(), unit.picId, unit.isReverse, unit.picPosition);
    updateUnitSprite(_unit1Sprite.get(), kNoCard);
    // Unlike the card call above, which returns at once for kNoCard, this one acts on the sprite:
    // it resets flip and position, and hides the sprite when no picture 0 is found.
    updateStandingSprite(_tachie2Sprite.get(), 0, false, engine::Vec2(0.0f, 0.0f));
}

void GachaResultLayer::updateRarity(const GachaData::unitData& unit)
{
    updateGlowNode(unit.rare);
    // The background takes rareMax, the rest take rare. With rare 3 and rareMax 5, glow 3 is lit
    // alone, rare nodes 1 to 3 and background nodes 1 to 5 are shown, and the text is the R one.
    updateRareBgNode(unit.rareMax);
    updateRareNode(unit.rare);
    updateRareTextNode(unit.rare);
}

void GachaResultLayer::updateStatus(const GachaData::unitData& unit)
{
    setText(_costLabel.get(), std::to_string(unit.cost));
    setText(_hpLabel.get(), std::to_string(unit.hp));
    setText(_atkLabel.get(), std::to_string(unit.atk));
    setText(_defLabel.get(), std::to_string(unit.def));
    setText(_reLabel.get(), std::to_string(unit.re));
    setText(_spdLabel.get(), std::to_string(unit.spd));
    setText(_nameLabel.get(), unit.name);
    setText(_messageLabel.get(), unit.message);
    setText(_leaderSkillNameLabel.get(), unit.leaderCommandName);
    setText(_leaderSkillMessageLabel.get(), unit.leaderCommandMessage);
    setShown(_newNode.get(), unit.isNew);
    if (_attriSprite) {
        _attriSprite->setTexture(formatted(kAttributeMarkFormat, unit.attri));
    }
    // Has to stay behind the texts and marks: this return skips just the button work, and the
    // buttons then stay as they were.
    if (!_commandSelector || unit.commandList == nullptr) {
        return;
    }
    _commandSelector->setupCommandButtons(unit.commandList);
    _commandSelector->setUpdateEnabled(true);
    // Goes from the selected tag to an index and from there to the button, which may be null, to
    // take the selected state off it after the new setup.
    const int index = _commandSelector->getCommandButtonIndex(_commandSelector->getSelectedCommandTag());
    if (CommandButton* button = _commandSelector->getCommandButtonByIndex(index)) {
        button->unselected();
    }
}

void GachaResultLayer::updateUnitSprite(engine::Sprite* sprite, int cardId)
{
    if (sprite == nullptr) {
        return;
    }
    // Card 0 only clears the incoming card after a change: there is no such picture to look for.
    if (cardId == kNoCard) {
        return;
    }
    const std::string path = cardPictureOf(cardId);
    // Looked up before setTexture so that a missing file leaves the earlier picture in place
    // instead of loading nothing.
    if (engine::FileUtils::getInstance()->fullPathForFilename(path).empty()) {
        engine::Log::warning(kTag, "no card picture for card " + std::to_string(cardId) + "; the card keeps its picture");
        return;
    }
    sprite->setTexture(path);
}

void GachaResultLayer::updateStandingSprite(engine::Sprite* sprite, int pictureId, bool reverse, engine::Vec2 position)
{
    if (sprite == nullptr) {
        return;
    }
    std::string path = standingPictureOf(pictureId);
    const bool found = !engine::FileUtils::getInstance()->fullPathForFilename(path).empty();
    if (!found) {
        path = kEmptyStandingPicture;
    }
    // Set both ways, because the sprite is reused: a unit with a picture must show again after one
    // without. A missing picture also gets the empty texture, so the previous unit's does not
    // remain. Flip and position belong to the unit and are set anew for the same reason.
    sprite->setVisible(found);
    sprite->setTexture(path);
    sprite->setFlippedX(reverse);
    sprite->setPosition(position);
}

void GachaResultLayer::updateGlowNode(int rarity)
{
    for (int k = 1; k <= kRarityCount; ++k) {
        // One node at most is shown; rarity 0 hides them all. The array must hold at least
        // kRarityCount nodes.
        setShown(_glowNodes[static_cast<std::size_t>(k - 1)].get(), k == rarity);
    }
}

void GachaResultLayer::updateRareBgNode(int rarityMax)
{
    for (int k = 1; k <= kRarityCount; ++k) {
        // Shown cumulatively, unlike the glow: a maximum of 4 shows 1 to 4.
        setShown(_rareBgNodes[static_cast<std::size_t>(k - 1)].get(), k <= rarityMax);
    }
}

void GachaResultLayer::updateRareNode(int rarity)
{
    for (int k = 1; k <= kRarityCount; ++k) {
        setShown(_rareNodes[static_cast<std::size_t>(k - 1)].get(), k <= rarity);
    }
}

void GachaResultLayer::updateRareTextNode(int rarity)
{
    // The comparisons are exact, so rarities 1 and 2, or one above 5, show no text at all.
    setShown(_rareTextRNode.get(), rarity == 3);
    setShown(_rareTextSRNode.get(), rarity == 4);
    setShown(_rareTextSSRNode.get(), rarity == 5);
}

void GachaResultLayer::setText(engine::Label* label, const std::string& text)
{
    // A label the layout left unbound is skipped, so updateStatus need not test each one.
    if (label != nullptr) {
        label->setString(text);
    }
}
