/*
 * Draws a training confirmation reply onto a layout read from a ccbi file and passes taps on to an
 * observer. While createFromCcbi reads the file, onAssignMember fills the node members by name and
 * onResolveControlSelector supplies the button handlers; initAtLoaded then connects the unit
 * panel. After that, update takes the values from the data source and fills the read-outs, panel,
 * materials and banners, and last the card picture or the skeleton. Material units and counted
 * pieces share one row of ten places, so updateMates runs before updateMixMates and both add to
 * _filledMatePlaces.
 */
#include "UnitMenu/Mix/QOXMixConfUILayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXMotionPlayerUnit.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/List/ActionSynchronizer.h"
#include "UnitMenu/Mix/QOXMixConfDataSource.h"
#include "UnitMenu/Mix/QOXMixConfUILayerLoader.h"
#include "UnitMenu/Mix/QOXMixConfUILayerObserver.h"
#include "UnitMenu/Mix/QOXMixUnitLayerLoader.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <map>

// The observer is a plain pointer this layer does not own, so it is only forgotten here, not
// released.
QOXMixConfUILayer::~QOXMixConfUILayer()
{
    _observer = nullptr;
}

QOXMixConfUILayer* QOXMixConfUILayer::createFromCcbi()
{
    QOXMixConfUILayer* layer = QOXDialogParts::readLayoutAs<QOXMixConfUILayer>(
        kLayoutFile, kLoaderName, QOXMixConfUILayerLoader::create(), true,
        {{QOXMixUnitLayer::kLoaderName, QOXMixUnitLayerLoader::create()},
         {kSwallowLayerLoaderName, KWSwallowTouchLayerOfTesselBuilderLoader::create()}});
    // The panel member is filled while the file is read, so it can be connected only now and not
    // in init. A failed read skips this and returns null.
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMixConfUILayer::init()
{
    return CCBCustomLayer::init();
}

void QOXMixConfUILayer::initAtLoaded()
{
    if (_unitBaseParamLayer) {
        _unitBaseParamLayer->setObserver(this);
    }
}

// Both the shared manager and its motion resources may be null, in which case there is nothing to
// drop.
void QOXMixConfUILayer::onExit()
{
    CCBCustomLayer::onExit();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    if (MotionResources* motions = resources != nullptr ? resources->getMotionResources() : nullptr) {
        motions->removeSpineDataToLeaveKeepIds();
    }
}

std::string QOXMixConfUILayer::matePlaceName(int place)
{
    return "MateUnitNode" + std::to_string(place);
}

// Matches a layout name to the member that keeps the node. The tables hold the addresses of this
// instance's members, so they are built anew on each call and are not static. Names meant for
// another target are refused before any table is built.
bool QOXMixConfUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<QOXMixUnitLayer>*> panels = {
        {"UnitBaseParamLayer", &_unitBaseParamLayer},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"UnitMateNode", &_unitMateNode},
        {"BaseUnitNode", &_baseUnitNode},
        {"CampaignNode", &_campaignNode},
    };
    std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"BaseUnitSprite", &_baseUnitSprite},
    };
    // Place numbers start at 1 and the array at 0: "MateUnitNode3" fills _mateUnitNodes[2], and
    // "MateUnitNode10" the last element.
    for (int place = 1; place <= kMatePlaceCount; ++place) {
        sprites.emplace(matePlaceName(place), &_mateUnitNodes[static_cast<std::size_t>(place - 1)]);
    }
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"ExpLabel", &_expLabel},
        {"CoinLabel", &_coinLabel},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"LimitBreakButton", &_limitBreakButton},
        {"EvoButton", &_evoButton},
        {"BaseButton", &_baseButton},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, panels, nodes, sprites, labels, buttons);
}

engine::MenuItemHandler QOXMixConfUILayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

