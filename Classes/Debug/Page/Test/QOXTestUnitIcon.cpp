/*
 * Shows one icon of a made-up unit and lets a menu of toggles and a sort panel change what the
 * icon displays. The first onEnter makes the unit, then the icon, then the menu, and schedules the
 * icon's animation. A tapped toggle arrives in actionOfMenuItem, which changes the shared _unit
 * and then calls updateUI so that the icon reads the unit again. The type toggle also gives the
 * unit a new master record and replaces the icon, since the icon's class depends on
 * _currentTypeIndex. The sort panel answers through sortTypeChosen or sortTypeCancel, and both
 * close the modal layer.
 */
#include "Debug/Page/Test/QOXTestUnitIcon.h"

#include "Core/MasterData/UnitMasterData.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconForPictureInfo.h"
#include "QOX/Unit/QOXUnitSortPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"
#include "engine/ui/MenuItemToggle.h"

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "QOXTestUnitIcon";
constexpr const char* kCaptionFont = "Helvetica-Bold";
constexpr float kCaptionFontSize = 40.0f;
constexpr const char* kItemFont = "fonts/mplus-1c-bold.ttf";
constexpr float kItemFontSize = 48.0f;
constexpr float kTapWordSize = 30.0f;

engine::String* text(long long value)
{
    return engine::String::create(std::to_string(value));
}

int fontSize(float designSize)
{
    // The cast drops the fraction, so a scaled size of 43.7 becomes 43.
    return static_cast<int>(QOXTestPageTools::scaledFontSize(designSize));
}

// The selected entry of a toggle, and -1 for any other sender.
int selectedEntry(engine::Ref* sender)
{
    // A null sender fails the cast as well and ends in -1.
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    return toggle != nullptr ? toggle->getSelectedIndex() : -1;
}

} // namespace

QOXTestUnitIcon::~QOXTestUnitIcon() = default;

bool QOXTestUnitIcon::init()
{
    return QOXPageLayer::init();
}

void QOXTestUnitIcon::onEnter()
{
    QOXPageLayer::onEnter();
    // Coming back on stage (under a scene that took the page off for a while) keeps the screen.
    if (_built) {
        return;
    }
    _built = true;
    initUnit();
    // Needs the unit from the line above. The page passes itself as the observer, and
    // unitIconToCreation is where it names the icon class.
    initIcon(_unit.get(), QOXUnitIcon::createDependingOnObserver(this));
    initMenus();
    updateUI();
    // The interval is 3 + 1 = 4, one more than the bottom info animation lasts, so a round can end
    // before the next call.
    schedule(ENGINE_SCHEDULE_SELECTOR(QOXTestUnitIcon::updateUnitIconAnimation),
             getDurationOfBottomInfoAnimation() + 1.0f);
}

void QOXTestUnitIcon::setSortCondition(const QOXUnitSortCondition& condition)
{
    // Only the priority and the direction are copied, so the page keeps no tie to the condition
    // passed in, which can belong to a panel about to close.
    _sortCondition.setSortPriority(condition.getSortPriority());
    _sortCondition.setDescOrder(condition.isDescOrder());
}

