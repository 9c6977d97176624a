/*
 * Builds a sample unit from drawn and fixed values and shows it in a detail panel on a modal
 * layer. On entering, createDummyData supplies two dictionaries, one for the owned unit and one
 * for its master row, which are handed to the unit before its status is calculated; then the two
 * buttons are placed. The detail button opens a new panel with this page as its observer, and the
 * panel's close call comes back here to dismiss the modal layer. _unit and _panel keep both
 * objects between those calls, and the observer link is cut whenever a panel is replaced or the
 * page goes away.
 */
#include "Debug/Page/Test/QOXTestUnitDetail.h"

#include "Core/Json/DataConverter.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/PageMenu/QOXScene.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kTag = "QOXTestUnitDetail";

// The unit master table's columns the panel reads.
constexpr const char* kColumnCardId = "1";
constexpr const char* kColumnName = "2";
constexpr const char* kColumnRare = "3";
constexpr const char* kColumnRareMax = "4";
constexpr const char* kColumnAttribute = "5";
constexpr const char* kColumnCost = "9";
constexpr const char* kColumnLvMax = "10";
constexpr const char* kColumnLvMaxThr = "11";
constexpr const char* kColumnDescription = "12";

// One row of input for drawSample, with the key its result is stored under. The span is one more
// than the distance from base to maximum, so that truncation can still reach the maximum: 500 +
// 0.999 * 501 is 1000.499, which becomes 1000.
struct SampleRange {
    const char* key;
    double base;
    double span;
    int maximum;
};

// Drawn in this order, each anew.
constexpr SampleRange kOwnedRanges[] = {
    {"lv", 1, 60, 60},         {"hp", 500, 501, 1000}, {"atk", 500, 501, 1000},  {"def", 500, 501, 1000},
    {"re", 20, 31, 50},        {"spd", 20, 31, 50},    {"eq_hp", -20, 221, 200}, {"eq_atk", -20, 221, 200},
    {"eq_def", -20, 221, 200}, {"eq_re", -10, 21, 10}, {"eq_spd", -10, 21, 10},
};
// Gives 0 for a draw below 0.5 and 1 otherwise.
constexpr SampleRange kLockRange{"lock_flg", 0, 2, 1};
constexpr SampleRange kPercentRange{"per", 0, 101, 100};

void setText(engine::Dictionary* dictionary, const char* key, const std::string& text)
{
    dictionary->setObject(engine::String::create(text), key);
}

// Numbers are stored as text, so whoever reads the dictionary has to convert them back.
void setNumber(engine::Dictionary* dictionary, const char* key, int value)
{
    setText(dictionary, key, std::to_string(value));
}

// Also returns the stored value, so that another entry can be derived from the same draw.
int drawInto(engine::Dictionary* dictionary, const SampleRange& range)
{
    const int value = QOXTestPageTools::drawSample(range.base, range.span, range.maximum);
    setNumber(dictionary, range.key, value);
    return value;
}

} // namespace

QOXTestUnitDetail::~QOXTestUnitDetail()
{
    // The modal layer may still hold the panel after this page is gone, and the panel would then
    // call back into a destroyed observer.
    if (_panel) {
        _panel->setObserver(nullptr);
    }
}

bool QOXTestUnitDetail::init()
{
    return QOXPageLayer::init();
}

engine::Dictionary* QOXTestUnitDetail::createDummyData()
{
    engine::Dictionary* owned = engine::Dictionary::create();
    setNumber(owned, "m_card_id", kSampleCardId);
    for (const SampleRange& range : kOwnedRanges) {
        drawInto(owned, range);
    }
    setNumber(owned, "m_eq_id", kSampleEquipmentId);
    drawInto(owned, kLockRange);
    // The text below is worked out from this same draw, so the two entries agree: 37 percent gives
    // "あと63".
    const int percent = drawInto(owned, kPercentRange);
    char rest[32];
    std::snprintf(rest, sizeof(rest), "あと%d", 100 - percent);
    setText(owned, "restExp", rest);

    engine::Dictionary* master = engine::Dictionary::create();
    // The same card id as in the owned part, so that the two describe one unit.
    setNumber(master, kColumnCardId, kSampleCardId);
    setNumber(master, kColumnRare, 3);
    setNumber(master, kColumnRareMax, 5);
    setNumber(master, kColumnAttribute, 5);
    // Equal to the top of the "lv" range, so a drawn level does not pass the unit's limit.
    setNumber(master, kColumnLvMax, 60);
    setNumber(master, kColumnLvMaxThr, 0);
    setNumber(master, kColumnCost, 2);
    setText(master, kColumnName, "ヴァルキリー");
    setText(master, kColumnDescription, "ヴァルキリーのユニット説明");

    engine::Dictionary* data = engine::Dictionary::create();
    // onEnter looks the two parts up again by these keys, so a change here has to be made there
    // too.
    data->setObject(owned, "parameter");
    data->setObject(master, "UNIT_MASTER");
    return data;
}

