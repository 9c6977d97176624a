#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Label;
class Node;
} // namespace engine

// The common base of the unit and equipment detail pop-ups an item node opens over the page when
// it reveals something new. The pop-up queues its opening sound on entering, arms "taskEnd" (its
// button's, or the auto cycle's, which steps a pop-up's task whatever state the page is in) when
// its "start" has ended, and its "end" tells the page to take it away and close the item.
class BRDetailLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kTaskEnd = "taskEnd";
    // The opening sound, from the sound mapping table.
    static constexpr int kOpenSound = 504;

    ENGINE_CREATE_FUNC(BRDetailLayer)

    // The layer's init, then the task component with "taskEnd", disabled.
    bool init() override;
    // Queues the opening sound.
    void onEnter() override;

    // Plays "end".
    virtual void taskEnd();

protected:
    // What the close button does: "taskEnd", enabled first, so it closes the pop-up at once, once.
    void closeByButton();
    // Its own "start" arms "taskEnd".
    void handleCompletion(const std::string& name, engine::Node* node) override;

    // Binds the node to the label of the table entry named `memberName`; false when no entry has
    // that name or the node is not a label.
    static bool bindLabel(const std::string& memberName, engine::Node* node,
                          std::initializer_list<std::pair<const char*, engine::Label**>> table);
    // Binds "<prefix><k>" (k from 0 to count - 1) to stars[k]; false for any other name.
    static bool bindStar(const std::string& memberName, engine::Node* node, const char* prefix, engine::Label** stars,
                         int count);
    // Star k shows only while the rarity is above k, so the stars shown stop at what the layout has.
    static void showRarity(engine::Label* const* stars, int count, int rare);
    static void showText(engine::Label* label, const std::string& text);
    static void showNumber(engine::Label* label, int value);
    static void releaseLabels(engine::Label** labels, int count);
};
