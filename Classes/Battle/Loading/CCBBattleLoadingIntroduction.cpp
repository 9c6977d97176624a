/*
 * Turns a layout file into the character introduction and fills it with one character's data.
 * createFromCcbi reads the file; the nodes it names reach the fields through onAssignMember, and
 * the root's animation manager is attached afterwards. setup then writes the texts and loads the
 * pictures through two helpers that skip a null field, so a layout lacking some members can still
 * be filled. Timelines start separately, through playTimeline.
 */
#include "Battle/Loading/CCBBattleLoadingIntroduction.h"

#include "Battle/Loading/CCBBattleLoadingIntroductionLoader.h"
#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTag = "CCBBattleLoadingIntroduction";
constexpr const char* kCardFolder = "phtml/sp/image/card/char";
constexpr const char* kCollectionFolder = "phtml/sp/image/char/colle";
constexpr const char* kLoadingFolder = "images/battle_loading";

void showText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

// Loads the picture into the sprite the layout already placed instead of making a new node. A null
// sprite is skipped silently, while a file that fails to load costs one log line and nothing more.
void showPicture(engine::Sprite* sprite, const std::string& path)
{
    if (sprite != nullptr && !sprite->initWithFile(path)) {
        engine::Log::warning(kTag, "the picture " + path + " cannot be shown");
    }
}

// The pattern must take exactly one int. With "stand%d.png" and 3 the file is "stand3.png". The
// longest result here, "rarity_" with an 11-character int and ".png", needs 23 bytes with its
// terminator, well within the 48.
std::string pathOf(const char* folder, const char* pattern, int number)
{
    char file[48];
    std::snprintf(file, sizeof file, pattern, number);
    return ResourcesManager::makeFileUrl(folder, file)->getString();
}

} // namespace

CCBBattleLoadingIntroduction* CCBBattleLoadingIntroduction::createFromCcbi()
{
    auto* layer = LayoutFileReader::readAs<CCBBattleLoadingIntroduction>(
        kLayoutFile, kLoaderName, CCBBattleLoadingIntroductionLoader::create(), kTag, "no unit introduction from ");
    if (layer == nullptr) {
        return nullptr;
    }
    // A null manager does not fail the creation: the texts and pictures still work, and
    // playTimeline then does nothing.
    layer->setCCBAnimationManager(engine::AnimationManager::getFromNode(layer));
    return layer;
}

CCBBattleLoadingIntroduction::~CCBBattleLoadingIntroduction() = default;

bool CCBBattleLoadingIntroduction::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The table holds references to this object's own fields, so binding through an entry fills
    // the field itself. That is why it is built inside the call and cannot be a static table.
    const struct {
        const char* name;
        engine::RefPtr<engine::Label>& member;
    } labels[] = {{"UnitName", _unitName},
                  {"SkillName", _skillName},
                  {"SkillEffect", _skillEffect},
                  {"CommandName1", _commandNames[0]},
                  {"CommandName2", _commandNames[1]},
                  {"CommandName3", _commandNames[2]},
                  {"CommandName4", _commandNames[3]},
                  {"UnitDescription", _unitDescription},
                  {"NowLoading", _nowLoading}};
    for (const auto& label : labels) {
        if (memberName == label.name) {
            return MemberBinding::bindAs(label.member, node, kTag, memberName);
        }
    }
    const struct {
        const char* name;
        engine::RefPtr<engine::Sprite>& member;
    } sprites[] = {{"UnitStand", _unitStand}, {"UnitRarity", _unitRarity}, {"Unit", _unit}, {"UnitFull", _unitFull}};
    for (const auto& sprite : sprites) {
        if (memberName == sprite.name) {
            return MemberBinding::bindAs(sprite.member, node, kTag, memberName);
        }
    }
    return false;
}

void CCBBattleLoadingIntroduction::setup(const BattleLoadingIntroductionLayer::UnitInfo& info)
{
    showText(_unitName.get(), validateString(info.name));
    showText(_unitDescription.get(), validateString(info.message));
    // The match is exact. The fields of the type not chosen are left untouched, so they keep what
    // the layout gave them.
    if (info.type == "type1") {
        setupForType1(info);
    } else if (info.type == "type2") {
        setupForType2(info);
    }
}

void CCBBattleLoadingIntroduction::setupForType1(const BattleLoadingIntroductionLayer::UnitInfo& info)
{
    showText(_skillName.get(), validateString(info.skillName));
    showText(_skillEffect.get(), validateString(info.skillText));
    const std::string* commands[] = {&info.command1, &info.command2, &info.command3, &info.command4};
    for (int i = 0; i < 4; ++i) {
        // The number counts from 1 while the index counts from 0: "FIGHT" in command1 becomes
        // "1.FIGHT", and an empty command2 becomes "2.-".
        showText(_commandNames[i].get(), std::to_string(i + 1) + "." + validateString(*commands[i]));
    }
    showPicture(_unit.get(), getPathOfUnit(info.cardId));
    showPicture(_unitStand.get(), getPathOfUnitStand(info.attribute));
    showPicture(_unitRarity.get(), getPathOfUnitRarity(info.rarity));
}

void CCBBattleLoadingIntroduction::setupForType2(const BattleLoadingIntroductionLayer::UnitInfo& info)
{
    showPicture(_unitFull.get(), getPathOfUnitFull(info.cardId));
}

void CCBBattleLoadingIntroduction::playTimeline(const std::string& name)
{
    if (_animationManager != nullptr) {
        _animationManager->runAnimationsForSequenceNamed(name);
    }
}

std::string CCBBattleLoadingIntroduction::validateString(const std::string& text)
{
    return text.empty() ? "-" : text;
}

std::string CCBBattleLoadingIntroduction::getPathOfUnit(int cardId)
{
    return pathOf(kCardFolder, "%d.png", cardId);
}

std::string CCBBattleLoadingIntroduction::getPathOfUnitFull(int cardId)
{
    return pathOf(kCollectionFolder, "%d.png", cardId);
}

std::string CCBBattleLoadingIntroduction::getPathOfUnitStand(int attribute)
{
    // There is a lower bound but no upper one: 0 gives "stand1.png", and a number without a
    // picture ends in showPicture's log line.
    return pathOf(kLoadingFolder, "stand%d.png", std::max(1, attribute));
}

std::string CCBBattleLoadingIntroduction::getPathOfUnitRarity(int rarity)
{
    return pathOf(kLoadingFolder, "rarity_%d.png", std::max(1, rarity));
}
