/*
 * Fills a card about one material and reshapes it around the list of units that use it. A set-up
 * puts back the layout's shape, empties the list, writes the texts and picture, and then either
 * grows the card for its rows of icons or swaps in the short background. Both reshaping steps work
 * from the current sizes and positions, so they count on that restore to start from the layout's
 * shape.
 */
#include "UnitMenu/Evolution/QOXEvoMateDetail.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWLayoutCoordinator.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <map>

namespace {

// Master columns of the unit table.
constexpr const char* kNameColumn = "2";
constexpr const char* kDescColumn = "12";
constexpr const char* kSellColumn = "37";

// The format must take exactly one int. The longest text made here is "Silver Coins " with a
// signed int, 13 + 11 = 24 characters, which fits the buffer.
std::string formatNumber(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void setText(const engine::RefPtr<engine::Label>& label, const std::string& text)
{
    if (label) {
        label->setString(text);
    }
}

} // namespace

QOXEvoMateDetail::~QOXEvoMateDetail() = default;

QOXEvoMateDetail* QOXEvoMateDetail::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEvoMateDetail>(kLayoutFile, kLoaderName, QOXEvoMateDetailLoader::create(),
                                                          true);
}

bool QOXEvoMateDetail::init()
{
    return CCBCustomLayer::init();
}

bool QOXEvoMateDetail::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // There is one table per node type because the members' RefPtr types differ; each entry holds
    // the member's address, so binding writes straight into it.
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> frames = {{"BGFrame", &_bgFrame}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"ListNode", &_listNode}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"TitleLabel", &_titleLabel},       {"UnitNameLabel", &_unitNameLabel},
        {"UnitDescLabel", &_unitDescLabel}, {"UnitNumLabel", &_unitNumLabel},
        {"UnitSellLabel", &_unitSellLabel}, {"EvoListTitleLabel", &_evoListTitleLabel},
    };
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"UnitSprite", &_unitSprite}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, frames, nodes, labels, sprites);
}

void QOXEvoMateDetail::setup(QOXUnitContainer* units, int mateId, int heldCount, bool showUsers)
{
    // This has to come first: otherwise a second material would grow or shrink the card from the
    // shape the first one left.
    restoreShape();
    if (_listNode) {
        _listNode->removeAllChildren();
    }
    setupMateUnit(mateId, heldCount);
    setupEvoList(mateId, units, showUsers);
}

void QOXEvoMateDetail::restoreShape()
{
    // The first call must run before any change to the card, since what it records is taken as the
    // layout's shape; it has nothing to put back and returns.
    if (!_loadedShape) {
        Shape shape;
        for (engine::Node* child : getChildren()) {
            // The saved nodes are held by reference, so the pointers are still valid when a later
            // set-up moves them back.
            shape.places.emplace_back(child, child->getPosition());
        }
        shape.size = getContentSize();
        if (_bgFrame) {
            shape.frame = _bgFrame->getSpriteFrame();
            shape.insets = _bgFrame->getCapInsets();
            shape.frameSize = _bgFrame->getPreferredSize();
        }
        shape.listTitleShown = _evoListTitleLabel && _evoListTitleLabel->isVisible();
        _loadedShape = std::move(shape);
        return;
    }
    for (const auto& [node, place] : _loadedShape->places) {
        node->setPosition(place);
    }
    setContentSize(_loadedShape->size);
    if (_bgFrame) {
        // The picture goes back before the insets and size, so that the saved values are the last
        // ones applied to the frame.
        if (_loadedShape->frame) {
            _bgFrame->setSpriteFrame(_loadedShape->frame.get());
        }
        _bgFrame->setCapInsets(_loadedShape->insets);
        _bgFrame->setPreferredSize(_loadedShape->frameSize);
    }
    if (_evoListTitleLabel) {
        _evoListTitleLabel->setVisible(_loadedShape->listTitleShown);
    }
}

void QOXEvoMateDetail::setupMateUnit(int mateId, int heldCount)
{
    UnitMasterData* table = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    engine::Dictionary* record = table != nullptr ? table->getRecordByMasterId(static_cast<long>(mateId)) : nullptr;
    // Gives null for each column when the table or the record is missing, so the conversions below
    // fall back on their defaults without tests of their own.
    const auto column = [record](const char* key) { return record != nullptr ? record->objectForKey(key) : nullptr; };
    setText(_unitNameLabel, DataConverter::toString(column(kNameColumn), ""));
    setText(_unitDescLabel, DataConverter::toString(column(kDescColumn), ""));
    setText(_unitSellLabel, formatNumber("Silver Coins %d", DataConverter::toInt(column(kSellColumn), 0)));
    if (_unitSprite) {
        _unitSprite->setTexture(ResourcesManager::sharedManager()->getUnitIconFileNameByID(mateId));
    }
    setText(_unitNumLabel, formatNumber("%d", heldCount));
}

