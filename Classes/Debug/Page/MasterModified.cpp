/*
 * Lets a developer change the last-modified stamps of four master tables and raise the resource
 * update flag. Once the page's transition has finished, a curtain goes up, and after a delay setup
 * collects the tables into _items and builds a row for each. The row's id is the link between its
 * parts: it is the tag of the row's buttons, and the handlers use it to find the item holding the
 * table and the box. The reset buttons change only the text in the box; RUN alone copies that text
 * into the table and saves it, again behind the curtain.
 */
#include "Debug/Page/MasterModified.h"

#include "Core/MasterData/LocalMasterData.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/GridEffect.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <array>
#include <cstdio>

namespace Debug {

namespace {

constexpr const char* kTag = "MasterModified";

// Where each part of "yyyy-mm-dd hh:mm:ss" starts and how long it is.
constexpr std::size_t kMonthPosition = 5;
constexpr std::size_t kDayPosition = 8;
constexpr std::size_t kTimePosition = 11;
constexpr std::size_t kTwoDigits = 2;
constexpr std::size_t kTimeLength = 8;

constexpr float kDesignWidth = 640.0f;
constexpr float kFirstRowFromTop = 100.0f;
constexpr float kRowPitch = 150.0f;
constexpr float kBoxWidthShare = 0.7f;
constexpr float kBoxHeight = 50.0f;
constexpr float kBoxLeft = 20.0f;
constexpr int kBoxFontSize = 24;
constexpr float kRunFontSize = 32.0f;
constexpr float kResetFontSize = 24.0f;
constexpr float kFlagRowY = 150.0f;
constexpr float kFlagLabelSize = 32.0f;
constexpr float kFlagButtonSize = 30.0f;
constexpr float kBackFontSize = 40.0f;

// Pictures are numbered from 1 to this count, and the draws limit how often curtainPicture looks
// for one that exists.
constexpr int kCurtainPictures = 36;
constexpr int kCurtainDraws = 10;
constexpr const char* kCurtainPictureFormat = "images/title/new20150406/%02d.png";
constexpr const char* kCurtainFallback = "images/common/bg.jpg";

} // namespace

MasterModified::~MasterModified() = default;

void MasterModified::onEnterTransitionDidFinish()
{
    QOXPageLayer::onEnterTransitionDidFinish();
    startWaiting();
    // The building is put off by the waiting time so that the curtain is already up when the rows
    // are made; stopWaiting then opens it on the finished page.
    scheduleOnce(
        [this](float) {
            setup();
            stopWaiting();
        },
        getWaitingTime(), "setup");
}

void MasterModified::setup()
{
    // The order matters: createUI draws one row per entry and writes each new box back into
    // _items.
    initItems();
    createUI(_items);
}

void MasterModified::initItems()
{
    _items.clear();
    QOXStaticDataCollection* statics = QOXStaticDataCollection::sharedInstance();
    // The boxes start as null and are filled in by createUI. A table that is missing keeps its
    // entry, so its row is still drawn.
    const std::array<Item, 4> items = {{
        {statics->getUnitMaster(), nullptr, kUnitId, "UNIT"},
        {statics->getCommandMaster(), nullptr, kCommandId, "COMMAND"},
        {statics->getEquipmentMaster(), nullptr, kEquipmentId, "EQUIPMENT"},
        {statics->getEvoMaster(), nullptr, kEvolutionId, "EVOLUTION"},
    }};
    _items.assign(items.begin(), items.end());
}

engine::Size MasterModified::pageSize() const
{
    const engine::Size size = getContentSize();
    // A page with no width or no height yet would put the whole layout at wrong places, so the
    // window's size stands in.
    if (size.width > 0.0f && size.height > 0.0f) {
        return size;
    }
    return engine::Director::getInstance()->getWinSize();
}

void MasterModified::createUI(std::vector<Item>& items)
{
    const engine::Size size = pageSize();
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    // The position comes from a callback that gets the finished button's size, since some buttons
    // are aligned by their own width, which is unknown before creation. A button that fails is
    // logged and the rest of the page is still built.
    auto addButton = [this](const char* title, int tag, float fontSize, engine::Control::SEL_ControlHandler handler,
                            auto place) -> engine::ControlButton* {
        engine::ControlButton* button = ResourcesManager::createButton(title, tag, fontSize);
        if (button == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "no button \"%s\"", title);
            return nullptr;
        }
        button->setPosition(place(button->getContentSize()));
        button->addTargetWithActionForControlEvents(this, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
        return button;
    };

    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // Rows go downwards from the top: on a page 960 high the four lie at y 860, 710, 560 and
        // 410, with their reset buttons 50 below each.
        const float y = size.height - kFirstRowFromTop - kRowPitch * static_cast<float>(i);
        if (TestBattleEditBox* box = TestBattleEditBox::create()) {
            const int fontSize = static_cast<int>(static_cast<float>(kBoxFontSize) * scale);
            box->setup(engine::Size(kBoxWidthShare * size.width, kBoxHeight * scale), fontSize, fontSize, item.id,
                       "yyyy-mm-dd hh:mm:ss", this, engine::EditBox::InputMode::SINGLE_LINE,
                       engine::EditBox::KeyboardReturnType::DONE);
            box->setPosition(engine::Vec2(kBoxLeft, y));
            box->setTitle(item.name);
            // Without a table the box starts empty; RUN on such a row logs a warning and writes
            // nothing.
            box->setBoxString(item.master != nullptr ? item.master->getLastModified() : std::string());
            addChild(box);
            // Kept by pointer because the row's buttons all carry the same tag, so a search by tag
            // could not single out the box.
            item.editBox = box;
        }
        // The four buttons of a row share its id; which action is meant follows from the handler,
        // and which row from the tag.
        addButton(
            " RUN ", item.id, kRunFontSize, ENGINE_CONTROL_SELECTOR(MasterModified::onRunning),
            [&](const engine::Size& button) { return engine::Vec2(size.width - button.width / 2.0f - 20.0f, y); });
        addButton(" MONTH ", item.id, kResetFontSize, ENGINE_CONTROL_SELECTOR(MasterModified::onMonthReset),
                  [&](const engine::Size&) { return engine::Vec2(0.2f * size.width, y - 50.0f); });
        addButton(" DAY ", item.id, kResetFontSize, ENGINE_CONTROL_SELECTOR(MasterModified::onDayReset),
                  [&](const engine::Size&) { return engine::Vec2(0.4f * size.width, y - 50.0f); });
        addButton(" TIME ", item.id, kResetFontSize, ENGINE_CONTROL_SELECTOR(MasterModified::onTimeReset),
                  [&](const engine::Size&) { return engine::Vec2(0.6f * size.width, y - 50.0f); });
    }

