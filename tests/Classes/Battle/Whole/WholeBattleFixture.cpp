/*
 * Plays a battle from start to posted result without a display: it writes the prepared random list
 * and the battle document, puts a battle layer on a running scene, then alternates one scripted
 * player decision with one frame until the web scene shows. Both step progressors get a creator
 * that records into a trail and a result counter owned by the fixture. A battle must be started or
 * restarted before it is played, because that sets the system pointer and builds the frame driver.
 * The result is read back from the saved post data, not from the battle in memory.
 */
#include "WholeBattleFixture.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/Step/BattleStepCreator.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "Connection/PostData.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/SceneManager.h"
#include "Resource/ResourcesManager.h"
#include "support/BattleSystemReset.h"
#include "support/ResourcePack.h"

#include "engine/base/Base64.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wholebattle {

namespace {

bool writesResult(BStepID id)
{
    // CONTINUE and RESURRECTION do not count, so a battle that is lost, continued once and then
    // cleared still counts one result.
    return id == BStepID::CLEAR || id == BStepID::GAME_OVER || id == BStepID::DRAW;
}

// The normal creator that also notes every step it makes, so that steps which move on in the
// frame they were made show in the trail too.
class TrailCreator : public BattleStepCreator {
public:
    // Keeps references, so the trail and the counter must outlive the creator; both are members of
    // the fixture.
    TrailCreator(std::vector<BStepID>& trail, int& resultsWritten) : _trail(trail), _resultsWritten(resultsWritten) {}
    BattleStep* create(BStepID id) override
    {
        BattleStep* step = BattleStepCreator::create(id);
        // A null step from the normal creator is passed on unrecorded, so the trail names steps
        // that were really made.
        if (step != nullptr) {
            _trail.push_back(id);
            _resultsWritten += writesResult(id) ? 1 : 0;
        }
        return step;
    }

private:
    std::vector<BStepID>& _trail;
    int& _resultsWritten;
};

// Default stream formatting drops trailing zeros: 0.5f becomes "0.5" and 1.0f becomes "1". It also
// rounds to six significant digits, which hides the noise of widening a float, so 0.1f becomes
// "0.1".
std::string numberText(float value)
{
    std::ostringstream text;
    text << static_cast<double>(value);
    return text.str();
}

} // namespace

std::string fixtureText(const std::string& name)
{
    return testsupport::testDataText("Battle/" + name);
}

std::string repeatedRandomList(const std::vector<float>& pattern, int count)
{
    std::string text;
    // The test for an empty pattern prevents a remainder by zero below and gives an empty text.
    // With {0.1, 0.9} and a count of 3 the result is "0.1,0.9,0.1", with no comma at the end.
    for (int i = 0; i < count && !pattern.empty(); ++i) {
        text += (i > 0 ? "," : "") + numberText(pattern[static_cast<std::size_t>(i) % pattern.size()]);
    }
    return text;
}

std::string constantRandomList(float value, int count)
{
    return repeatedRandomList({value}, count);
}

void WholeBattleTest::SetUp()
{
    EngineTestFixture::SetUp();
}

void WholeBattleTest::TearDown()
{
    // The fixture's own references go while the engine is still up; the base class takes the
    // engine down afterwards.
    _scene.reset();
    _layer.reset();
    _driver.reset();
    EngineTestFixture::TearDown();
}

void WholeBattleTest::resetMore()
{
    testsupport::resetBattleSystem();
    // The pointer is borrowed from the shared system. Null means that no battle is up, which is
    // what dropBattle tests before it does anything.
    _system = nullptr;
}

void WholeBattleTest::startBattle(const std::string& document, const std::string& randomList)
{
    dropBattle();
    // A new battle forgets the turns and continues of the one before; restartBattle leaves both
    // counts alone.
    _turnsTaken.clear();
    _continuesTaken = 0;
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // before the screen is built.
    std::ofstream(_dir.file(PreparedRandom::kFileName), std::ios::binary) << randomList;
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 0);
    engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
    engine::UserDefault::getInstance()->flush();
    showBattleScreen();
    // The data manager is reached through _system, which showBattleScreen sets, so the document
    // can be stored no earlier than this.
    ASSERT_TRUE(_system->getDataManager()->saveBattleDataWithString(document));
}

void WholeBattleTest::restartBattle()
{
    dropBattle();
    showBattleScreen();
}

void WholeBattleTest::dropBattle()
{
    if (_system == nullptr) {
        return;
    }
    _scene.reset();
    _layer.reset();
    _driver.reset();
    // The director is reset after the local references are gone and before the battle system, so
    // the next screen starts with a new scene.
    engine::Director::resetForTests();
    resetMore();
}

