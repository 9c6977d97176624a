/*
 * Lays out a reward entry with three text boxes and two buttons, and fills the entry from the
 * boxes. init makes the unit and the entry, onEnter builds the controls and applies their first
 * texts, and "Update" applies whatever the boxes hold at that moment. updateIncentive reads the
 * boxes by index, looks up the master record for the id and hands the unit and both picture paths
 * to the entry. The static helpers work only on their arguments, so another page can build the
 * same screen with its own texts and handlers.
 */
#include "Debug/Page/Test/QOXTestUnitIncentive.h"

#include "Core/MasterData/LocalMasterData.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"

#include <cstdlib>

namespace {

constexpr const char* kTag = "QOXTestUnitIncentive";

} // namespace

QOXTestUnitIncentive::Boxes QOXTestUnitIncentive::buildIncentiveScreen(QOXPageLayer* page, engine::Node* incentive,
                                                                       engine::EditBoxDelegate* delegate,
                                                                       const std::array<BoxText, kBoxCount>& texts,
                                                                       const engine::Control::Handler& update,
                                                                       const engine::Control::Handler& back)
{
    Boxes boxes;
    if (page == nullptr) {
        return boxes;
    }
    const engine::Size size = page->getContentSize();
    // The entry may be missing; the boxes and buttons are still built.
    if (incentive != nullptr) {
        incentive->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f + kNodeAboveMiddle));
    }
    const int fontSize = static_cast<int>(QOXTestPageTools::scaledFontSize(kBoxFontSize));
    for (int i = 0; i < kBoxCount; ++i) {
        TestBattleEditBox* box = TestBattleEditBox::create();
        if (box == nullptr) {
            // The slot of a box that could not be made stays null and the others keep their
            // indexes, so boxText still reads the right box and gives an empty text for the
            // missing one.
            continue;
        }
        const BoxText& text = texts[static_cast<std::size_t>(i)];
        box->setup(engine::Size(kBoxWidthShare * size.width, kBoxHeight), fontSize, fontSize, 0, text.placeholder,
                   delegate, engine::EditBox::InputMode::ANY, engine::EditBox::KeyboardReturnType::DONE);
        // Box 0 sits at mid-height, box 1 is 120 below it and box 2 is 240 below, which keeps them
        // all above the buttons at 350 below.
        box->setPosition(
            engine::Vec2(kBoxLeftShare * size.width, size.height / 2.0f - kBoxPitch * static_cast<float>(i)));
        box->setTitle(text.title);
        page->addChild(box);
        box->setBoxString(text.firstText);
        boxes[static_cast<std::size_t>(i)] = box;
    }
    // Holds references only, which is enough because the handlers belong to the caller and the
    // table is gone when this call returns.
    struct Placed {
        const char* title;
        const engine::Color3B& highlighted;
        float x;
        const engine::Control::Handler& handler;
    };
    const Placed buttons[] = {
        {"Update", engine::Color3B::RED, size.width / 2.0f - kButtonBesideMiddle, update},
        {"Back", engine::Color3B::BLACK, size.width / 2.0f + kButtonBesideMiddle, back},
    };
    for (const Placed& placed : buttons) {
        engine::ControlButton* button =
            QOXTestPageTools::createSystemFontButton(placed.title, placed.highlighted, page, placed.handler);
        if (button == nullptr) {
            continue;
        }
        // On a page 640 wide the buttons stand at x 120 and 520.
        button->setPosition(engine::Vec2(placed.x, size.height / 2.0f - kButtonBelowMiddle));
        page->addChild(button);
    }
    return boxes;
}

std::string QOXTestUnitIncentive::boxText(const Boxes& boxes, int index)
{
    if (index < 0 || index >= kBoxCount || !boxes[static_cast<std::size_t>(index)]) {
        return "";
    }
    return boxes[static_cast<std::size_t>(index)]->getBoxString();
}

engine::Dictionary* QOXTestUnitIncentive::masterRecordOf(const LocalMasterData* table, const std::string& idText)
{
    if (table == nullptr) {
        return nullptr;
    }
    // 0 for a text without a number, an id no table holds.
    return table->getRecordByMasterId(std::strtol(idText.c_str(), nullptr, 10));
}

QOXTestUnitIncentive::~QOXTestUnitIncentive() = default;

bool QOXTestUnitIncentive::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _unit = QOXUnit::create(1);
    if (QOXUnitIncentiveNode* node = QOXUnitIncentiveNode::createFromCcbi()) {
        addChild(node);
        _incentive = node;
    } else {
        // A missing entry does not fail the page: _incentive stays null, and the later uses allow
        // for that.
        engine::Log::error(kTag, "no unit reward entry: its layout could not be read");
    }
    return true;
}

void QOXTestUnitIncentive::onEnter()
{
    QOXPageLayer::onEnter();
    // The order of the texts fixes the indexes that updateIncentive reads: 0 for the id, 1 for the
    // background, 2 for the belt.
    _boxes = buildIncentiveScreen(
        this, _incentive.get(), this,
        {{{" Please enter unit id", "ユニットID", std::to_string(kDefaultUnitId)},
          {" Please enter bg path", "背景画像パス (ガチャ仕様なら空)", "phtml/sp/image/story/bg/101.png"},
          {" Please enter belt path", "帯画像パス (非表示なら空)", "phtml/img/qox/incentive/obi/obi1.png"}}},
        [this](engine::Ref* sender, engine::Control::EventType event) { touchUpUpdateButton(sender, event); },
        [this](engine::Ref* sender, engine::Control::EventType event) { touchUpBackButton(sender, event); });
    // Reads the boxes, so it has to follow the call that creates and fills them.
    updateIncentive();
}

TestBattleEditBox* QOXTestUnitIncentive::getEditBox(int index) const
{
    return index >= 0 && index < kBoxCount ? _boxes[static_cast<std::size_t>(index)].get() : nullptr;
}

void QOXTestUnitIncentive::touchUpUpdateButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    updateIncentive();
}

void QOXTestUnitIncentive::touchUpBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    QOXTestPageTools::showUITestMenu();
}

void QOXTestUnitIncentive::updateIncentive()
{
    const std::string idText = boxText(_boxes, 0);
    const std::string background = boxText(_boxes, 1);
    const std::string belt = boxText(_boxes, 2);
    engine::Dictionary* record = masterRecordOf(QOXStaticDataCollection::sharedInstance()->getUnitMaster(), idText);
    if (record == nullptr || !_unit) {
        return;
    }
    // The master record goes into the unit first, because the entry is given a pointer to this
    // unit and should show the new one.
    _unit->setMaster(record);
    if (_incentive) {
        _incentive->update(QOXIncentiveNode::Config{_unit.get(), background, belt, ""});
    }
}