    if (engine::Label* label =
            engine::Label::createWithSystemFont("リソース&マスタ", "Helvetica-Bold", kFlagLabelSize * scale)) {
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(engine::Vec2(0.2f * size.width, kFlagRowY));
        addChild(label);
    }
    // Opening the page already raises the flag: the row only shows that it is up.
    if (engine::ControlButton* flag =
            addButton("アクション", 0, kFlagButtonSize, ENGINE_CONTROL_SELECTOR(MasterModified::onUpdateFlag),
                      [&](const engine::Size& button) {
                          // Half the button's width plus a margin of 30 is taken off the right
                          // edge: on a page 640 wide, a button of 200 goes to x 510.
                          return engine::Vec2(size.width - button.width / 2.0f - 30.0f, kFlagRowY);
                      })) {
        changeUpdateFlag(flag);
    }

    addButton("Back", kBackTag, kBackFontSize, ENGINE_CONTROL_SELECTOR(MasterModified::onBack),
              [](const engine::Size& button) { return engine::Vec2(0.8f * button.width, 0.7f * button.height); });
}

bool MasterModified::getItem(Item& item, int id) const
{
    // Hands out a copy, whose pointers still lead to the row's real table and box. When no id
    // matches, the caller's item stays unchanged.
    for (const Item& candidate : _items) {
        if (candidate.id == id) {
            item = candidate;
            return true;
        }
    }
    return false;
}

void MasterModified::updateModified(int id)
{
    Item item;
    if (!getItem(item, id) || item.master == nullptr || item.editBox == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no master table for row %d; nothing written", id);
        return;
    }
    // The text is taken as typed, with no check of its format. The table gets the new stamp before
    // it is saved, since the save is made from that same object.
    item.master->updateLastModified(item.editBox->getBoxString());
    if (!item.master->saveToPlist(item.master->getDefaultPath())) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the %s table could not be written", item.name.c_str());
    }
}

std::string MasterModified::replacePart(const std::string& text, std::size_t position, std::size_t length,
                                        const std::string& replacement)
{
    // Text that ends before the part is returned as it is; replacing beyond the end would throw.
    // With "2015-04-06", ten characters long, a time reset at position 11 changes nothing. A part
    // that is cut short is completed: "2015-04-06 12" becomes "2015-04-06 00:00:00", because
    // replace stops at the end of the text.
    if (text.size() <= position) {
        return text;
    }
    std::string result = text;
    result.replace(position, length, replacement);
    return result;
}

void MasterModified::replaceModified(int id, std::size_t position, std::size_t length, const std::string& text)
{
    Item item;
    if (!getItem(item, id) || item.editBox == nullptr) {
        return;
    }
    // Only the box changes here; the table keeps its stamp until RUN.
    item.editBox->setBoxString(replacePart(item.editBox->getBoxString(), position, length, text));
}

