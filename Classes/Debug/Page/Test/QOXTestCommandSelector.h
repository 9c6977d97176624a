#pragma once

#include "Battle/PartyStatus/CommandButtonObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Node;
}

// Debug page 5: the menu cards' command selector with one to four sample commands, drawn anew on
// every visit; a tapped command shows its target, hit count and description underneath.
class QOXTestCommandSelector : public QOXPageLayer, public CommandButtonObserver {
public:
    static constexpr int kPageId = 5;
    static constexpr int kMaxCommands = 4;
    static constexpr float kSelectorHeight = 70.0f;
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kFontSize = 24.0f;

    ENGINE_CREATE_FUNC(QOXTestCommandSelector)

    QOXTestCommandSelector() = default;
    ~QOXTestCommandSelector() override;

    bool init() override;
    // The sample commands, the screen, then the labels of the first command.
    void onEnter() override;

    // A tap selects the button's command and shows its details; nothing before the selector.
    void tappedButton(CommandButton* button) override;
    virtual QOXUnitCommandSelector* getSelector() const { return _selector.get(); }
    virtual engine::Array* getCommands() const { return _commands.get(); }
    virtual engine::Label* getTargetLabel() const { return _targetLabel.get(); }
    virtual engine::Label* getCountLabel() const { return _countLabel.get(); }
    virtual engine::Label* getDescLabel() const { return _descLabel.get(); }

    // One to four commands of the sample table, the count drawn from the engine's random numbers.
    void initCommands();
    // A new selector over the rectangle, child of the parent, reporting its taps to this page; it
    // replaces the held one. Nothing for a null parent.
    void initSelector(const engine::Rect& rect, engine::Node* parent);
    // The selected command's target, hit count and description; the texts stay when the selected
    // button holds none of the sample commands.
    void updateLabels();
    void tappedBackButton(engine::Ref* sender, engine::Control::EventType event);

    // "単体", "ランダム", "全体", or "自身" for any other target.
    static std::string targetName(int target);

    std::string getDumpClassName() const override { return "QOXTestCommandSelector"; }

private:
    void initScreen();
    engine::Label* addLabel(const std::string& text, const engine::Vec2& position);

    engine::RefPtr<QOXUnitCommandSelector> _selector;
    engine::RefPtr<engine::Array> _commands;
    engine::RefPtr<engine::Label> _targetLabel;
    engine::RefPtr<engine::Label> _countLabel;
    engine::RefPtr<engine::Label> _descLabel;
};
