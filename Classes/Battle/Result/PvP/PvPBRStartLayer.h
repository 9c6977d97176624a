#pragma once

#include "Battle/Result/Base/BRStartLayer.h"
#include "Battle/Result/PvP/PvPBRWinMarkNodeDelegate.h"
#include "Core/Widget/KWLabelRollNumberDelegate.h"

#include <array>
#include <string>

class KWLabelRollNumber;
class PvPBRWinMarkNode;

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The first page of a PvP result: both sides row by row (remaining HP, damage dealt, units still
// alive) with rolling numbers, a win mark on the better side of each row, then the win or lose
// timeline. Rows roll one after another; a row goes on when its mark's "start" has ended, or at
// once when both sides are equal. The button skips the rolling, and in the wait after the outcome
// ends the page. It keeps none of the quest start page's gauge.
class PvPBRStartLayer : public BRStartLayer, public KWLabelRollNumberDelegate, public PvPBRWinMarkNodeDelegate {
public:
    static constexpr const char* kLoaderName = "PvPBRStartLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/PvPBRStartLayer.ccbi";
    static constexpr const char* kTaskEndWin = "taskEndWin";
    static constexpr const char* kTaskEndLose = "taskEndLose";
    static constexpr int kRollSoundMappingNo = 1014;
    static constexpr int kUnitNodeCount = 10;
    static constexpr int kPartySize = 5;
    static constexpr int kIconTag = 0;
    static constexpr int kDeadMarkTag = 1;

    enum Row : int { ROW_HP = 0, ROW_DAMAGE = 1, ROW_ALIVE = 2, ROW_COUNT = 3 };

    ENGINE_CREATE_FUNC(PvPBRStartLayer)

    ~PvPBRStartLayer() override;

    // The page read from its layout, with the rolling labels' loader; null (with a log line) when
    // the file cannot be read.
    static PvPBRStartLayer* createFromCcbi();

    // KWLayer's init, then the task component with "taskEndWin" and "taskEndLose", disabled.
    bool init() override;

    // "onPressButtonToNext".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The engine's entry, then both sides' names, records, numbers to roll, party icons and the
    // header picture.
    void onEnter() override;
    void onExit() override;

    // A rolling label has arrived: once both of its row have, the row gets its mark.
    void onRollFinish(KWLabelRollNumber* label) override;
    // A row's mark has played its "start": the next row rolls, or the outcome shows.
    void onAnimationFinish(PvPBRWinMarkNode* mark) override;

    // By the running timeline: while rolling ("loop") every row ends at once with its mark and the
    // outcome shows; in "wait_win" or "wait_lose" the page ends; otherwise nothing.
    void onPressButtonToNext(engine::Ref* sender, engine::Control::EventType event);

    // "win" when the player won, else "lose".
    void viewWinLose();

    KWLabelRollNumber* getPlayerLabel(Row row) const { return _player[row]; }
    KWLabelRollNumber* getOpponentLabel(Row row) const { return _opponent[row]; }
    // Null until the row has compared its sides; made also when the sides are equal, then shown
    // nowhere.
    PvPBRWinMarkNode* getWinMark(Row row) const { return _marks[row]; }
    engine::Node* getUnitNode(int i) const { return i >= 0 && i < kUnitNodeCount ? _unitNodes[i] : nullptr; }
    engine::Label* getNameLabel(bool player) const { return player ? _pName : _eName; }
    engine::Label* getWinLoseLabel(bool player) const { return player ? _pWinLose : _eWinLose; }
    engine::Sprite* getHeaderSprite() const { return _headerSprite; }
    engine::Sprite* getFooterSprite() const { return _footerSprite; }

protected:
    // Its own "start" rolls the HP row; its own "win" or "lose" adds the footer and arms the end.
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    // The row the label belongs to; ROW_COUNT for none.
    Row rowOf(const KWLabelRollNumber* label) const;
    bool isRowFinished(Row row) const;
    // Both labels of the row roll, with the looping roll sound.
    void rollRow(Row row);
    // The mark goes beside the better side's label; equal values show no mark.
    void placeMark(Row row, PvPBRWinMarkNode* mark);
    // After `row`: the next row rolls, or after the last one the outcome shows.
    void goOnAfter(Row row);
    void setupParty();

    engine::Label* _pName = nullptr;
    engine::Label* _eName = nullptr;
    engine::Label* _pWinLose = nullptr;
    engine::Label* _eWinLose = nullptr;
    std::array<KWLabelRollNumber*, ROW_COUNT> _player{};
    std::array<KWLabelRollNumber*, ROW_COUNT> _opponent{};
    std::array<engine::Sprite*, ROW_COUNT> _captions{};
    engine::Sprite* _headerSprite = nullptr;
    engine::Sprite* _footerSprite = nullptr;
    std::array<engine::Node*, kUnitNodeCount> _unitNodes{};
    std::array<PvPBRWinMarkNode*, ROW_COUNT> _marks{};
};