void MasterModified::resetMonth(int id)
{
    // Turns "2015-04-06 12:34:56" into "2015-01-06 12:34:56"; day and time stay.
    replaceModified(id, kMonthPosition, kTwoDigits, "01");
}

void MasterModified::resetDay(int id)
{
    replaceModified(id, kDayPosition, kTwoDigits, "01");
}

void MasterModified::resetTime(int id)
{
    // The time is replaced as one piece of eight characters, colons included, so the date before
    // it is kept.
    replaceModified(id, kTimePosition, kTimeLength, "00:00:00");
}

int MasterModified::senderTag(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node gives -1, which stands for no row.
    return node != nullptr ? node->getTag() : -1;
}

void MasterModified::onMonthReset(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    resetMonth(senderTag(sender));
}

void MasterModified::onDayReset(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    resetDay(senderTag(sender));
}

void MasterModified::onTimeReset(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    resetTime(senderTag(sender));
}

void MasterModified::onRunning(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    const int tag = senderTag(sender);
    // Checked before the curtain goes up, so a foreign tag causes no wait. The range test relies
    // on the unit id being the lowest row id and the evolution id the highest.
    if (tag < kUnitId || tag > kEvolutionId) {
        return;
    }
    startWaiting();
    // The row is captured as a number, so the delayed work does not depend on the sender still
    // being there.
    scheduleOnce(
        [this, tag](float) {
            updateModified(tag);
            stopWaiting();
        },
        getWaitingTime(), "on-running");
}

void MasterModified::onUpdateFlag(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    changeUpdateFlag(dynamic_cast<engine::ControlButton*>(sender));
}

void MasterModified::changeUpdateFlag(engine::ControlButton* button)
{
    // Raised before the button is checked, so a null button loses only the change of look. This
    // method never lowers the flag, and calling it again changes nothing more.
    ResourcesManager::sharedManager()->setUpdateFlag(true);
    if (button == nullptr) {
        return;
    }
    // Title and colour are set for each of the four states, or the old look would come back while
    // the button is pressed or disabled.
    for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                                         engine::Control::State::SELECTED, engine::Control::State::DISABLED}) {
        button->setTitleForState(kUpdateTitle, state);
        button->setTitleColorForState(engine::Color3B::GREEN, state);
    }
}

void MasterModified::onBack(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    Debug::Scene::changePageById(kResourceMenuPageId);
}

std::string MasterModified::curtainPicture() const
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (int draw = 0; draw < kCurtainDraws; ++draw) {
        // The random call gives 0 to 35, so adding 1 covers 1 to 36; a 7 becomes "07.png" in the
        // path.
        const int number = 1 + static_cast<int>(engine::Random::arc4random_uniform(kCurtainPictures));
        char path[64];
        std::snprintf(path, sizeof path, kCurtainPictureFormat, number);
        if (files->isFileExist(files->fullPathForFilename(path))) {
            return path;
        }
    }
    // Reached when no draw hit an existing picture. Draws may repeat a number, so this can happen
    // even though some picture exists.
    return kCurtainFallback;
}

void MasterModified::startWaiting()
{
    // A curtain still up (a second RUN while one runs) is replaced, not stacked.
    removeChildByTag(kCurtainTag);
    engine::Node* curtain = engine::Node::create();
    if (curtain == nullptr) {
        return;
    }
    const engine::Size size = pageSize();
    curtain->setContentSize(size);
    // The picture is optional: if it cannot be made, the curtain goes up without it and the
    // waiting runs as usual.
    if (engine::Sprite* picture = engine::Sprite::create(curtainPicture())) {
        picture->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        curtain->addChild(picture);
    }
    addChild(curtain, kCurtainZOrder, kCurtainTag);
    // The split pulls the rows apart, so its reverse draws them together and closes the curtain.
    // Without the effect the curtain simply stands there until stopWaiting.
    engine::GridEffect* split = engine::GridEffect::createSplitRows(kWaitingDuration, kCurtainRows);
    if (engine::GridEffect* closing = split != nullptr ? split->reverse() : nullptr) {
        closing->setTag(kCurtainActionTag);
        curtain->runAction(closing);
    }
}

void MasterModified::stopWaiting()
{
    engine::Node* curtain = getChildByTag(kCurtainTag);
    // The curtain may have failed to be created; the delayed work has been done all the same, and
    // there is nothing to open.
    if (curtain == nullptr) {
        return;
    }
    // A closing effect that is still running is stopped first, so that it does not work against
    // the opening one. The curtain keeps its tag until it removes itself, which lets a new
    // startWaiting find and replace it while it opens.
    curtain->stopAllActions();
    curtain->runAction(engine::Sequence::create(engine::GridEffect::createSplitRows(kWaitingDuration, kCurtainRows),
                                                engine::RemoveSelf::create()));
}

} // namespace Debug