engine::Dictionary* QOXTestUnitIcon::createDummyUnitData()
{
    auto draw = QOXTestPageTools::drawSample;
    // The base stats are drawn into locals first because the eq_ values below are derived from the
    // same numbers.
    const int level = draw(1, 100, 100);
    const int hp = draw(100, 8900, 8999);
    const int atk = draw(100, 8900, 8999);
    const int def = draw(100, 8900, 8999);
    const int re = draw(100, 800, 899);
    const int spd = draw(100, 800, 899);

    auto* owned = engine::Dictionary::create();
    owned->setObject(text(kSampleCardId), "m_card_id");
    owned->setObject(text(level), "lv");
    owned->setObject(text(hp), "hp");
    owned->setObject(text(atk), "atk");
    owned->setObject(text(def), "def");
    owned->setObject(text(re), "re");
    owned->setObject(text(spd), "spd");
    // The eq_ values lie a fixed step above the drawn ones: an hp of 4000 gives an eq_hp of 4100,
    // and an re of 500 gives an eq_re of 510.
    owned->setObject(text(hp + 100), "eq_hp");
    owned->setObject(text(atk + 100), "eq_atk");
    owned->setObject(text(def + 100), "eq_def");
    owned->setObject(text(re + 10), "eq_re");
    owned->setObject(text(spd + 10), "eq_spd");
    // The unit starts with the same 0 that the equipment toggle's OFF entry writes, so unit and
    // menu agree at first.
    owned->setObject(text(0), "m_eq_id");
    // 2147483648 is one more than INT_MAX and does not fit a 32-bit int, hence the floating-point
    // literal.
    owned->setObject(text(draw(1, 2147483648.0, INT_MAX)), "t_member_card_id");

    auto* master = engine::Dictionary::create();
    master->setObject(text(kSampleCardId), UnitMasterData::KEY_M_CARD_ID);
    master->setObject(text(5), UnitMasterData::KEY_ATTRIBUTE);
    master->setObject(text(4), UnitMasterData::KEY_RARE);
    master->setObject(text(20), UnitMasterData::KEY_COST);
    master->setObject(text(0), UnitMasterData::KEY_MATE_TYPE);
    master->setObject(text(0), UnitMasterData::KEY_PIC_ID);

    auto* data = engine::Dictionary::create();
    // initUnit and changeType look the two parts up under these exact keys.
    data->setObject(owned, "parameter");
    data->setObject(master, "MASTER");
    return data;
}

void QOXTestUnitIcon::initUnit()
{
    engine::Dictionary* data = createDummyUnitData();
    initUnit(dynamic_cast<engine::Dictionary*>(data->objectForKey("MASTER")),
             dynamic_cast<engine::Dictionary*>(data->objectForKey("parameter")));
}

void QOXTestUnitIcon::initUnit(engine::Dictionary* master, engine::Dictionary* owned)
{
    // The old unit is dropped before the new one is made. If creation fails, _unit stays null,
    // updateUI returns early and the toggles change nothing.
    _unit = nullptr;
    QOXUnit* unit = QOXUnit::create(1);
    if (unit == nullptr) {
        return;
    }
    unit->setMaster(master);
    unit->setParameter(owned);
    // Runs once both records are in place, the same order that QOXTestUnitSort::onEnter follows
    // for its units.
    unit->calculationStatus();
    unit->setHasStatus(true);
    _unit = unit;
}

void QOXTestUnitIcon::initIcon(QOXUnit* unit, QOXUnitIcon* icon)
{
    // The old icon goes before the new one is checked, so a null icon leaves the page with none;
    // updateUI and updateUnitIconAnimation then skip their work.
    if (_unitIcon) {
        _unitIcon->removeFromParent();
        _unitIcon = nullptr;
    }
    if (icon == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no unit icon to show");
        return;
    }
    // This update carries no sort text. Both callers in this class reach updateUI afterwards,
    // which adds it.
    icon->update(unit);
    const engine::Size size = getContentSize();
    icon->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.8f));
    addChild(icon);
    _unitIcon = icon;
}