// Looks the selector up by name and wraps the method found in a handler. An unknown name or
// another target gets an empty handler. The handler captures this layer without retaining it, so
// it must not be called after the layer is gone.
engine::ControlHandler QOXMixConfUILayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Action = void (QOXMixConfUILayer::*)(engine::Ref*);
    // The table holds method pointers and no instance, so one static copy serves every layer of
    // this class.
    static const std::map<std::string, Action> kActions = {
        {"actionOfBackButton", &QOXMixConfUILayer::actionOfBackButton},
        {"actionOfDecisionButton", &QOXMixConfUILayer::actionOfDecisionButton},
        {"actionOfBaseButton", &QOXMixConfUILayer::actionOfBaseButton},
        {"actionOfMaterialButton", &QOXMixConfUILayer::actionOfMaterialButton},
        {"actionOfLimitBreakButton", &QOXMixConfUILayer::actionOfLimitBreakButton},
        {"actionOfEvoButton", &QOXMixConfUILayer::actionOfEvoButton},
    };
    auto found = kActions.find(selectorName);
    if (found == kActions.end()) {
        return {};
    }
    Action action = found->second;
    return [this, action](engine::Ref* sender, int) { (this->*action)(sender); };
}

// A tap on the panel's icon ends in the same observer call as the base button. Without an observer
// the tap has no effect, as with the other handlers here.
void QOXMixConfUILayer::tappedOfUnit(QOXUnitIcon*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBaseUnit();
    }
}

void QOXMixConfUILayer::tappedOfSLvButton()
{
    if (_observer != nullptr) {
        _observer->tappedOfSLvButton();
    }
}

void QOXMixConfUILayer::actionOfBackButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBack();
    }
}

void QOXMixConfUILayer::actionOfDecisionButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfDecision();
    }
}

void QOXMixConfUILayer::actionOfBaseButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBaseUnit();
    }
}

void QOXMixConfUILayer::actionOfMaterialButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfMateUnit();
    }
}

void QOXMixConfUILayer::actionOfLimitBreakButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->jumpToBreakthroughNone();
    }
}

void QOXMixConfUILayer::actionOfEvoButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfEvo();
    }
}

// Unbound labels and buttons are skipped, so a layout may lack them. The evolution and limit break
// buttons follow the reply in both directions, shown or hidden. The motion resources are touched
// only when the base unit is drawn as a skeleton.
void QOXMixConfUILayer::update(QOXMixConfDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    if (_expLabel) {
        _expLabel->setString(DataConverter::numberFormat(dataSource->getObtainExp()));
    }
    if (_coinLabel) {
        _coinLabel->setString(DataConverter::numberFormat(dataSource->getNeedCoin()));
    }
    if (_evoButton) {
        _evoButton->setVisible(dataSource->canEvo());
    }
    if (_limitBreakButton) {
        _limitBreakButton->setVisible(dataSource->getLimitBreakIntegration());
    }
    updateBaseParameter(dataSource);
    updateMates(dataSource);
    updateMixMates(dataSource);
    updateCampaigns(dataSource);
    if (!dataSource->isSpine()) {
        updateBaseCard(dataSource);
        return;
    }
    // Runs before updateBaseSpine, so the folder and the character list are reset before the new
    // skeleton is set up.
    initMotionResources();
    updateBaseSpine(dataSource);
}

// Without a base unit the panel keeps what it showed before.
void QOXMixConfUILayer::updateBaseParameter(QOXMixConfDataSource* dataSource)
{
    if (dataSource == nullptr || !_unitBaseParamLayer || dataSource->getBaseUnit() == nullptr) {
        return;
    }
    _unitBaseParamLayer->update(dataSource->getBaseUnit(), dataSource->getAfterLevel(), dataSource->getAfterMaxLevel(),
                                dataSource->getBeforeExpPer(), dataSource->getAfterExpPer(),
                                dataSource->getLimitBreakIntegration());
}

// The place sprite only marks the spot: the icon becomes its sibling at the same position, and the
// sprite is hidden. Null is returned, and nothing is counted, when the place, its parent, the unit
// or the icon is missing. The counter therefore gives the icons really put down, not the materials
// asked for.
QOXUnitIcon* QOXMixConfUILayer::putIconAtPlace(engine::Sprite* place, QOXUnit* unit)
{
    if (place == nullptr || unit == nullptr || place->getParent() == nullptr) {
        return nullptr;
    }
    QOXUnitIcon* icon = QOXUnitIcon::create();
    if (icon == nullptr) {
        return nullptr;
    }
    icon->update(unit);
    icon->setPosition(place->getPosition());
    place->getParent()->addChild(icon);
    place->setVisible(false);
    ++_filledMatePlaces;
    return icon;
}