void WholeBattleTest::showBattleScreen()
{
    // Cleared for each screen and not just for each battle: after a restart the trail and the
    // counter cover the resumed run alone.
    _trail.clear();
    _resultsWritten = 0;
    _system = Battle::System::sharedSystem();
    ASSERT_NE(_system, nullptr);
    // The main and the interrupt progressor share one trail, which therefore lists the steps of
    // both in the order they were made.
    for (BattleStepProgressors* progressor : {_system->getMainProgressor(), _system->getInterruptProgressor()}) {
        auto* creator = new TrailCreator(_trail, _resultsWritten);
        progressor->setStepCreator(creator);
        // Gives up the reference held here since new, leaving the creator's lifetime to its
        // progressor.
        creator->release();
    }
    // The battle scene makes the motion resources before the set-up loads into them.
    ResourcesManager::sharedManager()->initMotionResources();
    _scene = engine::Scene::create();
    _layer = BattleLayer::create();
    ASSERT_TRUE(_scene && _layer);
    _layer->setupForInit();
    _scene->addChild(_layer.get());
    _layer->scheduleUpdate();
    engine::Director::getInstance()->runWithScene(_scene.get());
    // The stamina request has its own tests against the loopback game server; these battles are
    // played as ones whose stamina was spent.
    _system->getDataManager()->setStaminaConnectionFlag(false);
    // Each screen gets a new driver, so framesRun and the number given to beforeFrame belong to
    // this run.
    _driver.emplace();
    // As the battle scene does: the layer enters on a first frame, and only once it is the
    // scene's running contents does its frame drive the battle.
    _driver->stepFrames(1);
    _layer->setRunning(true);
}

void WholeBattleTest::playerActs(const Script& script)
{
    BattleDataManager* data = _system->getDataManager();
    // The command is chosen while the action step is still reserved, so that the choice is in
    // place when the step begins. An empty queue or an actor that is not a unit gets no command.
    if (_system->getReservedStep() == static_cast<int>(BStepID::BATTLE_IN_ACTION)) {
        BattleActionData* action = data->getActionQueue()->getCurrentQueue();
        BattleCharacter* actor = action ? data->getCharacterByNumber(action->getActionCharaNumber()) : nullptr;
        if (actor != nullptr && actor->getCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
            const int number = static_cast<int>(actor->getCharacterNumber());
            // Returns before the turn is counted, so the turns of such a unit never use up its
            // list.
            if (script.byCommandRow.count(number) > 0) {
                return;
            }
            // Holds the count before this turn, starting at 0. With the list {1, 0, 0, 0} the
            // first turn takes slot 1, the next three take slot 0, and a fifth turn (index 4) is
            // past the end and falls back to slot 0.
            const int turn = _turnsTaken[number]++;
            const auto listed = script.slots.find(number);
            const bool scripted = listed != script.slots.end() && turn < static_cast<int>(listed->second.size());
            actor->setSelectedCommandIndex(scripted ? listed->second[static_cast<std::size_t>(turn)] : 0);
        }
        return;
    }
    BattleStep* step = _system->getCurrentProgressor()->getCurrentStep();
    // A step is answered after its first update at the earliest, so a waiting screen has been
    // through one update before the player reacts.
    if (step == nullptr || !step->isFirstUpdated()) {
        return;
    }
    // The battle layer's continue dialog declines at once (it reserves the game over); a player
    // who continues answers it instead, after the server accepted the continue.
    if (_system->getStep() == BStepID::CONTINUE && _continuesTaken < script.continues &&
        _system->getReservedStep() != static_cast<int>(BStepID::RESURRECTION)) {
        ++_continuesTaken;
        data->updateContinueSuccess();
        _system->changeStep(BStepID::RESURRECTION);
        return;
    }
    // A step change that is already on its way is not overridden.
    if (_system->getReservedStep() != 0) {
        return;
    }
    // Steps not listed get no answer. A clear, for instance, is led from CLEAR_TIME to
    // CLEAR_DIRECTION and then to END, one answer at a time.
    switch (_system->getStep()) {
    case BStepID::CLEAR_TIME:
        _system->changeStep(BStepID::CLEAR_DIRECTION);
        break;
    case BStepID::CLEAR_DIRECTION:
    case BStepID::GAME_OVER:
    case BStepID::BATTLE_AFTER_EFFECT:
        _system->changeStep(BStepID::END);
        break;
    case BStepID::CONTINUE:
        _system->changeStep(BStepID::GAME_OVER);
        break;
    case BStepID::FAILED_LOAD_DATA:
        _system->changeStep(BStepID::BACK_TO_TOP);
        break;
    default:
        break;
    }
}