void QOXTestUnitIcon::initMenus()
{
    auto handler = [this](engine::Ref* sender) { actionOfMenuItem(sender); };
    auto caption = [](const char* words) {
        engine::MenuItemFont* item =
            QOXTestPageTools::createMenuFontItem(words, kCaptionFont, fontSize(kCaptionFontSize), 0, nullptr);
        if (item != nullptr) {
            // A caption has no handler and only labels the toggle below it, so it is disabled to
            // take no taps.
            item->setEnabled(false);
        }
        return item;
    };
    auto entry = [](const char* words) {
        return QOXTestPageTools::createMenuFontItem(words, kItemFont, fontSize(kItemFontSize), 0, nullptr);
    };
    auto toggle = [&](int tag, std::initializer_list<const char*> entries) -> engine::MenuItem* {
        std::vector<engine::MenuItem*> items;
        for (const char* words : entries) {
            items.push_back(entry(words));
        }
        engine::MenuItemToggle* item = engine::MenuItemToggle::createWithCallback(handler, items);
        if (item != nullptr) {
            // The tag sits on the toggle, not on its entries, because actionOfMenuItem reads both
            // the tag and the selected index from the same sender.
            item->setTag(tag);
        }
        return item;
    };
    auto button = [&](int tag, const char* words) -> engine::MenuItem* {
        return QOXTestPageTools::createMenuFontItem(words, kItemFont, fontSize(kItemFontSize), tag, handler);
    };

    engine::MenuItem* back = button(kTagBack, "戻る");
    // The order is the layout: a row of two captions is followed by the row of the two controls
    // they name, and the last three items stand alone.
    const std::vector<engine::MenuItem*> items = {
        caption("ロック"),
        caption("そうび"),
        toggle(kTagLock, {"OFF", "ON"}),
        toggle(kTagEquip, {"OFF", "ON"}),
        caption("パーティ"),
        caption("タイプ"),
        toggle(kTagParty, {"除外", "未使用デッキ", "使用中デッキ"}),
        toggle(kTagType, {"OFF", "強化", "進化", "売却", "たち絵"}),
        caption("ソート"),
        caption("リーダー"),
        button(kTagSort, "選択"),
        toggle(kTagLeader, {"OFF", "ON"}),
        caption("選択番号"),
        toggle(kTagSelection, {"0", "1", "2"}),
        back,
    };
    // A single missing item drops the whole menu, because the column counts below are written for
    // the full list. The check also covers back, which is used directly further down.
    for (engine::MenuItem* item : items) {
        if (item == nullptr) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "the toggle menu lacks an item; no menu");
            return;
        }
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    if (menu == nullptr) {
        return;
    }
    const engine::Size size = getContentSize();
    menu->setContentSize(engine::Size(size.width, size.height * 0.7f));
    // The menu is 70 % of the page high and placed at half of that, 35 %, which leaves the upper
    // part to the icon at 80 %.
    menu->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.35f));
    // One number per row: six rows of two and three of one make 15, the number of items in the
    // list. Adding or removing an item means changing this list too.
    menu->alignItemsInColumns({2, 2, 2, 2, 2, 2, 1, 1, 1});
    // The back item sits on the page's lower edge, whatever the rows above it take.
    back->setPositionY(back->getContentSize().height / 2.0f - menu->getPositionY());
    addChild(menu);
}

void QOXTestUnitIcon::updateUI()
{
    if (!_unitIcon || !_unit) {
        return;
    }
    _unitIcon->update(_unit.get(), _unit->getUnitInfoBySortType(_sortCondition.getSortPriority()));
}

void QOXTestUnitIcon::updateUnitIconAnimation(float /*dt*/)
{
    // The schedule keeps running while changeType swaps icons, so the current icon is looked up on
    // every call.
    if (_unitIcon) {
        _unitIcon->updateAtMatchedTiming(_unit.get());
    }
}

QOXUnitIcon* QOXTestUnitIcon::unitIconToCreation()
{
    // Entries 0 to 3 use the ordinary icon, 4 the picture one. The index must therefore be set
    // before an icon is requested.
    if (_currentTypeIndex >= kPictureTypeIndex) {
        return QOXUnitIconForPictureInfo::create();
    }
    return QOXUnitIcon::create();
}

float QOXTestUnitIcon::getDurationOfBottomInfoAnimation()
{
    return 3.0f;
}

void QOXTestUnitIcon::tappedIcon(QOXUnitIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    // The icon is a child of the page, so its position is already in the label's coordinates. An
    // icon at y 800 and 120 high starts the label at 860.
    const engine::Vec2 start = icon->getPosition() + engine::Vec2(0.0f, icon->getContentSize().height / 2.0f);
    QOXTestPageTools::floatResultLabel(this, kTapWord, kTapWordSize, start);
}