void QOXTestUnitDetail::onEnter()
{
    QOXPageLayer::onEnter();
    QOXUnit* unit = QOXUnit::create(1);
    if (unit == nullptr) {
        engine::Log::error(kTag, "no sample unit could be made");
        return;
    }
    // Keeps the unit for showUnitDetail, which runs later, when the button is pressed.
    _unit = unit;
    engine::Dictionary* data = createDummyData();
    auto* owned = dynamic_cast<engine::Dictionary*>(data->objectForKey("parameter"));
    unit->setParameter(owned);
    unit->setMaster(dynamic_cast<engine::Dictionary*>(data->objectForKey("UNIT_MASTER")));
    // Comes after both dictionaries are set, so that the calculation can see them.
    unit->calculationStatus();
    // The panel draws the lock button from this flag, so it is settled before any panel opens.
    unit->setLockStatus(DataConverter::toBool(owned != nullptr ? owned->objectForKey("lock_flg") : nullptr, false));
    initSubLayers();
}

void QOXTestUnitDetail::initSubLayers()
{
    const engine::Size size = getContentSize();
    const engine::Size buttonSize(kButtonWidth, kButtonHeight);
    // One handler serves both buttons; actionOfButton tells them apart by tag.
    auto handler = [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); };
    struct Placed {
        const char* title;
        int tag;
        float y;
    };
    const Placed buttons[] = {
        {"ユニット詳細", kTagDetail, size.height / 2.0f + kButtonOffset},
        {"戻る", kTagBack, size.height / 2.0f - kButtonOffset},
    };
    for (const Placed& placed : buttons) {
        engine::ControlButton* button =
            QOXTestPageTools::createCommonButton(placed.title, placed.tag, buttonSize, this, handler);
        if (button == nullptr) {
            // A button that cannot be made is left out and the other one is still placed.
            continue;
        }
        button->setPosition(engine::Vec2(size.width / 2.0f, placed.y));
        addChild(button);
    }
}

void QOXTestUnitDetail::actionOfButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    // The tag belongs to the node class, so the sender is cast first; a null sender or one of
    // another kind is ignored.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    switch (node->getTag()) {
    case kTagDetail:
        showUnitDetail();
        break;
    case kTagBack:
        QOXTestPageTools::showUITestMenu();
        break;
    default:
        break;
    }
}

void QOXTestUnitDetail::showUnitDetail()
{
    KWScene* scene = pageScene();
    ModalCloseInTapLayer* modal = ModalCloseInTapLayer::create();
    QOXUnitListDetailLayer* panel = QOXUnitListDetailLayer::createFromCcbi();
    // All three are checked before anything is changed, so a failure leaves a panel opened
    // earlier, and its observer, as they were.
    if (scene == nullptr || modal == nullptr || panel == nullptr) {
        engine::Log::error(kTag, "the unit detail panel cannot be shown");
        return;
    }
    modal->setContentSize(getContentSize());
    modal->setPosition(engine::Vec2(0.0f, 0.0f));
    // Once _panel is overwritten the destructor can no longer reach the earlier panel, so its link
    // to this page has to be cut here.
    if (_panel && _panel != panel) {
        _panel->setObserver(nullptr);
    }
    panel->setObserver(this);
    _panel = panel;
    modal->addContentsNode(panel);
    scene->dismissAndDisplayModalLayer(modal);
    // The panel is filled last, after it has been put on the modal layer and that layer handed to
    // the scene.
    panel->update(_unit.get(), nullptr);
}

void QOXTestUnitDetail::close(QOXUnitListDetailLayer* /*panel*/)
{
    QOXPageLayer::playSECancel();
    // Uses the running scene, and only if it is a QOXScene; otherwise the cancel sound plays and
    // nothing is dismissed. The panel stays in _panel until the next one opens or the page is
    // destroyed.
    if (auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->dismissModalLayer();
    }
}