void QOXMixConfUILayer::updateMates(QOXMixConfDataSource* dataSource)
{
    // Reset before the early return, so a reply without units still starts from 0; updateMixMates
    // then adds to this count and must not reset it.
    _filledMatePlaces = 0;
    QOXUnitContainer* mates = dataSource != nullptr ? dataSource->getMateUnitContainer() : nullptr;
    engine::Array* units = mates != nullptr ? mates->getUnits() : nullptr;
    if (units == nullptr) {
        return;
    }
    int place = 1;
    for (engine::Ref* element : *units) {
        if (place > kMatePlaceCount) {
            break;
        }
        // An element of another class becomes null here and putIconAtPlace refuses it.
        auto* unit = dynamic_cast<QOXUnit*>(element);
        QOXUnitIcon* icon = putIconAtPlace(getMateUnitNode(place), unit);
        // The place moves on even when no icon was made. This keeps each unit at its own position
        // in the list and agrees with updateMixMates, which starts after the number of units and
        // not after the number of icons.
        ++place;
        // A null unit always gives a null icon, so isSameSkill is not reached with null.
        if (icon == nullptr || !dataSource->isSameSkill(unit)) {
            continue;
        }
        QOXUnitIconMixInfo* info = QOXUnitIconMixInfo::create();
        if (info == nullptr) {
            continue;
        }
        info->setup(icon->getContentSize(), "", true);
        icon->setCustomInfo(info);
        info->setLocalZOrder(kMixInfoZOrder);
    }
}

void QOXMixConfUILayer::updateMixMates(QOXMixConfDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    QOXUnitContainer* mates = dataSource->getMateUnitContainer();
    engine::Array* units = mates != nullptr ? mates->getUnits() : nullptr;
    // The pieces follow the units, each in the next place the layout has.
    int place = (units != nullptr ? static_cast<int>(units->count()) : 0) + 1;
    for (int mateId : dataSource->getMixMateIds()) {
        if (place > kMatePlaceCount) {
            break;
        }
        engine::Sprite* node = getMateUnitNode(place);
        if (node == nullptr) {
            continue;
        }
        putIconAtPlace(node, QOXUnitHelper::createUnitByMateId(mateId, 1));
        ++place;
    }
}

void QOXMixConfUILayer::updateCampaigns(QOXMixConfDataSource* dataSource)
{
    if (dataSource == nullptr || !_campaignNode) {
        return;
    }
    // Old banners go first, so a second update does not pile them up.
    _campaignNode->removeAllChildren();
    float offset = 0.0f;
    for (const std::string& path : dataSource->getCampaigns()) {
        engine::Sprite* banner = engine::Sprite::create(path);
        if (banner == nullptr) {
            engine::Log::warning(kLoaderName, "the campaign banner " + path + " is not there; left out");
            // The offset is left alone, so a missing picture leaves no gap in the line.
            continue;
        }
        // The anchor is the middle of the right edge, so offset is where a banner ends on the
        // right. The first ends at 0; if it is 100 wide, the next ends at -104, which leaves the
        // gap of 4.
        banner->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        banner->setPositionX(offset);
        _campaignNode->addChild(banner);
        offset -= banner->getContentSize().width + kCampaignGap;
    }
}

// Takes the distance between the two positions and subtracts half of each height, which is right
// as long as both positions are centres in the same coordinates. A panel at 500 with height 100
// and a row at 200 with height 80 leave 300 - 50 - 40 = 210. Overlapping nodes give a negative
// result.
float QOXMixConfUILayer::getSpaceOfBaseUnit() const
{
    if (!_unitBaseParamLayer || !_unitMateNode) {
        return 0.0f;
    }
    return _unitBaseParamLayer->getPositionY() - _unitMateNode->getPositionY() -
           _unitBaseParamLayer->getContentSize().height / 2.0f - _unitMateNode->getContentSize().height / 2.0f;
}

