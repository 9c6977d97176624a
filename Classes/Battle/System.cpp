/*
 * Holds the running battle together: it owns the managers and two step progressors, drives them
 * once a frame, and handles play speed, auto battle, sound requests and the battle result. A step
 * reserved in _reservedStep is started by updatePhase() on the main or the interrupt progressor,
 * and _currentProgressor tells which of them updateSystem() runs. An interrupting step leaves the
 * main progressor's step untouched, so the battle can resume from it. The chosen speed and auto
 * mode are kept in the user settings and applied again after a pause. The result goes from
 * makePostData() into _pendingPostData and stays there until it has been written.
 */
#include "Battle/System.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Action/BattleActionDirector.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleSystemDataAccess.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepCreator.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/Tutorial/BattleTutoDataManager.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Battle/Tutorial/BattleTutoLogics.h"
#include "Battle/Tutorial/BattleTutoStepCreator.h"
#include "Connection/PostData.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Platform/Loading.h"
#include "Core/Save/DebugSwitch.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Timer/StopWatch.h"
#if DH_DEBUG_TOOLS
#include "Debug/BattleExt/BattleDebugDataManager.h"
#endif
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <array>
#include <cstdio>
#include <iterator>

namespace Battle {

namespace {

constexpr const char* kTag = "BattleSystem";

constexpr const char* kKeyTutorial = "tutoBattleFLg";
constexpr const char* kKeyPlayMode = "battlePlayMode";
constexpr const char* kKeyAutoBattle = "autoBattleMode";
constexpr const char* kKeyHighSpeed = "def_high_speed";
constexpr const char* kKeySimpleUnitStatus = "effectModeUnitController";
constexpr const char* kKeySimpleBattleStage = "effectModeBattleStage";
constexpr const char* kKeyContinueCount = "battleContinueCount";

// Engine time scale of modes 1 to 5.
constexpr std::array<float, 5> kPlaySpeeds = {1.2f, 1.8f, 3.6f, 0.6f, 0.0f};
// Multiplies the speed of any mode while the high speed switch is on; a stopped battle stays at 0.
constexpr float kHighSpeedFactor = 3.0f;
constexpr int kHeadUIHidden = 5;

constexpr int kSoundFootstep = 1220;
constexpr float kFootstepInterval = 0.2f;
constexpr int kSoundBgmFallback = 31;

System* sharedInstance = nullptr;

// The object made, initialised and retained, or null when it cannot be made.
template <typename T> T* createRetained()
{
    T* made = T::create();
    if (made) {
        made->retain();
    }
    return made;
}

// Takes the pointer by reference and clears it, so a second call does nothing. The destructor
// depends on this when Destroy() has already released the members.
template <typename T> void releaseHeld(T*& held)
{
    if (held) {
        held->release();
        held = nullptr;
    }
}

// The replacement is made before the old object is released. If it cannot be made, the old one is
// released all the same and the member becomes null. Made is the class to create and T the type of
// the member, which lets a tutorial or debug class stand in a normal slot.
template <typename T, typename Made = T> void replaceHeld(T*& held)
{
    T* made = createRetained<Made>();
    releaseHeld(held);
    held = made;
}

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// Flushes at once, so the choice does not wait in memory for some later write.
void storeInteger(const char* key, int value)
{
    settings()->setIntegerForKey(key, value);
    settings()->flush();
}

void setTimeScale(float scale)
{
    if (engine::Director* director = engine::Director::getInstance(); director && director->getScheduler()) {
        director->getScheduler()->setTimeScale(scale);
    }
}

BattleStageData* stageOf(BattleDataManager* data)
{
    return data ? data->getStageData() : nullptr;
}

} // namespace

// Makes the instance on first use and returns null if init() fails, in which case the next call
// tries again. sharedInstance is set only after init() has returned, so a call to sharedSystem()
// from inside init() would start building another System.
System* System::sharedSystem()
{
    if (sharedInstance) {
        return sharedInstance;
    }
    auto* system = new System();
    if (!system->init()) {
        system->release();
        return nullptr;
    }
    sharedInstance = system;
    return sharedInstance;
}

void System::Destroy()
{
    if (!sharedInstance) {
        return;
    }
    sharedInstance->setDebugMode(false);
    sharedInstance->setInBattleFlag(false);
    PreparedRandom::destroy();
    // Result fields that could still not be written get one more try: after this they are gone.
    if (sharedInstance->hasPendingPostData() && !sharedInstance->flushPendingPostData()) {
        engine::Log::error(kTag, "a battle result could not be written to post.plist and is lost");
    }
    // Done explicitly because release() may not delete the object yet: updateSystem() holds a
    // reference when the battle ends in the middle of a frame. The managers go now, and the object
    // itself at the end of that frame.
    sharedInstance->releaseMembers();
    sharedInstance->release();
    sharedInstance = nullptr;
}

System::~System()
{
    releaseMembers();
}

void System::releaseMembers()
{
    releaseHeld(_endMonitor);
    releaseHeld(_actionDirector);
    releaseHeld(_logics);
    releaseHeld(_dataManager);
    releaseHeld(_atManager);
    releaseHeld(_layerManager);
    // A borrowed pointer to one of the two progressors, without a reference of its own. It is
    // cleared before they are released so that it cannot dangle.
    _currentProgressor = nullptr;
    releaseHeld(_mainProgressor);
    releaseHeld(_interruptProgressor);
}

// A manager that cannot be made stays null and init() still returns true, which is why the other
// methods test each manager before using it. The progressors come last because making them already
// initialises their INIT steps.
bool System::init()
{
    _dataManager = createRetained<BattleDataManager>();
    _atManager = createRetained<ATManager>();
    _layerManager = createRetained<BattleLayerManager>();
    _logics = createRetained<BattleLogics>();
    _actionDirector = createRetained<BattleActionDirector>();
    _endMonitor = createRetained<BattleEndMonitor>();
    createProgressors();
    setInBattleFlag(false);
    setForceBattleEndFlag(false);
    setDebugMode(false);
    _tutorial = settings()->getBoolForKey(kKeyTutorial, false);
    return true;
}

// Both progressors start with an INIT step of their own, but only the main one is updated until an
// interrupting step is reserved.
void System::createProgressors()
{
    _mainProgressor = createRetained<BattleStepProgressors>();
    _interruptProgressor = createRetained<BattleStepProgressors>();
    _currentProgressor = _mainProgressor;
}

// Rebuilds the managers and progressors inside the same System, so the pointer from sharedSystem()
// stays good. Manager pointers fetched earlier must be fetched again.
void System::initSystem()
{
    releaseMembers();
    init();
}

// Each progressor gets a creator of its own. Only steps made from now on come from it; a step
// already current keeps the class it was made with. The main progressor becomes current again,
// whichever was running before.
template <typename Creator> void System::installStepCreators()
{
    for (BattleStepProgressors* progressor : {_mainProgressor, _interruptProgressor}) {
        if (progressor) {
            progressor->setStepCreator(Creator::create());
        }
    }
    _currentProgressor = _mainProgressor;
}

// Replaces only the data manager, the layer manager and the logics, and drops what the old ones
// held. The AT manager, the action director and the end monitor carry on as they are.
void System::changeManagerToNormal()
{
    replaceHeld(_dataManager);
    replaceHeld(_layerManager);
    replaceHeld(_logics);
    installStepCreators<BattleStepCreator>();
}

// Swaps the same three managers and both creators as changeManagerToNormal(). It does not touch
// _tutorial, which init() reads from the settings.
void System::changeManagerToTuto()
{
    replaceHeld<BattleDataManager, BattleTutoDataManager>(_dataManager);
    replaceHeld<BattleLayerManager, BattleTutoLayerManager>(_layerManager);
    replaceHeld<BattleLogics, BattleTutoLogics>(_logics);
    installStepCreators<BattleTutoStepCreator>();
}

#if DH_DEBUG_TOOLS
void System::changeManagerToDebug()
{
    setDebugMode(true);
    replaceHeld<BattleDataManager, BattleDebugDataManager>(_dataManager);
}
#endif

// ---- steps ------------------------------------------------------------------------------------

void System::changeToReservedStep()
{
    // Returns to the main progressor without calling toStep(), so its step goes on with the state
    // it had when it was interrupted. With BATTLE_IN_ACTION interrupted by BATTLE_PAUSE, getStep()
    // reports BATTLE_IN_ACTION again after this.
    _currentProgressor = _mainProgressor;
}

// Reports the step of the progressor in charge: during a pause that is the interrupting step, not
// the one waiting on the main progressor.
BStepID System::getStep() const
{
    return _currentProgressor ? _currentProgressor->getCurrentStepID() : BStepID::INVALID;
}

// 0 means that nothing is reserved. A reservation for the step already running does not count as a
// change.
bool System::isSettingChangeStep() const
{
    return _reservedStep != 0 && _reservedStep != static_cast<int>(getStep());
}

// Refuses the ids listed here and accepts everything else, including numbers outside the step
// table.
bool System::canPauseStep(int stepId)
{
    switch (static_cast<BStepID>(stepId)) {
    case BStepID::INVALID:
    case BStepID::INIT:
    case BStepID::BATTLE_END:
    case BStepID::BATTLE_END_BY_TURN:
        return false;
    default:
        return true;
    }
}

// Lists the steps that run on the interrupt progressor. A new step that is not listed runs on the
// main progressor and terminates the step there, so one that must leave the battle resumable
// belongs in this list. BATTLE_END and BATTLE_END_BY_TURN are not in it and do replace the main
// step.
bool System::isPauseStep(int stepId)
{
    switch (static_cast<BStepID>(stepId)) {
    case BStepID::BATTLE_END_BY_WAIT:
    case BStepID::BATTLE_END_BY_TIME:
    case BStepID::BATTLE_FORCE_END:
    case BStepID::CLEAR:
    case BStepID::CLEAR_TIME:
    case BStepID::CLEAR_DIRECTION:
    case BStepID::CONTINUE:
    case BStepID::GAME_OVER:
    case BStepID::DRAW:
    case BStepID::END:
    case BStepID::BACK_TO_TOP:
    case BStepID::GO_TO_WEB:
    case BStepID::BATTLE_PAUSE:
    case BStepID::BATTLE_PAUSE_CANCEL:
        return true;
    default:
        return false;
    }
}

BattleStepProgressors* System::progressorFor(int stepId) const
{
    return isPauseStep(stepId) ? _interruptProgressor : _mainProgressor;
}

void System::updatePhase()
{
    if (!isSettingChangeStep()) {
        return;
    }
    const int stepId = _reservedStep;
    // Cleared before toStep(), because terminate() of the old step and initialize() of the new one
    // run inside it. Clearing afterwards would wipe out a reservation made by either of them.
    _reservedStep = 0;
    BattleStepProgressors* progressor = progressorFor(stepId);
    if (!progressor) {
        return;
    }
    _currentProgressor = progressor;
    // Terminates only the step this progressor held itself. Successors that the step names later
    // stay on the same progressor, as its update() does not come back through progressorFor().
    progressor->toStep(static_cast<BStepID>(stepId));
}

void System::updateSystem(float dt)
{
    // Each may end the battle (a scene change); keep this object for the rest of the frame.
    retain();
    // Comes first, so a reserved step gets its first update in the same frame. A step reserved
    // later in the frame waits for the next call.
    updatePhase();
    updatePlayMode();
    if (_endMonitor) {
        _endMonitor->update(dt);
    }
    if (_currentProgressor) {
        // The step may switch _currentProgressor or end the battle while it runs. The local
        // pointer and its reference keep this progressor alive and make sure the release goes to
        // the same object.
        BattleStepProgressors* progressor = _currentProgressor;
        progressor->retain();
        progressor->update(dt);
        progressor->release();
    }
    AudioManager::sharedManager()->update(dt);
    // Must stay the last statement: it may delete this object when Destroy() was called during the
    // frame.
    release();
}

// ---- play mode and speed ----------------------------------------------------------------------

std::string System::getPlayModeString(int mode)
{
    switch (mode) {
    case PLAY_MODE_INVALID:
        return "PLAY_MODE_INVALID";
    case PLAY_MODE_NORMAL:
        return "PLAY_MODE_NORMAL";
    case PLAY_MODE_FAST:
        return "PLAY_MODE_FAST";
    case PLAY_MODE_SLOW:
        return "PLAY_MODE_SLOW";
    case PLAY_MODE_STOP:
        return "PLAY_MODE_STOP";
    case PLAY_MODE_COUNT:
        return "PLAY_MODE_COUNT";
    default:
        return "unknown";
    }
}

// _playMode catches up with the requested mode here, after the step change and before the end
// monitor and the step are updated.
void System::updatePlayMode()
{
    if (_requestedPlayMode != _playMode) {
        _playMode = _requestedPlayMode;
    }
}

// Modes start at 1 and the table at 0, hence the `mode - 1`: mode 2 reads 1.8, or 5.4 with the
// high speed switch on. A mode outside the range gives 0, the same as a stop.
float System::getPlaySpeed(int mode)
{
    float speed = 0.0f;
    if (mode >= PLAY_MODE_NORMAL && mode <= PLAY_MODE_STOP) {
        speed = kPlaySpeeds[static_cast<std::size_t>(mode - 1)];
    }
    if (DebugSwitch::isOn(kKeyHighSpeed)) {
        speed *= kHighSpeedFactor;
    }
    return speed;
}

// Brings the AT manager, the engine's time scale and the saved setting to the same mode. A stop
// does not pass through here: pause() and tutoPause() set it themselves, so the saved mode
// survives for play() to restore.
System::PlayMode System::applyPlayMode(PlayMode mode)
{
    const float speed = getPlaySpeed(mode);
    changePlayMode(mode);
    if (_atManager) {
        switch (mode) {
        case PLAY_MODE_FAST:
            _atManager->playOnFast();
            break;
        case PLAY_MODE_MEGA_FAST:
            _atManager->playOnMegaFast();
            break;
        case PLAY_MODE_SLOW:
            _atManager->playOnSlow();
            break;
        default:
            _atManager->play();
            break;
        }
    }
    setTimeScale(speed);
    storeInteger(kKeyPlayMode, mode);
    return mode;
}

System::PlayMode System::playOnNormal()
{
    return applyPlayMode(PLAY_MODE_NORMAL);
}

// Works as a toggle, so the mode returned can differ from the one asked for. Once _playMode has
// followed each request, repeated calls from normal give fast, mega fast, fast and so on;
// playOnMegaFast() goes back to normal from mega fast.
System::PlayMode System::playOnFast()
{
    if (_playMode == PLAY_MODE_FAST) {
        return playOnMegaFast();
    }
    return applyPlayMode(PLAY_MODE_FAST);
}

System::PlayMode System::playOnMegaFast()
{
    if (_playMode == PLAY_MODE_MEGA_FAST) {
        return playOnNormal();
    }
    return applyPlayMode(PLAY_MODE_MEGA_FAST);
}

System::PlayMode System::playOnSlow()
{
    if (_playMode == PLAY_MODE_SLOW) {
        return playOnNormal();
    }
    return applyPlayMode(PLAY_MODE_SLOW);
}

// A player without a saved choice gets the fast mode.
int System::getSavedPlayMode()
{
    return settings()->getIntegerForKey(kKeyPlayMode, PLAY_MODE_FAST);
}

BattleProgressController* System::progressController() const
{
    BattleStageLayer* stage = _layerManager ? _layerManager->getStageLayer() : nullptr;
    return stage ? stage->getProgressController() : nullptr;
}

void System::setupBattleSpeed()
{
    const int saved = getSavedPlayMode();
    // Besides saving work, this keeps the toggles below from firing: playOnFast() would move on to
    // mega fast if fast were already running.
    if (saved == _playMode) {
        return;
    }
    if (saved == PLAY_MODE_FAST) {
        playOnFast();
    } else if (saved == PLAY_MODE_MEGA_FAST) {
        playOnMegaFast();
    } else {
        // Any other saved value, slow included, starts at normal speed, and applyPlayMode() then
        // saves normal in its place.
        playOnNormal();
    }
    if (BattleProgressController* controller = progressController()) {
        controller->setupFastPlayButtonState(saved);
    }
}

// Refused while another step change is waiting, so a pause cannot push out a reserved step. The
// caller learns of it from the false returned.
bool System::pause()
{
    if (isSettingChangeStep()) {
        return false;
    }
    changePlayMode(PLAY_MODE_STOP);
    if (_atManager) {
        _atManager->stop();
    }
    setTimeScale(getPlaySpeed(PLAY_MODE_STOP));
    changeStep(BStepID::BATTLE_PAUSE);
    return true;
}

// Differs from pause() in two ways: it does not ask whether a step change is waiting, and it
// leaves the engine's time scale alone, so what the scheduler drives keeps moving.
void System::tutoPause()
{
    changePlayMode(PLAY_MODE_STOP);
    if (_atManager) {
        _atManager->stop();
    }
    changeStep(BStepID::BATTLE_PAUSE);
}

// Ends a pause from either pause() or tutoPause(). Speed and auto mode are read from the settings
// again, so a change saved during the pause takes effect here.
void System::play()
{
    setupBattleSpeed();
    setupAutoBattle();
    changeStep(BStepID::BATTLE_PAUSE_CANCEL);
}

// ---- auto battle ------------------------------------------------------------------------------

bool System::enableAutoBattle(bool saveSelection)
{
    if (saveSelection) {
        // The player's command selection is saved before auto mode takes over; disableAutoBattle()
        // loads it back.
        if (BattlePartyStatusLayer* party = _layerManager ? _layerManager->getPartyStatusLayer() : nullptr) {
            party->saveCommandSelectInfo();
        }
    }
    _autoBattleMode = AUTO_BATTLE_MODE_ON;
    storeInteger(kKeyAutoBattle, AUTO_BATTLE_MODE_ON);
    BattleSystemDataAccess::clearTargetingCharacters(_dataManager);
    return true;
}

void System::disableAutoBattle()
{
    _autoBattleMode = AUTO_BATTLE_MODE_OFF;
    storeInteger(kKeyAutoBattle, AUTO_BATTLE_MODE_OFF);
    if (BattlePartyStatusLayer* party = _layerManager ? _layerManager->getPartyStatusLayer() : nullptr) {
        party->reloadCommandSelectInfo();
    }
}

int System::getSavedAutoBattleMode()
{
    return settings()->getIntegerForKey(kKeyAutoBattle, AUTO_BATTLE_MODE_OFF);
}

void System::setupAutoBattle()
{
    const int saved = getSavedAutoBattleMode();
    if (saved == _autoBattleMode) {
        return;
    }
    if (saved != AUTO_BATTLE_MODE_OFF) {
        // Passes false because this restores a saved mode rather than a player's press: the
        // selection saved earlier must not be overwritten.
        enableAutoBattle(false);
    } else {
        disableAutoBattle();
    }
    if (BattleProgressController* controller = progressController()) {
        controller->setupFastAutoBattleButtonState(saved);
    }
}

// ---- flags and queries ------------------------------------------------------------------------

bool System::isTutorialHideUpperUI() const
{
    BattleStageData* stage = stageOf(_dataManager);
    return stage && stage->getHeadUI() == kHeadUIHidden;
}

bool System::isPVP() const
{
    BattleStageData* stage = stageOf(_dataManager);
    return stage && stage->getBattleType() == BattleStageData::BATTLE_TYPE_PVP;
}

bool System::isBattleEnd() const
{
    return BattleSystemDataAccess::judgeBattleEnd(_dataManager);
}

bool System::isSimpleEffectOfUnitStatus()
{
    return settings()->getBoolForKey(kKeySimpleUnitStatus, false);
}

bool System::isSimpleEffectOfBattleStage()
{
    return settings()->getBoolForKey(kKeySimpleBattleStage, false);
}

bool System::waitChangePhaseDelay(float dt)
{
    const float rest = _changePhaseDelay - dt;
    if (rest > 0.0f) {
        _changePhaseDelay = rest;
        return true;
    }
    _changePhaseDelay = 0.0f;
    return false;
}

// ---- sound ------------------------------------------------------------------------------------

void System::queueEffect(float delay, const std::string& path, float duration, float pitch, float pan, float gain)
{
    AUDIO_DATA data;
    data.delay = delay;
    data.filePath = path;
    data.loop = false;
    data.duration = duration;
    data.pitch = pitch;
    data.pan = pan;
    data.gain = gain;
    AudioManager::sharedManager()->pushEffectWithAudioData(data);
}

void System::soundEffectPlayWithDelayAndMappingNo(float delay, int number, float duration, float pitch, float pan,
                                                  float gain)
{
    queueEffect(delay, AudioManager::sharedManager()->getFilenameWithMappingNo(number), duration, pitch, pan, gain);
}

void System::soundEffectPlayWithDelayAndMappingNo(float delay, int number, float duration)
{
    soundEffectPlayWithDelayAndMappingNo(delay, number, duration, 1.0f, 0.0f, 1.0f);
}

void System::soundEffectPlayWithDelayAndMappingNo(float delay, int number)
{
    soundEffectPlayWithDelayAndMappingNo(delay, number, 0.0f, 1.0f, 0.0f, 1.0f);
}

void System::soundEffectPlayWithDelayAndFilepath(float delay, const std::string& path)
{
    queueEffect(delay, path, 0.0f, 1.0f, 0.0f, 1.0f);
}

// Falls back to a fixed track when the file for the number does not exist. The fallback's own path
// is not checked.
void System::soundBgmPlayWithDelayAndMappingNo(float delay, int number)
{
    AudioManager* audio = AudioManager::sharedManager();
    std::string path = audio->getFilenameWithMappingNo(number);
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        path = audio->getFilenameWithMappingNo(kSoundBgmFallback);
    }
    soundBgmPlayWithDelayAndFilepath(delay, path);
}