QOXUnitSortPanel* QOXTestUnitIcon::openSortPanel(KWScene* scene, const engine::Size& pageSize,
                                                 QOXUnitSortPanelObserver* observer,
                                                 const QOXUnitSortCondition& condition)
{
    if (scene == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no scene to show the sort panel in");
        return nullptr;
    }
    QOXUnitSortPanel* panel = QOXUnitSortPanel::createFromCcbi();
    if (panel == nullptr) {
        return nullptr;
    }
    // Set before the panel is shown, so a choice cannot come before there is an observer to hear
    // it.
    panel->setObserver(observer);
    if (!ModalCloseInTapLayer::showCentred(scene, pageSize, panel)) {
        return nullptr;
    }
    panel->setupSortMenu();
    panel->setSortCondition(&condition);
    return panel;
}

void QOXTestUnitIcon::showSortPanel()
{
    openSortPanel(pageScene(), getContentSize(), this, _sortCondition);
}

void QOXTestUnitIcon::sortTypeChosen(QOXUnitSortPanel* /*panel*/, QOXUnitSortCondition* sortCondition,
                                     QOXUnitFilterCondition* /*filterCondition*/)
{
    // The values are copied before the layer is dismissed, because the condition belongs to the
    // panel. Without a condition the previous one stays in force.
    if (sortCondition != nullptr) {
        setSortCondition(*sortCondition);
    }
    updateUI();
    dismissModalLayer();
}

void QOXTestUnitIcon::sortTypeCancel(QOXUnitSortPanel* /*panel*/)
{
    dismissModalLayer();
}

void QOXTestUnitIcon::actionOfMenuItem(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    const int tag = node->getTag();
    // Back and sort are handled before the unit is checked, so both work even when no unit could
    // be made.
    if (tag == kTagBack) {
        QOXTestPageTools::showUITestMenu();
        return;
    }
    if (tag == kTagSort) {
        showSortPanel();
        return;
    }
    const int entry = selectedEntry(sender);
    if (entry < 0 || !_unit) {
        return;
    }
    switch (tag) {
    case kTagLock:
        _unit->setLockStatus(entry == 1);
        break;
    case kTagEquip:
        // getParameter gives access to the unit's own data, so the assignment changes the unit
        // directly.
        _unit->getParameter().m_eq_id = entry == 1 ? kSampleEquipmentId : 0;
        break;
    case kTagParty:
        // The second entry is the party not in use (2), the third the one in use (1).
        _unit->setDeckStatus(entry == 1 ? 2 : entry == 2 ? 1 : 0);
        break;
    case kTagType:
        changeType(entry);
        break;
    case kTagLeader:
        _unit->setLeaderStatus(entry == 1);
        break;
    case kTagSelection:
        _unit->setSelectionNumber(entry);
        break;
    default:
        // An unknown tag changed nothing, so it leaves without a redraw.
        return;
    }
    updateUI();
}

void QOXTestUnitIcon::changeType(int entry)
{
    int mateType = 0;
    int pictureId = 0;
    // Entry 2 gives mate type 2 and picture 0, entry 4 gives mate type 0 and picture 1234, and
    // entry 0 gives 0 for both. _unit must not be null here, which actionOfMenuItem checks.
    if (entry >= 1 && entry <= 3) {
        mateType = entry;
    } else if (entry == kPictureTypeIndex) {
        pictureId = kSamplePictureId;
    }
    // Only the master part of the fresh data is used. Its values are constants, so the unit keeps
    // the stats it was first given.
    auto* master = dynamic_cast<engine::Dictionary*>(createDummyUnitData()->objectForKey("MASTER"));
    if (master == nullptr) {
        return;
    }
    master->setObject(text(mateType), UnitMasterData::KEY_MATE_TYPE);
    master->setObject(text(pictureId), UnitMasterData::KEY_PIC_ID);
    _unit->setMaster(master);
    // Must come before the icon is made, since unitIconToCreation reads it to choose the class.
    _currentTypeIndex = entry;
    initIcon(_unit.get(), QOXUnitIcon::createDependingOnObserver(this));
}
