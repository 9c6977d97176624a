/*
 * Gives the detail pop-ups their closing task and their label helpers. The task is added at init,
 * enabled once the pop-up's own "start" timeline completes, and plays "end" when it runs; the
 * close button triggers the same task. The static helpers match layout names to label pointers and
 * later fill them, skipping labels the layout did not supply.
 */
#include "Battle/Result/Base/BRDetailLayer.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Timer/TaskComponentHelper.h"

#include "engine/text/Label.h"

bool BRDetailLayer::init()
{
    return BattleResultLayoutLayer::init() && addTask(kTaskEnd, [this] { taskEnd(); });
}

void BRDetailLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    AUDIO_MAPPING_DATA sound;
    sound.no = kOpenSound;
    AudioManager::sharedManager()->pushWithAudioMappingData(sound);
}

void BRDetailLayer::taskEnd()
{
    if (getAnimationManager() != nullptr) {
        runTimeline("end");
    }
}

void BRDetailLayer::closeByButton()
{
    TaskComponentHelper::doTask(this, kTaskEnd, true);
}

void BRDetailLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // Completions of other nodes or other timelines must not arm the task, so both the node and
    // the name are checked.
    if (node == this && name == "start") {
        TaskComponentHelper::enabledTask(this, kTaskEnd);
    }
}

bool BRDetailLayer::bindLabel(const std::string& memberName, engine::Node* node,
                              std::initializer_list<std::pair<const char*, engine::Label**>> table)
{
    for (const auto& [name, member] : table) {
        if (memberName == name) {
            return bindMember(*member, node);
        }
    }
    return false;
}

bool BRDetailLayer::bindStar(const std::string& memberName, engine::Node* node, const char* prefix,
                             engine::Label** stars, int count)
{
    const std::string start(prefix);
    // Exactly one character may follow the prefix: with "_rareStar", the name "_rareStar3" gives k
    // = 3, while "_rareStar10" is refused. This scheme can't address more than ten stars.
    if (memberName.size() != start.size() + 1 || memberName.compare(0, start.size(), start) != 0) {
        return false;
    }
    const int k = memberName.back() - '0';
    if (k < 0 || k >= count) {
        return false;
    }
    return bindMember(stars[k], node);
}

void BRDetailLayer::showRarity(engine::Label* const* stars, int count, int rare)
{
    // Stars are only hidden here, never shown again. With 7 stars and a rarity of 3, stars 3 to 6
    // are hidden; a rarity of 7 or more hides none.
    for (int k = 0; k < count; ++k) {
        if (stars[k] != nullptr && rare <= k) {
            stars[k]->setVisible(false);
        }
    }
}

void BRDetailLayer::showText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

void BRDetailLayer::showNumber(engine::Label* label, int value)
{
    showText(label, std::to_string(value));
}

void BRDetailLayer::releaseLabels(engine::Label** labels, int count)
{
    for (int k = 0; k < count; ++k) {
        releaseMember(labels[k]);
    }
}