void QOXMixConfUILayer::updateBaseCard(QOXMixConfDataSource* dataSource)
{
    QOXUnit* base = dataSource != nullptr ? dataSource->getBaseUnit() : nullptr;
    if (base == nullptr || !_baseUnitSprite) {
        return;
    }
    const std::string file = std::to_string(base->getMaster().m_card_id) + ".png";
    const std::string path = ResourcesManager::makeFileUrl(kCardPictureFolder, file.c_str())->getCString();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = cache->addImage(path);
    if (texture == nullptr) {
        engine::Log::warning(kLoaderName, "the card picture " + path + " is not there");
        return;
    }
    // The sprite keeps the texture; the cache lets go of it, as no other screen shows this card.
    engine::RefPtr<engine::Texture2D> kept(texture);
    _baseUnitSprite->setTexture(texture);
    _baseUnitSprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
    cache->removeTexture(texture);
    // Read after the texture rectangle is set, so that it is the height of the new picture. A
    // height of 0 must not reach the division below.
    const float height = _baseUnitSprite->getContentSize().height;
    if (!_baseUnitNode || height <= 0.0f) {
        return;
    }
    // With 210 free, a picture 480 high gets 0.4375. With 300 free the result would be 0.625 and
    // is held at 0.54; with 100 free it would be 0.208 and is raised to 0.38. A space of 0 or less
    // also ends at the lower limit.
    _baseUnitNode->setScale(std::clamp(getSpaceOfBaseUnit() / height, kCardScaleMin, kCardScaleMax));
}

void QOXMixConfUILayer::initMotionResources()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    if (resources == nullptr) {
        return;
    }
    resources->createDirectoryOfBattleTemp();
    if (MotionResources* motions = resources->getMotionResources()) {
        motions->resetCharacterIDList();
    }
}

void QOXMixConfUILayer::updateBaseSpine(QOXMixConfDataSource* dataSource)
{
    QOXUnit* base = dataSource != nullptr ? dataSource->getBaseUnit() : nullptr;
    if (base == nullptr || !_baseUnitSprite) {
        return;
    }
    QOXMotionPlayerUnit* spine = QOXMotionPlayerUnit::create();
    if (spine == nullptr) {
        return;
    }
    const QOXUnit::Master& master = base->getMaster();
    BattleCharacterForMotion::Config config{1, master.m_card_id, master.atk_type, master.move, master.attribute, 1};
    spine->setTag(kSpineTag);
    spine->setup(config);
    const float space = getSpaceOfBaseUnit();
    const float height = _baseUnitSprite->getContentSize().height;
    // Stretches the button to match the free height, measured against the sprite's height; a
    // height of 0 leaves its scale as it was.
    if (_baseButton && height > 0.0f) {
        _baseButton->setScale(space / height);
    }
    // A free height of 150 and a base size of 1 give 150 / 120 * 0.8 = 1.0. A free height of 240
    // would give 1.6, which the next line cuts to 1.5.
    const float rate = dataSource->getBaseSize() * (space / kSpineReferenceSpace * kSpineSpaceFactor);
    spine->updateSizeRate(std::min(rate, kSpineSizeRateMax));
    spine->updateScale();
    spine->playMotion(2);
    spine->updatePlayConfig(true, kSpineTimeScale);
    // Clears a scale that updateBaseCard may have set; the skeleton gets its size from its own
    // rate instead.
    if (_baseUnitNode) {
        _baseUnitNode->setScale(1.0f);
    }
    _baseUnitSprite->setVisible(false);
    engine::Node* parent = _baseUnitSprite->getParent();
    if (parent == nullptr) {
        return;
    }
    // The tag finds the skeleton of an earlier update, which is removed so that two do not stand
    // on top of each other.
    if (parent->getChildByTag(kSpineTag) != nullptr) {
        parent->removeChildByTag(kSpineTag, true);
    }
    // The hidden sprite still supplies the position and anchor, so the skeleton stands where the
    // picture would be, 20 points higher.
    spine->setPosition(engine::Vec2(_baseUnitSprite->getPositionX(), _baseUnitSprite->getPositionY() + kSpineRaise));
    spine->setAnchorPoint(_baseUnitSprite->getAnchorPoint());
    parent->addChild(spine);
}

// Places count from 1, so 0 and 11 give null instead of reading outside the array. A place within
// range is also null when the layout did not bind it, so callers check the result.
engine::Sprite* QOXMixConfUILayer::getMateUnitNode(int place) const
{
    if (place < 1 || place > kMatePlaceCount) {
        return nullptr;
    }
    return _mateUnitNodes[static_cast<std::size_t>(place - 1)].get();
}
