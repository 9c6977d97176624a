#pragma once

#include "Battle/Loading/BattleDataSettingLayerBase.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/AnimationManagerDelegate.h"

#include <string>
#include <vector>

class CCBBattleLoadingIntroduction;
class KWJSON;

// The battle loading screen that introduces a character the battle-start data names: its layout
// (CCBBattleLoadingIntroduction) shows the character in one of two presentation types, each with
// a "<type>_start" and a "<type>_finish" timeline, which the battle start waits on; a
// "NOW LOADING" line follows the set-up. A demo mode shows one of a few built-in characters.
class BattleLoadingIntroductionLayer : public BattleDataSettingLayerBase, public engine::AnimationManagerDelegate {
public:
    // One introduced character, as "loading_character" gives it; a missing key keeps its default.
    struct UnitInfo {
        int cardId = 30011;
        int rarity = 1;
        int attribute = 3;
        std::string type = "type1";
        std::string name = "Orc";
        std::string skillName = "None";
        std::string skillText = "None";
        std::string command1 = "FIGHT";
        std::string command2 = "None";
        std::string command3 = "None";
        std::string command4 = "None";
        std::string message = "Imma Orc\xEF\xBC\x81";
    };

    // The built-in characters of the demo mode.
    static constexpr int kDemoEntryCount = 11;

    ENGINE_CREATE_FUNC(BattleLoadingIntroductionLayer)

    BattleLoadingIntroductionLayer();
    ~BattleLoadingIntroductionLayer() override;

    // Introduces the document's "loading_character" on a layer of that size at (0, 0). False
    // without a document or when "loading_character" is not an object.
    bool setupWithJSON(KWJSON* json, const engine::Size& size);
    // The same with one of the demo characters.
    void setupForDemo(const engine::Size& size);
    // Reads the layout and hears its timelines; nothing when it cannot be read.
    void initSubLayers();
    // Shows the first character of the units info on the layout.
    void setupIntroductionLayer();

    // The type's "_start" / "_finish" timeline. A layout, manager or timeline that is missing
    // cannot end, so the animation counts as finished at once (with a log line) and the battle
    // start does not wait behind the loading screen for ever.
    void playStartAction() override;
    void playFinishAction() override;
    // The start or finish flag; false for any other id. Off the stage no timeline runs, so a
    // screen that is not shown never holds the battle start.
    bool isFinishedAction(int actionId) override;
    // The loading line, with one more dot each update.
    void updateLayer(float seconds) override;
    void onExit() override;

    void completedAnimationSequenceNamed(const char* name) override;

    virtual CCBBattleLoadingIntroduction* getCCBIntroduction() const;
    virtual const std::string& getIntroductionType() const { return _introductionType; }
    virtual bool getStartAnimationCompletedFlag() const { return _startAnimationCompleted; }
    virtual void setStartAnimationCompletedFlag(bool completed) { _startAnimationCompleted = completed; }
    virtual bool getFinishAnimationCompletedFlag() const { return _finishAnimationCompleted; }
    virtual void setFinishAnimationCompletedFlag(bool completed) { _finishAnimationCompleted = completed; }
    virtual const std::vector<UnitInfo>& getUnitsInfo() const { return _unitsInfo; }
    virtual void setUnitsInfo(const std::vector<UnitInfo>& unitsInfo) { _unitsInfo = unitsInfo; }
    virtual int getElapsedFrameCount() const { return _elapsedFrameCount; }
    virtual void setElapsedFrameCount(int count) { _elapsedFrameCount = count; }

    static UnitInfo createUnitInfoWithJSON(KWJSON* json);
    // One of the built-in characters, picked with the platform's lrand48.
    static UnitInfo createUnitInfoDemo();

    std::string getDumpClassName() const override { return "BattleLoadingIntroductionLayer"; }

private:
    // The built-in character of that entry, 0 to kDemoEntryCount - 1.
    static UnitInfo demoEntry(int entry);
    void setupWithUnitInfo(const UnitInfo& info, const engine::Size& size);
    // Runs the type's timeline with that suffix; false (logged) when it cannot run.
    bool playTypeTimeline(const char* suffix);

    engine::RefPtr<CCBBattleLoadingIntroduction> _introduction;
    std::string _introductionType;
    bool _startAnimationCompleted = false;
    bool _finishAnimationCompleted = false;
    std::vector<UnitInfo> _unitsInfo;
    int _elapsedFrameCount = 0;
};