bool WholeBattleTest::play(const Script& script, int maxFrames, const std::function<bool(long long)>& beforeFrame)
{
    const auto webShown = [] { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB); };
    for (int frame = 0; frame < maxFrames && !webShown(); ++frame) {
        // Stopping here leaves the battle between two frames, before the player acts, so the files
        // can be copied and the battle resumed from that point.
        if (beforeFrame && !beforeFrame(_driver->frameCount())) {
            return false;
        }
        playerActs(script);
        _driver->stepFrames(1);
    }
    // Asked again because the web scene may have appeared on the last frame allowed.
    return webShown();
}

std::map<std::string, std::string> WholeBattleTest::postedFields()
{
    std::map<std::string, std::string> fields;
    // The saved data owns the dictionary, so the values are copied into strings before it goes out
    // of scope. Values that are neither strings nor integers leave no field.
    std::unique_ptr<PostData> saved = PostData::createWithLoadData();
    engine::Dictionary* posted = saved ? saved->getPostDatas() : nullptr;
    if (posted == nullptr) {
        return fields;
    }
    for (const auto& [key, value] : *posted) {
        if (auto* text = dynamic_cast<engine::String*>(value)) {
            fields[key] = text->getCString();
        } else if (auto* number = dynamic_cast<engine::Integer*>(value)) {
            fields[key] = std::to_string(number->getValue());
        }
    }
    for (const char* key : Battle::System::kEncodedResultFields) {
        auto found = fields.find(key);
        if (found == fields.end()) {
            continue;
        }
        std::optional<std::vector<unsigned char>> bytes = engine::Base64::decode(found->second);
        // A value that does not decode becomes a visible marker, so a comparison fails with a
        // readable text instead of an empty one.
        found->second = bytes ? std::string(bytes->begin(), bytes->end()) : "<not Base64>";
    }
    return fields;
}

Outcome WholeBattleTest::outcome() const
{
    Outcome result;
    result.fields = postedFields();
    result.frames = framesRun();
    result.resultsWritten = _resultsWritten;
    result.reachedWeb = SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB);
    return result;
}

WholeBattleTest::Files WholeBattleTest::writableFiles() const
{
    // Whatever a writer thread still holds belongs in the copy.
    SaveDataManager::drainWriters();
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_dir.path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // Names are relative to the folder and contents are read as raw bytes, so the copy can be
        // written back unchanged. Directories are not recorded, so an empty one does not come
        // back.
        files[std::filesystem::relative(entry.path(), _dir.path()).string()] = content.str();
    }
    return files;
}

void WholeBattleTest::replaceWritableFiles(const Files& files)
{
    // A write still pending could otherwise land on top of the files put back.
    SaveDataManager::drainWriters();
    for (const auto& entry : std::filesystem::directory_iterator(_dir.path())) {
        std::filesystem::remove_all(entry.path());
    }
    for (const auto& [relative, content] : files) {
        const std::filesystem::path path = std::filesystem::path(_dir.path()) / relative;
        // Subfolders were removed with the old contents and must exist before a file can be opened
        // in them.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    // The key-value store is read again from its file.
    engine::UserDefault::destroyInstance();
}

std::map<std::string, std::string> WholeBattleTest::ruleFields(const std::map<std::string, std::string>& fields)
{
    std::map<std::string, std::string> rules = fields;
    for (const char* timing : {"total_wait", "total_time", "play_time"}) {
        rules.erase(timing);
    }
    return rules;
}

std::string WholeBattleTest::firstDifference(const std::map<std::string, std::string>& expected,
                                             const std::map<std::string, std::string>& got)
{
    // Differences are found in key order, missing or changed fields before unexpected ones. With
    // {a:1, b:2} expected and {a:1, b:3, c:4} got, the answer is "b (expected 2, got 3)" and c is
    // not reported.
    for (const auto& [key, value] : expected) {
        const auto found = got.find(key);
        if (found == got.end()) {
            return key + " (missing; expected " + value + ")";
        }
        if (found->second != value) {
            return key + " (expected " + value + ", got " + found->second + ")";
        }
    }
    for (const auto& [key, value] : got) {
        if (!expected.count(key)) {
            return key + " (not expected; got " + value + ")";
        }
    }
    return "";
}

std::vector<std::string> WholeBattleTest::battleFiles() const
{
    std::vector<std::string> files;
    // Walks the data ids as one unbroken range; ids without a file name are skipped and the list
    // comes out in id order.
    for (int id = BattleDataManager::SAVE_DATA_STAGE; id <= BattleDataManager::SAVE_DATA_COMMANDS_FAST; ++id) {
        const std::string name = BattleDataManager::fileNameOfDataID(id);
        if (!name.empty() && std::filesystem::exists(_dir.file(name))) {
            files.push_back(name);
        }
    }
    return files;
}

} // namespace wholebattle