void System::soundBgmPlayWithDelayAndFilepath(float delay, const std::string& path)
{
    AUDIO_DATA data;
    data.delay = delay;
    data.filePath = path;
    data.loop = true;
    AudioManager::sharedManager()->pushBgmWithAudioData(data);
}

void System::stopEffectSound()
{
    AudioManager::sharedManager()->stopEffect();
}

void System::stopBgmSound()
{
    AudioManager::sharedManager()->stopBgm();
}

void System::stopSound()
{
    AudioManager::sharedManager()->stopAll();
}

void System::soundEffectStopLoop()
{
    AudioManager::sharedManager()->stopLoopEffect();
}

void System::soundEffectClearList()
{
    AudioManager::sharedManager()->clearEffectList();
}

void System::soundEffectPlayOfStep(float duration)
{
    // The gap grows with the play speed: at 1.2 it is 0.24, so a duration of 1.0 queues five
    // sounds, at 0, 0.24, 0.48, 0.72 and 0.96.
    const float interval = kFootstepInterval * getPlaySpeed(_playMode);
    // A stopped battle walks no steps (and a zero interval would never reach the duration).
    if (interval <= 0.0f) {
        return;
    }
    for (int i = 0;; ++i) {
        // Multiplied from the index rather than summed up, so rounding errors do not build up over
        // a long walk. A duration of 0 or less queues nothing.
        const float delay = interval * static_cast<float>(i);
        if (delay >= duration) {
            break;
        }
        soundEffectPlayWithDelayAndMappingNo(delay, kSoundFootstep);
    }
}

