#pragma once

#include "Battle/Step/BStepID.h"

#include "engine/base/Ref.h"

#include <array>
#include <memory>
#include <string>

class ATManager;
class BattleActionDirector;
class BattleDataManager;
class BattleEndMonitor;
class BattleLayerManager;
class BattleLogics;
class BattleProgressController;
class BattleStepProgressors;
class PostData;

namespace Battle {

// The battle singleton through which every part of a battle reaches the others. It owns the
// managers (data, layers, AT progress, rules, action director, end monitor), the two step
// progressors (the main one for the ordinary steps, the interrupt one for the pause and end steps,
// so that a pause keeps the interrupted step), the reserved step change, the play mode and speed,
// the auto-battle mode and the battle-wide flags. The battle layer ticks it once a frame; it turns
// the outcome of a battle into the result fields the web layer posts. It draws nothing.
class System : public engine::Ref {
public:
    enum PlayMode : int {
        PLAY_MODE_INVALID = 0,
        PLAY_MODE_NORMAL = 1,
        PLAY_MODE_FAST = 2,
        PLAY_MODE_MEGA_FAST = 3,
        PLAY_MODE_SLOW = 4,
        PLAY_MODE_STOP = 5,
        PLAY_MODE_COUNT = 6,
    };

    enum AutoBattleMode : int {
        AUTO_BATTLE_MODE_OFF = 0,
        AUTO_BATTLE_MODE_ON = 1,
    };

    // The `result` of makePostData.
    static constexpr int kResultClear = 1;
    static constexpr int kResultDraw = 2;
    static constexpr int kResultGameOver = 9;
    // The result fields makePostData writes as the Base64 of their text; the others go as they are.
    static constexpr std::array<const char*, 8> kEncodedResultFields = {
        "damage", "rest_hp", "my_hp_rest", "vs_hp_rest", "my_damage", "vs_damage", "my_alives", "vs_alives"};

    // Made and initialised on first use; lives until Destroy().
    static System* sharedSystem();
    // Leaves debug mode and the in-battle state, destroys the shared prepared random list,
    // releases the managers and progressors, deletes the singleton and forgets it.
    static void Destroy();

    System() = default;
    ~System() override;

    // Creates the data manager, the AT manager, the layer manager, the logics, the action director
    // and the end monitor (each left null when it cannot be made), then the main and the interrupt
    // progressor, both at an initialised INIT step; the main one becomes current. Always true.
    virtual bool init();
    virtual BattleDataManager* getDataManager() { return _dataManager; }
    virtual BattleLayerManager* getLayerManager() { return _layerManager; }
    virtual ATManager* getATManager() { return _atManager; }
    virtual BattleLogics* getLogics() { return _logics; }
    virtual BattleActionDirector* getActionDirector() { return _actionDirector; }
    virtual BattleEndMonitor* getEndMonitor() { return _endMonitor; }
    virtual bool getInBattleFlag() const { return _inBattle; }
    virtual void setInBattleFlag(bool inBattle) { _inBattle = inBattle; }
    virtual bool getForceBattleEndFlag() const { return _forceBattleEnd; }
    virtual void setForceBattleEndFlag(bool forceEnd) { _forceBattleEnd = forceEnd; }
    // True while a debug battle runs: edited resource files are then read again on every use.
    virtual bool getDebugMode() const { return _debugMode; }
    virtual void setDebugMode(bool debugMode) { _debugMode = debugMode; }

    // Fresh managers and progressors for the next battle.
    void initSystem();
    // New normal data manager, layer manager and logics; each progressor gets a new normal step
    // creator and the main one becomes current.
    void changeManagerToNormal();
    // The same with the tutorial's data manager, layer manager, logics and step creator.
    void changeManagerToTuto();

    // ---- steps --------------------------------------------------------------------------------
    // Reserves a change to that step, applied at the start of the next frame; a later call in the
    // same frame replaces it. 0 is no reservation.
    void changeStep(int stepId) { _reservedStep = stepId; }
    void changeStep(BStepID stepId) { changeStep(static_cast<int>(stepId)); }
    int getReservedStep() const { return _reservedStep; }
    // The main progressor becomes current again; its step goes on where it was.
    void changeToReservedStep();
    // The current progressor's step; INVALID without one.
    BStepID getStep() const;
    // A step is reserved and differs from the current one.
    bool isSettingChangeStep() const;
    // False for INVALID, INIT, BATTLE_END and BATTLE_END_BY_TURN.
    static bool canPauseStep(int stepId);
    bool canPauseCurrentStep() const { return canPauseStep(static_cast<int>(getStep())); }
    // True for the ids that run on the interrupt progressor (the pause and end steps).
    static bool isPauseStep(int stepId);
    bool isPause() const { return isPauseStep(static_cast<int>(getStep())); }
    // Applies the reserved step on the progressor its id belongs to and clears the reservation.
    void updatePhase();
    // The frame: reserved step, requested play mode, end monitor, current step, queued sounds.
    void updateSystem(float dt);
    BattleStepProgressors* getMainProgressor() const { return _mainProgressor; }
    BattleStepProgressors* getInterruptProgressor() const { return _interruptProgressor; }
    BattleStepProgressors* getCurrentProgressor() const { return _currentProgressor; }

