/*
 * Turns two typed id lists into the saves of a test battle. init lays out the boxes and buttons,
 * and onEnter fills the boxes with the remembered lists. Make posts both texts; the reply passes
 * through handleSuccess into make, which switches the battle system to a fresh data manager,
 * stores the reply there, runs the battle's start-up readers over it and writes the manager's
 * records as property lists. The battle system is a shared object, so the order inside make
 * matters: switch, store, read, write, delete. The lists are remembered and the label shown only
 * when make returns true.
 */
#include "Debug/Page/BattleSaveMaker.h"

#include "Battle/BattleDataInitializer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleFormationSource.h"
#include "Battle/JSONDataInitializer.h"
#include "Battle/System.h"
#include "Connection/QOXHttpConnection.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/SaveData.h"
#include "Debug/DebugConfig.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Debug {

namespace {

constexpr const char* kTag = "BattleSaveMaker";
constexpr float kDesignWidth = 640.0f;
constexpr float kBoxHeight = 80.0f;
constexpr float kBoxWidthRatio = 0.9f;
// Both depths count down from the page's top edge: on a page 960 high the party box goes to y 760
// and the enemy box to y 560. The Make button's y counts up from the bottom instead.
constexpr float kPartyBoxDepth = 200.0f;
constexpr float kEnemyBoxDepth = 400.0f;
constexpr float kButtonSize = 40.0f;
constexpr float kMakeButtonY = 100.0f;
constexpr const char* kCompleteFont = "Helvetica-Bold";
constexpr float kCompleteFontSize = 50.0f;
constexpr float kCompleteY = 400.0f;
constexpr float kCompleteRise = 100.0f;
constexpr float kCompleteRiseSeconds = 0.5f;
constexpr float kCompleteEaseRate = 4.0f;
constexpr float kCompleteFadeSeconds = 0.2f;

BattleDataManager* dataManager()
{
    // Looked up on each call and not kept, because make switches the system's manager and a
    // pointer taken earlier could still mean the previous one.
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

// A start-up reader stepped to its end now, as the battle would over frames.
void runToEnd(OrderProcessor* processor)
{
    // Blocks the caller until the processor reports completion, so a step that needs later frames
    // to finish would never let this loop end.
    while (!processor->isCompleted()) {
        processor->execute();
    }
}

} // namespace

BattleSaveMaker::~BattleSaveMaker() = default;

bool BattleSaveMaker::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    // The parent passed is this page itself, because getEditBox searches the page's direct
    // children; a box put under another node would be missed by boxText and loadConfig.
    initPartyDataUI(this);
    initEnemyDataUI(this);
    initMakeUI(this);
    initBackUI(this);
    return true;
}

void BattleSaveMaker::onEnter()
{
    QOXPageLayer::onEnter();
    loadConfig();
}

TestBattleEditBox* BattleSaveMaker::createEditBox(const engine::Rect& rect, int tag, const std::string& title)
{
    TestBattleEditBox* box = TestBattleEditBox::create();
    if (box == nullptr) {
        return nullptr;
    }
    // The font follows the design width against 640: a width of 960 gives scale 1.5, and the
    // product is cut to a whole number. The rectangle is used as the caller made it.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    const int fontSize = static_cast<int>(TestBattleEditBox::DEFAULT_FONT_SIZE * scale);
    box->setup(rect.size, fontSize, fontSize, tag, kPlaceholder, this, engine::EditBox::InputMode::ANY,
               engine::EditBox::KeyboardReturnType::DONE);
    box->setPosition(rect.origin);
    box->setTitle(title);
    return box;
}

void BattleSaveMaker::initPartyDataUI(engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    // Nine tenths of the page, centred: a page 640 wide gives a box of 576 with 32 left over on
    // each side.
    const float width = size.width * kBoxWidthRatio;
    const engine::Rect rect((size.width - width) / 2.0f, size.height - kPartyBoxDepth, width, kBoxHeight);
    // The 0 only goes into the box's own setup; the tag getEditBox looks for is the one given to
    // addChild.
    if (TestBattleEditBox* box = createEditBox(rect, 0, "Party unit id")) {
        node->addChild(box, 0, kPartyBoxTag);
    }
}

void BattleSaveMaker::initEnemyDataUI(engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    const float width = size.width * kBoxWidthRatio;
    // Same column as the party box but 200 lower; its different child tag is what keeps the two
    // texts apart later.
    const engine::Rect rect((size.width - width) / 2.0f, size.height - kEnemyBoxDepth, width, kBoxHeight);
    if (TestBattleEditBox* box = createEditBox(rect, 0, "Enemy unit id")) {
        node->addChild(box, 0, kEnemyBoxTag);
    }
}

void BattleSaveMaker::initMakeUI(engine::Node* node)
{
    engine::ControlButton* button = ResourcesManager::createButton("Make", kMakeButtonTag, kButtonSize);
    if (button == nullptr) {
        engine::Log::warning(kTag, "the Make button could not be made");
        return;
    }
    button->setPosition(engine::Vec2(node->getContentSize().width / 2.0f, kMakeButtonY));
    // Make and Back share one handler that tells them apart by node tag, so the tag given to
    // addChild has to match a case in onTouchUpButton.
    button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(BattleSaveMaker::onTouchUpButton),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    node->addChild(button, 0, kMakeButtonTag);
}

