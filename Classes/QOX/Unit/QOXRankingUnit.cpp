/*
 * Builds a ranking row from its layout file and fills it from a ranking entry. While the layout is
 * read, the member and selector callbacks bind the named nodes and connect the touch button. After
 * that, update keeps the entry and refreshes the badge, title, message and icon in turn, each step
 * doing nothing when its node was not bound. A tap passes the kept entry to the observer, so what
 * is reported is what the row last showed.
 */
#include "QOX/Unit/QOXRankingUnit.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Unit/QOXRankingUnitLoader.h"
#include "QOX/Unit/QOXRankingUnitObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <map>

namespace {

// The factor between the 640-wide layout measure and the design resolution: a design width of 1280
// gives 2, so the rank's font size of 34 becomes 68.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

std::string rankText(const char* format, int rank)
{
    // The format must take exactly one int. A result longer than 95 characters is cut, since
    // snprintf keeps the last place for the terminator.
    char text[96];
    std::snprintf(text, sizeof text, format, rank);
    return text;
}

} // namespace

QOXRankingUnit::~QOXRankingUnit() = default;

QOXRankingUnit* QOXRankingUnit::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXRankingUnit>(kLayoutFile, kLoaderName, QOXRankingUnitLoader::create(),
                                                    kLoaderName, "no ranking row from ");
}

void QOXRankingUnit::onEnter()
{
    CCBCustomLayer::onEnter();
    // A layout without the button leaves the pointer null, and the row then simply takes no taps.
    if (_touchButton) {
        _touchButton->setSwallowsTouches(false);
        _touchButton->setValidMoveDistanceAsTap(kTapDistance);
    }
}

bool QOXRankingUnit::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The maps hold the addresses of the member pointers, so the binder can fill the right field
    // from the name. A new node in the layout needs an entry here under its exact name.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"RankSprite", &_rankSprite},
                                                                            {"UnitIconSprite", &_unitIconSprite}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"UnitNameLabel", &_unitNameLabel},
                                                                          {"MessageLabel", &_messageLabel}};
    const std::map<std::string, engine::RefPtr<KWControlButton>*> buttons = {{"TouchButton", &_touchButton}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, sprites, labels, buttons);
}

engine::MenuItemHandler QOXRankingUnit::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXRankingUnit::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfTouchButton") {
        return {};
    }
    // The handler captures a plain pointer to the row, so it must not be called once the row is
    // destroyed.
    return [this](engine::Ref*, int) { actionOfTouchButton(); };
}

void QOXRankingUnit::actionOfTouchButton()
{
    if (_observer != nullptr) {
        // Before the first update the entry is null, and the observer is handed that null.
        _observer->tappedRankingUnit(_entry.get());
    }
}

void QOXRankingUnit::update(QOXRankingUnitData* entry)
{
    if (entry == nullptr) {
        return;
    }
    // The entry is held by a RefPtr, so it is still there for a later tap after the caller lets go
    // of it.
    _entry = entry;
    updateRank(entry);
    updateTitle(entry);
    updateMessage(entry);
    updateUnitIcon(entry);
}

void QOXRankingUnit::updateRank(QOXRankingUnitData* entry)
{
    if (!_rankSprite || entry == nullptr) {
        return;
    }
    // A number left from an earlier entry has to go first: a place with its own picture adds no
    // label, and the old number would stay on top of it.
    _rankSprite->removeAllChildren();
    std::string picture = rankText(kRankPictureFormat, entry->getRank());
    // The file's presence decides the look. Place 3 asks for ranking_3.png; if that file is
    // missing, the plain badge is used and "3" is drawn on it.
    if (!engine::FileUtils::getInstance()->isFileExist(picture)) {
        picture = kBaseBadgePicture;
        engine::Label* number =
            engine::Label::createWithTTF(rankText("%d", entry->getRank()), kFont, kRankFontSize * designScale());
        if (number != nullptr) {
            number->enableShadow(engine::Color4B::BLACK, engine::Size(2.0f, -2.0f), 0);
            number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            number->ignoreAnchorPointForPosition(false);
            number->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
            const engine::Size& badge = _rankSprite->getContentSize();
            // Centred across the badge and raised by 8: on a badge of 100 by 100 the label sits at
            // (50, 58).
            number->setPosition(engine::Vec2(badge.width / 2.0f, badge.height / 2.0f + kRankLabelRise));
            _rankSprite->addChild(number);
        }
    }
    _rankSprite->setTexture(picture);
}

void QOXRankingUnit::updateTitle(QOXRankingUnitData* entry)
{
    if (!_unitNameLabel || entry == nullptr) {
        return;
    }
    const QOXUnit* unit = entry->getUnit();
    // With neither a title nor a unit the label is set to empty text, so nothing of the previous
    // entry remains.
    _unitNameLabel->setString(!entry->getTitle().empty() ? entry->getTitle()
                                                         : (unit != nullptr ? unit->getMaster().name : ""));
}

void QOXRankingUnit::updateMessage(QOXRankingUnitData* entry)
{
    if (!_messageLabel || entry == nullptr) {
        return;
    }
    const QOXUnit* unit = entry->getUnit();
    _messageLabel->setString(!entry->getMessage().empty() ? entry->getMessage()
                                                          : (unit != nullptr ? unit->getMaster().description : ""));
}

void QOXRankingUnit::updateUnitIcon(QOXRankingUnitData* entry)
{
    if (!_unitIconSprite || entry == nullptr) {
        return;
    }
    const QOXUnit* unit = entry->getUnit();
    // An entry without a unit asks for the icon of id 0.
    _unitIconSprite->setTexture(
        ResourcesManager::sharedManager()->getUnitIconFileNameByID(unit != nullptr ? unit->getMaster().m_card_id : 0));
}