    // ---- play mode and speed ------------------------------------------------------------------
    static std::string getPlayModeString(int mode);
    void changePlayMode(PlayMode mode) { _requestedPlayMode = mode; }
    void updatePlayMode();
    PlayMode getPlayMode() const { return _playMode; }
    PlayMode getRequestedPlayMode() const { return _requestedPlayMode; }
    // The engine time scale of a mode, tripled under the debug setting "def_high_speed".
    static float getPlaySpeed(int mode);
    PlayMode playOnNormal();
    // Mega fast when fast is in force.
    PlayMode playOnFast();
    // Normal when mega fast is in force.
    PlayMode playOnMegaFast();
    // Normal when slow is in force.
    PlayMode playOnSlow();
    // "battlePlayMode", default fast.
    static int getSavedPlayMode();
    // Applies the saved mode when it differs from the one in force (a saved slow plays normal).
    void setupBattleSpeed();
    // Refused (false) while a step change is pending; else stops play and reserves BATTLE_PAUSE.
    bool pause();
    // The tutorial's pause: no pending-step check, the time scale untouched.
    void tutoPause();
    // The saved speed and auto-battle mode again, then BATTLE_PAUSE_CANCEL is reserved.
    void play();

    // ---- auto battle --------------------------------------------------------------------------
    // Mode on, stored; a true flag first keeps each panel's command choice. Both sides forget
    // their targets. True.
    bool enableAutoBattle(bool saveSelection);
    // Mode off, stored; the panels get their kept command choice back.
    void disableAutoBattle();
    AutoBattleMode getAutoBattleMode() const { return _autoBattleMode; }
    // "autoBattleMode", default off.
    static int getSavedAutoBattleMode();
    void setupAutoBattle();

    // ---- flags and queries --------------------------------------------------------------------
    void setNeedToSave(bool needToSave) { _needToSave = needToSave; }
    bool shouldSave() const { return _needToSave; }
    bool isTutorial() const { return _tutorial; }
    // The stage's head UI is 5.
    bool isTutorialHideUpperUI() const;
    bool isPVP() const;
    // Both sides still stand until the battle rules judge otherwise.
    bool isBattleEnd() const;
    static bool isSimpleEffectOfUnitStatus();
    static bool isSimpleEffectOfBattleStage();
    void setChangePhaseDelay(float seconds) { _changePhaseDelay = seconds; }
    float getChangePhaseDelay() const { return _changePhaseDelay; }
    // Counts the delay down by dt; true while some is left, else the delay becomes 0.
    bool waitChangePhaseDelay(float dt);
    // Called when the battle data has been set up; nothing to record here.
    void recStart() {}

    // ---- sound --------------------------------------------------------------------------------
    void soundEffectPlayWithDelayAndMappingNo(float delay, int number, float duration, float pitch, float pan,
                                              float gain);
    void soundEffectPlayWithDelayAndMappingNo(float delay, int number, float duration);
    void soundEffectPlayWithDelayAndMappingNo(float delay, int number);
    void soundEffectPlayWithDelayAndFilepath(float delay, const std::string& path);
    // Falls back to mapping number 31's music when the mapped file does not exist.
    void soundBgmPlayWithDelayAndMappingNo(float delay, int number);
    void soundBgmPlayWithDelayAndFilepath(float delay, const std::string& path);
    void stopEffectSound();
    void stopBgmSound();
    void stopSound();
    void soundEffectStopLoop();
    void soundEffectClearList();
    // Footsteps (mapping 1220) every 0.2 × play speed seconds for `duration` seconds.
    void soundEffectPlayOfStep(float duration);

    // ---- result and hand-over -----------------------------------------------------------------
    // Writes the battle's result fields to "post.plist". When the file cannot be written the
    // fields are kept and written again by the next makePostData, flushPendingPostData or gotoWeb;
    // false (and a log line) until then.
    bool makePostData(int result);
    bool debugMakePostData(int result) { return makePostData(result); }
    void debugPrintPostData() {}
    // Writes result fields that an earlier write could not; true when none are left.
    bool flushPendingPostData();
    bool hasPendingPostData() const { return _pendingPostData != nullptr; }
    // Busy indicator, web resource caches, then the web scene replaces the battle.
    void gotoWeb();
    // The caches and motion resources go with the battle.
    void cleanup();

    // ---- debug tools ----------------------------------------------------------------------------
#if DH_DEBUG_TOOLS
    // Debug mode on, with a fresh debug data manager (the test battles' data).
    void changeManagerToDebug();
#endif

private:
    void releaseMembers();
    void createProgressors();
    // A new step creator of that class for each progressor; the main one becomes current.
    template <typename Creator> void installStepCreators();
    BattleStepProgressors* progressorFor(int stepId) const;
    PlayMode applyPlayMode(PlayMode mode);
    // The stage's speed and auto-battle buttons; none without a stage layer.
    BattleProgressController* progressController() const;
    void queueEffect(float delay, const std::string& path, float duration, float pitch, float pan, float gain);

    BattleDataManager* _dataManager = nullptr;
    BattleLayerManager* _layerManager = nullptr;
    ATManager* _atManager = nullptr;
    BattleLogics* _logics = nullptr;
    BattleActionDirector* _actionDirector = nullptr;
    BattleEndMonitor* _endMonitor = nullptr;
    int _reservedStep = 0;
    PlayMode _playMode = PLAY_MODE_INVALID;
    PlayMode _requestedPlayMode = PLAY_MODE_INVALID;
    AutoBattleMode _autoBattleMode = AUTO_BATTLE_MODE_OFF;
    float _changePhaseDelay = 0.0f;
    bool _tutorial = false;
    bool _needToSave = false;
    bool _inBattle = false;
    bool _forceBattleEnd = false;
    bool _debugMode = false;
    // Not counted: it is one of the two below.
    BattleStepProgressors* _currentProgressor = nullptr;
    BattleStepProgressors* _mainProgressor = nullptr;
    BattleStepProgressors* _interruptProgressor = nullptr;
    // Result fields whose write failed; written again before the battle hands over.
    std::unique_ptr<PostData> _pendingPostData;
};

} // namespace Battle
