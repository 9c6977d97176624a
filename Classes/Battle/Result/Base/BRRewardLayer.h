#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

#include <string>

namespace engine {
class Label;
class Node;
class NodeLoader;
class Ref;
class Sprite;
} // namespace engine

// The page of one event reward: the event points text, the reward's picture and its text (the
// result layer puts the reward's header text into its header). Its button, or the auto cycle
// once "start" has ended, plays "end".
class BRRewardLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRRewardLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRRewardLayer.ccbi";

    ENGINE_CREATE_FUNC(BRRewardLayer)

    ~BRRewardLayer() override;

    // The page of reward `index` read from its layout; null (with a log line) when the file
    // cannot be read.
    static BRRewardLayer* createFromCcbiWithIndex(int index);

    // "onPressButtonToNext".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "message", "itemSprite", "getMessage" and "footerSprite".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the reward record of the index.
    void onEnter() override;

    // The decide sound, then "taskEnd" (once).
    void onPressButtonToNext(engine::Ref* sender, engine::Control::EventType event);

    int getIndex() const { return _index; }
    engine::Label* getMessage() const { return _message; }
    engine::Sprite* getItemSprite() const { return _itemSprite; }
    engine::Label* getGetMessage() const { return _getMessage; }
    engine::Sprite* getFooterSprite() const { return _footerSprite; }

protected:
    // The page of `index` read from `file` with `loader` under `loaderName`: the PvP reward page
    // is this page in another layout.
    template <typename T>
    static T* readWithIndex(const char* file, const char* loaderName, engine::NodeLoader* loader, int index)
    {
        T* page = readFromCcbi<T>(file, loaderName, loader);
        if (page != nullptr) {
            static_cast<BRRewardLayer*>(page)->_index = index;
        }
        return page;
    }

    // Its own "start" arms "taskEnd" for the button or the auto cycle.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    int _index = 0;
    engine::Label* _message = nullptr;
    engine::Sprite* _itemSprite = nullptr;
    engine::Label* _getMessage = nullptr;
    engine::Sprite* _footerSprite = nullptr;
};
