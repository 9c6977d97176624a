#pragma once

#include "Battle/Result/Base/BRDetailLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"

#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class AnimationManager;
class NodeLoader;
class Ref;
class Sprite;
} // namespace engine

// One item a quest result page reveals: a layout-built node with the covered face, the item's
// picture, the new mark and the sold mark (which only a unit can show). The page plays its
// "change"; at that timeline's "onNextOpen" keyframe the node asks its page to open the next item,
// except a new unit or equipment, which opens its detail pop-up when "change" ends and lets the
// page go on only after the pop-up and its own "end" have played. Every completion it hears goes
// up unchanged to the nearest completion delegate, the page.
class BRNode : public engine::Node,
               public engine::MemberVariableAssigner,
               public engine::SelectorResolver,
               public engine::CallFuncSelectorResolver,
               public KWCCBAnimationManagerDelegate {
public:
    ~BRNode() override;

    // The node of the item's kind read from its layout; null (with a log line) for an unknown
    // kind or a layout that cannot be read.
    static BRNode* createForItem(const BattleResultData::getItemData& item);

    // "beforeSprite", "afterSprite", "newSprite" and "sellSprite".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onNextOpen", the keyframe of "change".
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;

    // A timeline of the node's own layout has ended: the two-argument form with the node itself.
    void completedAnimationSequenceNamed(const char* name) override;
    // The node's own "change" plays "after" (a new unit or equipment opens its pop-up first);
    // then the notice goes up unchanged.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    std::uint32_t getIndex() const { return _index; }
    void setIndex(std::uint32_t index) { _index = index; }
    const BattleResultData::getItemData& getItemData() const { return _item; }
    void setItemData(const BattleResultData::getItemData& item) { _item = item; }
    bool getNewFlg() const { return _item.isNew; }

    // The "onNextOpen" keyframe: the nearest items page opens its next item, unless this node
    // waits for its detail pop-up.
    virtual void onNextOpen(engine::Node* node);

    // "change", "after" and "end".
    void runAnimationsForOpen();
    void runAnimationsForAfter();
    void runAnimationsForClose();

    // The marks, then the item's picture.
    void onEnter() override;
    void onExit() override;

    engine::Sprite* getBeforeSprite() const { return _beforeSprite; }
    engine::Sprite* getAfterSprite() const { return _afterSprite; }
    engine::Sprite* getNewSprite() const { return _newSprite; }
    engine::Sprite* getSellSprite() const { return _sellSprite; }
    // The detail pop-up it opened last; null before any.
    BRDetailLayer* getDetailLayer() const { return _detailLayer.get(); }

    std::string getDumpClassName() const override { return "BRNode"; }

protected:
    // The root of the layout file as a T holding the item, made the delegate of its file's
    // animation manager; null (with a log line) when the file cannot be read.
    template <typename T>
    static T* readFromCcbi(const char* file, const char* loaderName, engine::NodeLoader* loader,
                           const BattleResultData::getItemData& item)
    {
        auto* node = dynamic_cast<T*>(readLayoutRoot(file, loaderName, loader));
        if (node == nullptr) {
            logUnreadable(file);
            return nullptr;
        }
        node->setItemData(item);
        node->keepAnimationManager();
        return node;
    }

    // Puts the item's picture on "afterSprite"; nothing here.
    virtual void showPicture() {}
    // The detail pop-up of the item from the result; null for kinds without one.
    virtual BRDetailLayer* createDetailLayer(const BattleResultData& data) const;
    // "phtml/sp/image/<folder>/ss/<id>.png" on "afterSprite"; false (the placeholder kept) when
    // the picture cannot be loaded.
    bool showItemPicture(const char* folder);

private:
    static engine::Node* readLayoutRoot(const char* file, const char* loaderName, engine::NodeLoader* loader);
    static void logUnreadable(const char* file);
    void keepAnimationManager();
    bool waitsForDetail() const;
    // The pop-up on the node's third ancestor (the page); false when none could be opened.
    bool openDetail();
    void runTimeline(const char* name);

    std::uint32_t _index = 0;
    BattleResultData::getItemData _item;
    engine::AnimationManager* _animationManager = nullptr;
    engine::Sprite* _beforeSprite = nullptr;
    engine::Sprite* _afterSprite = nullptr;
    engine::Sprite* _newSprite = nullptr;
    engine::Sprite* _sellSprite = nullptr;
    // Held so that a pop-up the page already let go of is never touched again.
    engine::RefPtr<BRDetailLayer> _detailLayer;
};