engine::Sprite* QOXEvoMateDetail::userIcon(int mCardId, const QOXUnitContainer* units)
{
    engine::Sprite* icon = engine::Sprite::create(ResourcesManager::sharedManager()->getUnitIconFileNameByID(mCardId));
    if (icon == nullptr || units == nullptr || units->existUnit(mCardId)) {
        return icon;
    }
    if (engine::Sprite* cover = engine::Sprite::create(kCoverPicture)) {
        const engine::Size& size = icon->getContentSize();
        // A child's position counts from its parent's lower left corner, so half the icon's size
        // puts the cover over its middle.
        cover->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        cover->setOpacity(kCoverOpacity);
        icon->addChild(cover);
    }
    return icon;
}

void QOXEvoMateDetail::setupEvoList(int mateId, QOXUnitContainer* units, bool showUsers)
{
    const std::vector<int> ids = QOXUnitHelper::getMCardIdsByEvoMateId(mateId);
    if (ids.empty() || !showUsers) {
        removeEvoList();
        return;
    }
    std::vector<engine::Node*> icons;
    for (int id : ids) {
        // The limit counts icons made, not ids tried, so an id without a picture does not use up
        // one of the places.
        if (static_cast<int>(icons.size()) == kMaxUsers) {
            break;
        }
        engine::Sprite* icon = userIcon(id, units);
        if (icon == nullptr) {
            continue;
        }
        if (_listNode) {
            _listNode->addChild(icon);
        }
        icons.push_back(icon);
    }
    // No picture could be made: a card without users is the short one.
    if (icons.empty()) {
        removeEvoList();
        return;
    }
    KWLayoutCoordinator::alignNodesToCenter(icons, engine::Vec2::ZERO, kUsersPerRow, kUserCell, kUserCell);
    const auto count = static_cast<int>(icons.size());
    // Rounds up to whole rows: 4 icons give 7 / 4 = 1 row and a height of 120, 5 icons give 8 / 4
    // = 2 rows and 240.
    const int rows = (count + kUsersPerRow - 1) / kUsersPerRow;
    const float height = kUserCell * static_cast<float>(rows);
    // The layout already has room for one row, so one row adds 0 and two rows add 240 - 120 = 120.
    expandHeight(height - kUserCell);
    if (_listNode) {
        // expandHeight leaves ListNode in place, so it is raised here by half the whole list, 60
        // for one row and 120 for two. The icons centred on it then keep their lower edge where
        // the layout put the node.
        _listNode->setPosition(_listNode->getPosition() + engine::Vec2(0.0f, height / 2.0f));
    }
}

void QOXEvoMateDetail::removeEvoList()
{
    if (!_bgFrame) {
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kShortFramePicture);
    engine::SpriteFrame* frame = texture != nullptr
                                     ? engine::SpriteFrame::createWithTexture(
                                           texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()))
                                     : nullptr;
    // Everything that can fail comes before the first change, so a picture that does not load
    // leaves the card whole.
    if (frame == nullptr) {
        return;
    }
    if (_evoListTitleLabel) {
        _evoListTitleLabel->setVisible(false);
    }
    // The old height must be read before the frame gets its new picture and size.
    const float oldHeight = _bgFrame->getContentSize().height;
    const float newHeight = texture->getContentSize().height;
    _bgFrame->setSpriteFrame(frame);
    _bgFrame->setCapInsets(engine::Rect::ZERO);
    // The frame takes the picture's own size: the short card is as large as its background.
    _bgFrame->setPreferredSize(texture->getContentSize());
    const float drop = oldHeight - newHeight;
    for (engine::Node* child : getChildren()) {
        // The frame shrinks around its centre, so it moves only half as far as the rest. A frame
        // 400 high at y 200 that becomes 250 high moves down 75 to y 125, and its lower edge stays
        // at 0, while the other children move down 150.
        const float dy = child == _bgFrame.get() ? drop / 2.0f : drop;
        child->setPosition(child->getPosition() - engine::Vec2(0.0f, dy));
    }
    setContentSize(_bgFrame->getContentSize());
}

void QOXEvoMateDetail::expandHeight(float dh)
{
    if (_bgFrame) {
        const engine::Size size = _bgFrame->getPreferredSize();
        _bgFrame->setPreferredSize(engine::Size(size.width, size.height + dh));
    }
    for (engine::Node* child : getChildren()) {
        // The list is positioned by setupEvoList from the height of all its rows, so moving it
        // here as well would raise it twice.
        if (child == _listNode.get()) {
            continue;
        }
        // Half of dh keeps the frame's lower edge still: 300 high at y 150 becomes 420 high at y
        // 210 for a dh of 120, and both start at 0.
        const float dy = child == _bgFrame.get() ? dh / 2.0f : dh;
        child->setPosition(child->getPosition() + engine::Vec2(0.0f, dy));
    }
    const engine::Size size = getContentSize();
    // The card's size is raised by dh instead of being set to the frame's, so a difference between
    // the two is kept and the card also grows without a frame.
    setContentSize(engine::Size(size.width, size.height + dh));
}