void BattleSaveMaker::initBackUI(engine::Node* node)
{
    engine::ControlButton* button = ResourcesManager::createButton("Back", kBackButtonTag, kButtonSize);
    if (button == nullptr) {
        engine::Log::warning(kTag, "the Back button could not be made");
        return;
    }
    const engine::Size size = button->getContentSize();
    // Placed by the button's own size, which keeps it near the bottom left corner: a button of 100
    // by 50 goes to (80, 30).
    button->setPosition(engine::Vec2(size.width * 0.8f, size.height * 0.6f));
    button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(BattleSaveMaker::onTouchUpButton),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    node->addChild(button, 0, kBackButtonTag);
}

void BattleSaveMaker::onTouchUpButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    switch (node->getTag()) {
    case kMakeButtonTag:
        requestBattleData();
        break;
    case kBackButtonTag:
        Scene::changePageById(kBackPageId);
        break;
    default:
        break;
    }
}

TestBattleEditBox* BattleSaveMaker::getEditBox(int tag) const
{
    // Null stands for a missing child as well as for a child of another type, so callers check
    // before use.
    return dynamic_cast<TestBattleEditBox*>(getChildByTag(tag));
}

std::string BattleSaveMaker::boxText(int tag) const
{
    TestBattleEditBox* box = getEditBox(tag);
    // A box that could not be created reads like one left blank; the request is sent in both
    // cases.
    return box != nullptr ? box->getBoxString() : std::string();
}

std::string BattleSaveMaker::createPartyDataForRequest()
{
    return boxText(kPartyBoxTag);
}

std::string BattleSaveMaker::createEnemyDataForRequest()
{
    return boxText(kEnemyBoxTag);
}

void BattleSaveMaker::requestBattleData()
{
    QOXHttpConnection::RequestParam param;
    param.path = kRequestPath;
    param.postData.clear();
    param.tag = kRequestTag;
    param.requestType = QOXHttpConnection::kRequestTypePost;
    // The lists go out exactly as typed, with no check of separators or ids; whether they gave a
    // battle is judged from the reply, in make.
    param.appendPostData("party", createPartyDataForRequest());
    param.appendPostData("enemy", createEnemyDataForRequest());
    startConnectionByBothDirection(param);
}

bool BattleSaveMaker::handleSuccess(HttpConnector* connector)
{
    // Without a subject the reply stays empty and still goes to make, which decides whether to
    // accept it.
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    std::string reply;
    if (subject != nullptr) {
        subject->getResponseData(reply);
    }
    // Remembering the lists of a make that wrote nothing would refill the boxes with input that
    // does not give a battle.
    if (make(reply)) {
        updateConfig();
        complete();
    }
    // The result does not tell how make went; a failed make shows by its log warning and the
    // missing label.
    return true;
}

engine::Dictionary* BattleSaveMaker::initBattleData()
{
    // Both processors are created before either runs, so a failed creation returns with the battle
    // system untouched.
    JSONDataInitializer* reader = JSONDataInitializer::create();
    BattleDataInitializer* setup = BattleDataInitializer::create();
    if (reader == nullptr || setup == nullptr) {
        return nullptr;
    }
    // The waves are read before the units: the reader gives up at the first part it cannot read,
    // and a party without units must still leave its waves for the test battle.
    reader->addWithKeys(
        {"stage_data_dic", "commands", "battles", "mys", BattleFormationSource::FILE_NAME, PreparedRandom::kFileName});
    // A reader that gives up reserves the battle's failed-load step; here no battle runs, and the
    // reservation would end the next test battle before it began.
    Battle::System* system = Battle::System::sharedSystem();
    // Taken before the reader runs and put back straight after it, ahead of the null check, so the
    // reservation is restored even when nothing was loaded.
    const int reserved = system != nullptr ? system->getReservedStep() : 0;
    runToEnd(reader);
    if (system != nullptr) {
        system->changeStep(reserved);
    }
    engine::Dictionary* loaded = reader->getLoadedData();
    if (loaded == nullptr) {
        return nullptr;
    }
    // The second processor works on what the first one loaded, so it can start only after the
    // reader has ended with a dictionary. Its key list is separate and ordered differently; a part
    // added to one list is not added to the other.
    setup->setSetupData(loaded);
    setup->addWithKeys({"stage_data_dic", "commands", "mys", "battles", "party_data"});
    runToEnd(setup);
    return loaded;
}

