#pragma once

#include "Battle/Menu/SoundVolumeMeter.h"
#include "Core/Layout/LayoutMembers.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class ControlButton;
class ScrollView;
} // namespace engine

namespace Battle {

// The battle settings panel of the pause menu: in a scrolling list the music and effect volumes
// with their meters, where the units' HP shows, whether the enemies' HP shows, the two effect-mode
// rows, how chosen commands behave between turns and the battle-end notice. Every change is stored
// and flushed at once and takes effect at once.
class SettingLayer : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "SettingLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/SettingLayer.ccbi";
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

    static constexpr const char* kKeyBgmVolume = "bgmVolume";
    static constexpr const char* kKeySeVolume = "seVolume";
    static constexpr const char* kKeyHpDisplayPlayer = "hpDisplayPlayer";
    static constexpr const char* kKeyHpDisplayEnemy = "hpDisplayEnemy";
    static constexpr const char* kKeyEffectModeUnitController = "effectModeUnitController";
    static constexpr const char* kKeyEffectModeBattleStage = "effectModeBattleStage";
    static constexpr const char* kKeyBattleEndNotification = "battleEndNotification";

    // The buttons' tags.
    enum ButtonTag : int {
        TAG_BGM_UP = 1,
        TAG_BGM_DOWN = 2,
        TAG_SE_UP = 3,
        TAG_SE_DOWN = 4,
        TAG_HP_PLAYER_TYPE1 = 5,
        TAG_HP_PLAYER_TYPE2 = 6,
        TAG_HP_ENEMY_ON = 7,
        TAG_HP_ENEMY_OFF = 8,
        TAG_COMMAND_SELECTION_RESET = 13,
        TAG_COMMAND_SELECTION_KEEP = 14,
        TAG_END_NOTICE_ON = 15,
        TAG_END_NOTICE_OFF = 16,
    };

    ENGINE_CREATE_FUNC(SettingLayer)

    // The panel read from its layout file; null (with a log line) without the file.
    static SettingLayer* createFromCcbi();

    SettingLayer() = default;
    ~SettingLayer() override;

    bool init() override;
    // Rebuilds the list, the meters, the wiring and the highlights from the store.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void setupForLoadedCCB();
    void setupButton(engine::ControlButton* button, int tag);
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    void updateButtons();

    // The buttons and nodes bound from the layout file, by member name (null when the file has none).
    engine::Node* getMemberNode(const std::string& memberName) const;
    engine::ControlButton* getButton(const std::string& memberName) const;
    SoundVolumeMeter* getBgmMeter() const { return _bgmMeter.get(); }
    SoundVolumeMeter* getSeMeter() const { return _seMeter.get(); }
    float getBgmVolume() const { return _bgmVolume; }
    float getSeVolume() const { return _seVolume; }

    std::string getDumpClassName() const override { return "Battle::SettingLayer"; }

private:
    void setupScrollList();
    void setupVolumeMeters(engine::Node* soundNode);
    void updateVolumeMeter(SoundVolumeMeter* meter, float volume) const;
    void actionOfSoundButtons(int tag);
    void actionOfHpDisplayButtons(int tag);
    void actionOfEffectModeButtons(int tag);
    void actionOfCommandSelectionButtons(int tag);
    void actionOfEndNotificationButtons(int tag);
    void updateVolumeBGM(float delta);
    void updateVolumeSE(float delta);
    void storeVolumesAndFollowMusic();
    void highlightPair(const char* first, const char* second, bool firstChosen);

    LayoutMembers _members;
    engine::RefPtr<SoundVolumeMeter> _bgmMeter;
    engine::RefPtr<SoundVolumeMeter> _seMeter;
    float _meterBarCount = 5.0f;
    float _bgmVolume = 1.0f;
    float _seVolume = 1.0f;
    int _hpDisplayPlayer = 1;
    bool _hpDisplayEnemy = true;
};

} // namespace Battle
