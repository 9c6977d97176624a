#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The page of the first-clear prize: the prize's picture, the server's text and the mark that a
// next episode opened. Its button, or the auto cycle once "start" has ended, plays "end".
class BRFirstClearLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRFirstClearLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRFirstClearLayer.ccbi";

    ENGINE_CREATE_FUNC(BRFirstClearLayer)

    ~BRFirstClearLayer() override;

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRFirstClearLayer* createFromCcbi();

    // "onPressButtonToFirstClear".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "itemSprite", "getMessage" and "episodeSprite".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the first-clear record of the running result.
    void onEnter() override;

    // The decide sound, then "taskEnd" (once).
    void onPressButtonToFirstClear(engine::Ref* sender, engine::Control::EventType event);

    engine::Sprite* getItemSprite() const { return _itemSprite; }
    engine::Label* getGetMessage() const { return _getMessage; }
    engine::Sprite* getEpisodeSprite() const { return _episodeSprite; }

protected:
    // Its own "start" arms "taskEnd" for the button or the auto cycle.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    engine::Sprite* _itemSprite = nullptr;
    engine::Label* _getMessage = nullptr;
    engine::Sprite* _episodeSprite = nullptr;
};