bool BattleSaveMaker::make(const std::string& reply)
{
    Battle::System* system = Battle::System::sharedSystem();
    // The records of the data manager add up: a make on the manager of an earlier battle or make
    // would write that one's units and waves with this one's.
    if (system != nullptr) {
        system->changeManagerToNormal();
    }
    // Fetched after the switch, so the reply is stored in the manager that is now in place.
    BattleDataManager* manager = dataManager();
    if (manager == nullptr) {
        engine::Log::warning(kTag, "no battle data manager; nothing made");
        return false;
    }
    // initBattleData takes no argument, so the reply must be stored before it is called. A refusal
    // returns before any test file is touched.
    if (!manager->saveBattleDataWithString(reply)) {
        engine::Log::warning(kTag, "the reply is no battle the game accepts; nothing made");
        return false;
    }
    engine::Dictionary* loaded = initBattleData();
    // A battle needs its stage and its waves; a party may be empty. A reply that sets up less is
    // no battle, and the test saves of the last make stay as they were.
    if (loaded == nullptr || loaded->objectForKey("stage_data_dic") == nullptr ||
        loaded->objectForKey("battles") == nullptr) {
        deleteBattleSaves(manager);
        engine::Log::warning(kTag, "the reply set up no stage and waves; nothing written");
        return false;
    }
    // Pairs the key that shows whether a part was loaded with the record that gets written. The
    // same index picks the name from the next array, so both must keep one order.
    const std::array<std::pair<const char*, SaveData*>, 3> parts = {{
        {"stage_data_dic", manager->saveDataOfStage()},
        {"mys", manager->saveDataOfUnits()},
        {"battles", manager->saveDataOfBattles()},
    }};
    const std::array<const char*, 3> files = {kStageFile, kUnitsFile, kBattlesFile};
    // One failure does not end the loop: the remaining files are still handled, but the result is
    // false and the typed lists are not remembered.
    bool written = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SaveData* save = parts[i].second;
        const std::string path = KWFileUtils::writablePathForApp(files[i]);
        std::error_code error;
        if (loaded->objectForKey(parts[i].first) == nullptr || save == nullptr ||
            save->getDataDictionary() == nullptr) {
            // The three files are one battle: a units file of an earlier make would put the old
            // party into the new stage.
            std::filesystem::remove(path, error);
            // Removing a file that does not exist sets no error, so a battle without a party also
            // succeeds when no earlier units file is there.
            if (error) {
                engine::Log::warning(kTag, "could not remove the earlier " + path);
                written = false;
            }
            continue;
        }
        // A fresh install has no "save" folder yet.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (!engine::PropertyList::writeToFile(save->getDataDictionary(), path)) {
            engine::Log::warning(kTag, "could not write " + path);
            written = false;
        }
    }
    // Has to follow the loop, which still reads this manager's records.
    deleteBattleSaves(manager);
    return written;
}

void BattleSaveMaker::deleteBattleSaves(BattleDataManager* manager)
{
    // The make went through the battle's own start-up: no resumable battle may be left behind.
    if (!manager->deleteAll()) {
        engine::Log::warning(kTag, "the battle's own saves could not all be deleted");
    }
}

void BattleSaveMaker::loadConfig()
{
    DebugConfig config;
    config.load();
    const std::array<std::pair<const char*, int>, 2> keys = {{
        {DebugConfig::PARTY_ID_LIST, kPartyBoxTag},
        {DebugConfig::ENEMY_ID_LIST, kEnemyBoxTag},
    }};
    for (const auto& [key, tag] : keys) {
        const engine::Value& value = config.get(key);
        TestBattleEditBox* box = getEditBox(tag);
        // A list that was never stored leaves its box as it is instead of blanking it.
        if (!value.isNull() && box != nullptr) {
            box->setBoxString(value.asString());
        }
    }
}

void BattleSaveMaker::updateConfig()
{
    DebugConfig config;
    // Loaded before the two keys are set, so that saving does not start from an object holding
    // nothing but these lists.
    config.load();
    config.set(DebugConfig::PARTY_ID_LIST, engine::Value(boxText(kPartyBoxTag)));
    config.set(DebugConfig::ENEMY_ID_LIST, engine::Value(boxText(kEnemyBoxTag)));
    if (!config.save()) {
        engine::Log::warning(kTag, "the typed lists could not be remembered");
    }
}

void BattleSaveMaker::complete()
{
    engine::Label* label = engine::Label::createWithSystemFont(kCompleteText, kCompleteFont, kCompleteFontSize);
    if (label == nullptr) {
        return;
    }
    label->setPosition(engine::Vec2(getContentSize().width / 2.0f, kCompleteY));
    addChild(label);
    // The label climbs from y 400 to 500 in half a second, slowing towards the end, then fades in
    // 0.2 seconds. Removing itself as the last step keeps repeated makes from piling up labels.
    label->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveBy::create(kCompleteRiseSeconds, engine::Vec2(0.0f, kCompleteRise)),
                                kCompleteEaseRate),
        engine::FadeOut::create(kCompleteFadeSeconds), engine::RemoveSelf::create()));
}

// Nothing to do when typing ends: the texts are read from the boxes when Make is pressed.
void BattleSaveMaker::editBoxReturn(engine::EditBox* /*editBox*/)
{
}

} // namespace Debug
