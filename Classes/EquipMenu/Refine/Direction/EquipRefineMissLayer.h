#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "engine/ui/Control.h"

#include <string>

class EquipRefineData;
class EquipRefineMissLayerObserver;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The tries of a refine, shown one after the other on the same layout: each try plays "start"
// (which chains to the layout's "miss") with its number shown; the last one of a failed refine
// ends with the miss label, and on a success the observer swaps in the success layer instead of
// the last try. Its "skip" button jumps to the end.
class EquipRefineMissLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "EquipRefineMissLayer";
    static constexpr const char* kLayoutFile = "ccbi/equiprefine/EquipRefineMissLayer.ccbi";
    static constexpr const char* kEquipPictureFolder = "phtml/sp/image/eq/ss/";
    static constexpr const char* kNumberPictureFormat = "phtml/img/swf/equiprefine/%d.png";

    ENGINE_CREATE_FUNC(EquipRefineMissLayer)

    ~EquipRefineMissLayer() override;

    // Null (with a log line) when the file does not load as this class.
    static EquipRefineMissLayer* createFromCcbi();
    // The equipment's small picture.
    static std::string equipPictureOf(int equipId);
    // The picture of a try number.
    static std::string numberPictureOf(int number);

    // "equipSprite", "numSprite", "nextSprite", "missLabel" and "skipButton".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The button "skip".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The steps of the tries; the notice goes up only while the refine scene has its record.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;
    using BattleResultLayoutLayer::completedAnimationSequenceNamed;

    // The record of the running scene, the equipment picture, the first try's number.
    void onEnter() override;

    // Shows the picture of try `number`; hidden for a number below 1 or no tries at all.
    void updateNumSprite(int number);
    // Without a record every try is the last.
    bool isLast(int number) const;
    bool isLast() const { return isLast(_currentTry); }
    // The last try has played its "start".
    bool isEnd() const { return isLast() && _tryFinished; }
    // Finishes the current try's "start" at once.
    void skipStartSequence();
    // The "skip" button: the success layer at its end on a success, else the last try finished.
    void skip(engine::Ref* sender, engine::Control::EventType event);
    // A tap: finishes the running try, or starts the next one (the success layer for the last
    // try of a success); nothing on the last try.
    void next();

    int getCurrentTry() const { return _currentTry; }
    bool isTryFinished() const { return _tryFinished; }
    bool isSkipped() const { return _skipped; }

    engine::Sprite* getEquipSprite() const { return _equipSprite; }
    void setEquipSprite(engine::Sprite* sprite);
    engine::Sprite* getNumSprite() const { return _numSprite; }
    void setNumSprite(engine::Sprite* sprite);
    engine::Sprite* getNextSprite() const { return _nextSprite; }
    void setNextSprite(engine::Sprite* sprite);
    engine::Label* getMissLabel() const { return _missLabel; }
    void setMissLabel(engine::Label* label);
    engine::ControlButton* getSkipButton() const { return _skipButton; }
    void setSkipButton(engine::ControlButton* button);
    // Not retained.
    EquipRefineMissLayerObserver* getObserver() const { return _observer; }
    void setObserver(EquipRefineMissLayerObserver* observer) { _observer = observer; }

    std::string getDumpClassName() const override { return "EquipRefineMissLayer"; }

    // A skip button that has no more to skip: hidden and scaled to nothing.
    static void hideSkipButton(engine::ControlButton* button);
    // Keeps `node` retained in `member`, letting go of the one held so far.
    template <typename T> static void assignMember(T*& member, T* node)
    {
        if (node != nullptr) {
            node->retain();
        }
        if (member != nullptr) {
            member->release();
        }
        member = node;
    }

private:

    bool _skipped = false;
    bool _tryFinished = false;
    int _currentTry = 1;
    engine::Sprite* _equipSprite = nullptr;
    engine::Sprite* _numSprite = nullptr;
    engine::Sprite* _nextSprite = nullptr;
    engine::Label* _missLabel = nullptr;
    engine::ControlButton* _skipButton = nullptr;
    EquipRefineMissLayerObserver* _observer = nullptr;
    // Held by the scene, which outlives this layer.
    EquipRefineData* _data = nullptr;
};
