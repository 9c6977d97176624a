#pragma once

#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/CommandButtonResource.h"
#include "Battle/Stage/DragItem.h"
#include "Core/Touch/NodeTouchListener.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class BattleCharacter;
class CommandButtonObserver;

// One command button: a frame telling whether the command can be used, its type and target
// badges, a selected frame, its name, and the effects of selection and of a banned command. The
// button keeps its own copy of the command it shows. It listens to touches itself, unless the
// battle's drag controller has taken it over; a tap goes to its observer. Menu pages use it outside
// any battle, so a picture missing from the sprite-frame cache leaves a sprite as it was.
class CommandButton : public engine::Layer, public DragItem {
public:
    enum Mode : int {
        MODE_BLANK = 0,
        MODE_DISABLE = 1,
        MODE_ENABLE = 2,
        MODE_SEAL = 3,
    };

    // Tags of the effects, children of the button.
    static constexpr int kTagSelectingEffect = 1006;
    static constexpr int kTagEffectOther = 1007;
    static constexpr int kTagBanningEffect = 1008;
    // The folder whose sprite frames the button's pictures are.
    static constexpr const char* kImageFolder = "images/battle";
    static constexpr const char* kBlankName = "None";
    static constexpr const char* kFontFile = "fonts/gsan-serif2.fnt";

    ENGINE_CREATE_FUNC(CommandButton)
    // A button whose parts are drawn by `parent` (shifted by `adjust`) instead of by the button.
    static CommandButton* createWithChildsParent(engine::Node* parent, const engine::Vec2& adjust);

    ~CommandButton() override;

    // The resource and the parts (frame, selected frame, badges, name).
    bool init() override;

    virtual void playSelectingEffect();

    // ---- drag item ----------------------------------------------------------------------------
    void dragItemInit() override;
    void reregisterTouchEvent() override;
    // Under the drag controller a touch, or a finger sliding onto the button, taps it.
    void tappedBegan(engine::Touch* touch, engine::Event* event) override;
    void tappedEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) override {}
    void dragInside(engine::Touch* touch, engine::Event* event) override;
    void dragOutside(engine::Touch* /*touch*/, engine::Event* /*event*/) override {}
    // The button's area, 18 points further down and 22 further up.
    engine::Rect getTouchRect() override;
    engine::Vec2 getGlobalPosition() override;

    virtual Mode getMode() const { return _mode; }
    virtual engine::Sprite* getModeSprite() const { return _modeSprite.get(); }
    virtual engine::Sprite* getTypeSprite() const { return _typeSprite.get(); }
    virtual engine::Sprite* getTargetSprite() const { return _targetSprite.get(); }
    virtual engine::Label* getNameLabel() const { return _nameLabel.get(); }
    virtual engine::Sprite* getSelectSprite() const { return _selectSprite.get(); }
    // The button's own copy of the command; none before a command was set up.
    virtual CharacterCommand* getCommand() const { return _command.get(); }
    virtual bool getBanFlag() const { return _banFlag; }
    virtual CommandButtonObserver* getObserver() const { return _observer; }
    virtual void setObserver(CommandButtonObserver* observer) { _observer = observer; }
    virtual engine::Node* getChildsParent() const { return _childsParent; }
    virtual engine::Vec2 getChildsAdjust() const { return _childsAdjust; }

    // Without a childs parent the engine's add; with one the node goes to it, moved by the adjust.
    using engine::Layer::addChild;
    void addChild(engine::Node* child) override;
    // The button's own touch listener while it is on the running scene.
    void onEnter() override;
    void onExit() override;
    // Called by the owner after a mode change: a banned button shows its chain; otherwise the
    // selected frame follows the selected flag, and losing the selection removes the effects.
    void update(float dt) override;
    // Claims a touch inside the touch rectangle.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // A banned button shakes its chain; a selectable one tells its observer.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Shows the command (a copy of it); nothing for null. The blank command makes a blank button.
    void setupWithCommand(CharacterCommand* command);
    void setupForBlank();
    // Refreshes the frame, the selected frame and the name when the mode changes.
    void setMode(Mode mode);
    // MODE_SEAL for the skills (index 1 and above) of a silenced character; `mode` otherwise.
    static Mode getModeWithCharacterAbnormalStatus(BattleCharacter* character, int index, Mode mode);
    // A banned button cannot be selected: it is unselected instead.
    void selected();
    void unselected();
    bool isSelectable() const { return _mode != MODE_BLANK && _mode != MODE_SEAL; }
    bool isUsable() const { return isSelectable() && _mode != MODE_DISABLE; }
    bool isSelected() const { return _selected; }
    bool isBanned() const { return _banFlag; }
    // Ignored on a blank button; banning also unselects.
    void setBanned(bool banned);
    // The copied command's id; the blank id without a command.
    int getCommandID() const;
    void removeAllEffect();
    void playBanningEffect();
    void playTapEffectOfBanned();

    const CommandButtonResource* getResource() const { return _resource.get(); }

    std::string getDumpClassName() const override { return "CommandButton"; }

protected:
    // An empty sprite showing the picture's frame, centred on its own middle.
    engine::Sprite* createSprite(const std::string& file);
    // The sprite takes the frame of the picture under the image folder, when both exist.
    static void setTextureOfSprite(engine::Sprite* sprite, const std::string& file);
    // The selected frame's picture for the mode.
    std::string getSelectedFileOfMode() const;

private:
    void initSubLayers();
    void setupModeSprite();
    void setupSelectedSprite();
    void setupNameLabel();
    void addPart(engine::Node* part, int zOrder);
    void registerTouchEvent();
    void removeTouchEvent();

    bool _selected = false;
    engine::RefPtr<CommandButtonResource> _resource;
    Mode _mode = MODE_BLANK;
    engine::RefPtr<engine::Sprite> _modeSprite;
    engine::RefPtr<engine::Sprite> _selectSprite;
    engine::RefPtr<engine::Sprite> _typeSprite;
    engine::RefPtr<engine::Sprite> _targetSprite;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<CharacterCommand> _command;
    bool _banFlag = false;
    CommandButtonObserver* _observer = nullptr;
    engine::Node* _childsParent = nullptr;
    engine::Vec2 _childsAdjust;
    NodeTouchListener _touchListener;
};