// ---- result and hand-over ---------------------------------------------------------------------

bool System::makePostData(int result)
{
    BattleStageData* stage = stageOf(_dataManager);
    BattleQuestRetryData* retry = stage ? stage->getBattleQuestRetryData() : nullptr;
    engine::Array* units = _dataManager ? _dataManager->getUnits() : nullptr;
    // Covers the running wave only, so the enemy HP, damage and survival values below leave out
    // earlier waves.
    engine::Array* enemies = BattleSystemDataAccess::enemiesOfRunningWave(_dataManager);
    StopWatch* watch = _atManager ? _atManager->getStopWatch() : nullptr;

    const std::string key = stage ? stage->getEncryptionKey() : std::string();
    const double totalWait = _atManager ? _atManager->getTotalProgressWait() : 0.0;
    const double totalTime = _endMonitor ? _endMonitor->getElapsedTimeTotal() : 0.0;
    const double playTime = watch ? static_cast<double>(watch->getSecondByFloor()) : 0.0;
    const int comb = stage ? stage->getHitCountMax() : 0;
    const int continues = settings()->getIntegerForKey(kKeyContinueCount, 0);
    const int retryOn = retry ? retry->getUseRetryFlg() : 0;
    const int retryRecoveryOn = retry ? retry->getUseRecoveryItemFlg() : 0;
    const int bossDamage = BattleSystemDataAccess::totalDamageOfStageAtSpecialBoss(_dataManager);
    const int bossRestHP = BattleSystemDataAccess::remainingHPOfSpecialBoss(_dataManager);
    // The survival bits are read before a give-up empties the party's HP.
    const std::string unitsAlive = BattleSystemDataAccess::viableStatusText(units);
    const std::string enemiesAlive = BattleSystemDataAccess::viableStatusText(enemies);
    long long unitsRestHP = BattleSystemDataAccess::remainingHP(units);
    // A party that gives up with 500 HP left is reported with 0 HP, while its survival text still
    // shows who was standing.
    if (BattleSystemDataAccess::giveUpFlag(_dataManager)) {
        BattleSystemDataAccess::killAll(units);
        unitsRestHP = 0;
    }
    const long long enemiesRestHP = BattleSystemDataAccess::remainingHP(enemies);
    const long long damageByUnits = BattleSystemDataAccess::totalDamage(enemies);
    const long long damageByEnemies = BattleSystemDataAccess::totalDamage(units);

    auto decimal = [](double value) {
        char text[64];
        // Rounds to a whole number without an exponent, so 12.6 becomes "13". The buffer size
        // bounds what is written.
        std::snprintf(text, sizeof text, "%.0f", value);
        return std::string(text);
    };

    std::unique_ptr<PostData> post = PostData::create();
    post->addValueWithKey(key.c_str(), "key");
    post->addValueWithKey(decimal(totalWait).c_str(), "total_wait");
    post->addValueWithKey(decimal(totalTime).c_str(), "total_time");
    post->addValueWithKey(decimal(playTime).c_str(), "play_time");
    post->addValueWithKey(result, "result");
    post->addValueWithKey(comb, "comb");
    post->addValueWithKey(0, "damage_comb");
    post->addValueWithKey(continues, "continue_num");
    post->addValueWithKey(retryOn, "retry_on");
    post->addValueWithKey(retryRecoveryOn, "retry_recovery_on");
    // In the order of kEncodedResultFields, so the keys written and the keys listed cannot drift.
    const std::string encodedValues[] = {std::to_string(bossDamage),
                                         std::to_string(bossRestHP),
                                         std::to_string(unitsRestHP),
                                         std::to_string(enemiesRestHP),
                                         std::to_string(damageByUnits),
                                         std::to_string(damageByEnemies),
                                         unitsAlive,
                                         enemiesAlive};
    static_assert(std::size(encodedValues) == kEncodedResultFields.size(), "one value for every encoded field");
    // Values and keys are paired by index, so a field added to one list must take the same place
    // in the other; the assertion above checks only the count.
    for (std::size_t i = 0; i < kEncodedResultFields.size(); ++i) {
        post->addEncodingValueWithKey(encodedValues[i].c_str(), kEncodedResultFields[i]);
    }

    // The newest result replaces one still waiting to be written.
    _pendingPostData = std::move(post);
    // The result is already stored in _pendingPostData, so a failed write here loses nothing yet.
    return flushPendingPostData();
}

// Can be called at any time: with nothing waiting it reports success. The data is dropped only
// after a successful save, and until then gotoWeb() and Destroy() each try again.
bool System::flushPendingPostData()
{
    if (!_pendingPostData) {
        return true;
    }
    if (!_pendingPostData->savePostDatas()) {
        engine::Log::error(kTag, "the battle result is kept and will be written again before the battle ends");
        return false;
    }
    _pendingPostData.reset();
    return true;
}

void System::gotoWeb()
{
    // The web layer posts what "post.plist" holds: the result must be there before it opens.
    flushPendingPostData();
    Loading::show();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // The whole cache is emptied before the web resources are added; the other way round they
    // would be thrown out again before the scene opens.
    resources->clearResourcesCacheAll();
    resources->addResourcesCacheForWebAndQOX();
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}

void System::cleanup()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->clearResourcesCacheAll();
    resources->cleanMotionResources();
}

} // namespace Battle
