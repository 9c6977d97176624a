/*
 * Builds and redraws one row of material icons. The create() with a count puts the icons into the
 * row, and update() may then be called again and again: it works out the ids' attribute once,
 * passes it to the frame, background and recommend helpers, and then fills each icon from the
 * container. Those three marks are made on first need by showMark() and afterwards only shown,
 * hidden or changed, so a row can be reused for other ids.
 */
#include "QOX/Unit/QOXUnitMateIconTableCell.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateIcon.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

namespace {

// The slots lie 120 apart, and the array's size ties it to kMaxIcons, so a higher limit needs
// further positions here.
constexpr std::array<float, QOXUnitMateIconTableCell::kMaxIcons> kIconX{208.0f, 328.0f, 448.0f, 568.0f};
constexpr float kIconScale = 1.2f;
constexpr float kFrameX = 80.0f;
constexpr float kFrameTopInset = 14.0f;
constexpr float kBackgroundY = -26.0f;
const engine::Vec2 kRecommendPosition(78.0f, -10.0f);
const engine::Color4B kSameAttributeColor(114, 90, 45, 255);

// The picture path for an attribute: 3 gives "phtml/img/qox/unit/mate_frame_3.png". The buffer
// holds 95 characters and the end mark; snprintf cuts off a longer path instead of overrunning it.
std::string framePicture(int attribute)
{
    char file[96];
    std::snprintf(file, sizeof file, QOXUnitMateIconTableCell::kFramePicture, attribute);
    return file;
}

} // namespace

QOXUnitMateIconTableCell* QOXUnitMateIconTableCell::create(int count, QOXUnitMateIconObserver* observer)
{
    QOXUnitMateIconTableCell* cell = create();
    if (cell == nullptr) {
        return nullptr;
    }
    cell->_icons = engine::Array::create();
    // A count of 6 makes four icons, and a count of 0 or less makes a row without icons.
    for (int i = 0; i < std::min(count, kMaxIcons); ++i) {
        // An icon that cannot be made is left out without a gap, so update() gives its slot to the
        // next icon.
        if (QOXUnitMateIcon* icon = QOXUnitMateIcon::create()) {
            icon->setObserver(observer);
            cell->addChild(icon, kIconZ);
            cell->_icons->addObject(icon);
        }
    }
    return cell;
}

// Later ids overwrite earlier ones, and an id without a record changes nothing. For ids {a, b, c}
// where only a and b have records, the result is b's attribute. The row counts as one attribute,
// so the ids are expected to share it.
int QOXUnitMateIconTableCell::getAttr(const std::vector<int>& ids)
{
    int attribute = 1;
    UnitMasterData* table = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    if (table == nullptr) {
        return attribute;
    }
    for (int id : ids) {
        if (engine::Dictionary* record = table->getRecordByMasterId(static_cast<long>(id))) {
            // The 1 passed here is the same fallback as the start value above.
            attribute = DataConverter::toInt(record->objectForKey("5"), 1);
        }
    }
    return attribute;
}

bool QOXUnitMateIconTableCell::isValidIds(const std::vector<int>& ids)
{
    return std::any_of(ids.begin(), ids.end(), [](int id) { return id != 0; });
}

bool QOXUnitMateIconTableCell::isRecommend(const std::vector<int>& ids, QOXUnit* unit)
{
    return !ids.empty() && unit != nullptr && getAttr(ids) == unit->getMaster().attribute;
}

// The marks are drawn before the icons are looked at, so they follow the ids even in a row that
// has no icon array.
void QOXUnitMateIconTableCell::update(const std::vector<int>& ids, QOXUnitMateContainer* mates, QOXUnit* unit,
                                      const engine::Size& size)
{
    // Because getAttr() gives 1 even when no id has a record, the attribute alone cannot tell an
    // empty row from a real one. Without this check a row of zeros would show frame 1, and the
    // recommend mark too for a unit of attribute 1.
    const bool valid = isValidIds(ids);
    const int attribute = getAttr(ids);
    // A row drawn before the page has its unit has no attribute to match.
    const bool same = unit != nullptr && attribute == unit->getMaster().attribute;
    updateFrame(valid, attribute, size);
    updateBackground(valid && same, size);
    updateRecommendMark(valid && same);
    if (!_icons) {
        return;
    }
    for (std::size_t n = 0; n < _icons->count() && n < kIconX.size(); ++n) {
        auto* icon = dynamic_cast<QOXUnitMateIcon*>(_icons->getObjectAtIndex(n));
        if (icon == nullptr) {
            continue;
        }
        // A row may have fewer ids than icons; with two ids, icons 2 and 3 get id 0.
        const int id = n < ids.size() ? ids[n] : 0;
        QOXUnitMate* mate = mates != nullptr ? mates->getMateByMCardID(id) : nullptr;
        icon->setVisible(mate != nullptr);
        // A hidden icon is set up as well, with zero counts, so that nothing of an earlier row
        // stays in it.
        icon->setup(id, mate != nullptr ? mate->getNumOfPossession() : 0);
        icon->setSelectNum(mate != nullptr ? mate->getNumOfSelection() : 0);
        icon->setPosition(engine::Vec2(kIconX[n], _iconPositionY));
        icon->setScale(kIconScale);
    }
}

engine::Node* QOXUnitMateIconTableCell::showMark(int tag, bool shown, const std::function<engine::Node*()>& make)
{
    engine::Node* mark = getChildByTag(tag);
    if (!shown) {
        if (mark != nullptr) {
            mark->setVisible(false);
        }
        return nullptr;
    }
    if (mark == nullptr) {
        mark = make();
        if (mark == nullptr) {
            return nullptr;
        }
        // The tag doubles as the z order: background 1, frame 2, recommend mark 3, all below the
        // icons at kIconZ 4. Changing a Tag value therefore also changes what covers what.
        addChild(mark, tag, tag);
    }
    mark->setVisible(true);
    return mark;
}

void QOXUnitMateIconTableCell::updateFrame(bool valid, int attribute, const engine::Size& size)
{
    // Set when the sprite is created in this call. A new sprite already has the right picture;
    // only a reused one, which may show another attribute, needs its texture changed.
    bool made = false;
    engine::Node* frame = showMark(kTagFrame, valid, [&] {
        made = true;
        return engine::Sprite::create(framePicture(attribute));
    });
    if (frame == nullptr) {
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(frame); sprite != nullptr && !made) {
        sprite->setTexture(framePicture(attribute));
    }
    // For a row 120 high the frame's y is 120 / 2 - 14 = 46.
    frame->setPosition(engine::Vec2(kFrameX, size.height / 2 - kFrameTopInset));
}

void QOXUnitMateIconTableCell::updateBackground(bool shown, const engine::Size& size)
{
    engine::Node* background = showMark(kTagBackground, shown, [&] {
        return engine::LayerColor::create(kSameAttributeColor, size.width, size.height);
    });
    if (background != nullptr) {
        // The layer is created with the size of the first row that needed it, so a reused one must
        // be given the current size.
        background->setContentSize(size);
        background->setPosition(engine::Vec2(0.0f, kBackgroundY));
    }
}

void QOXUnitMateIconTableCell::updateRecommendMark(bool shown)
{
    if (engine::Node* mark = showMark(kTagRecommend, shown, [] { return engine::Sprite::create(kRecommendPicture); })) {
        mark->setPosition(kRecommendPosition);
    }
}
