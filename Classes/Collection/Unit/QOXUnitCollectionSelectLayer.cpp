/*
 * Runs the list half of the unit collection page: it is built from a layout file, shows counter
 * and grid, and turns taps into calls on the page. Reading the file binds the picker, bar and
 * label, after which the layer registers itself as the picker's observer. Picks go to the
 * collection layer through a bare pointer, so they do nothing until that pointer is set. Data
 * comes the other way through updateUnitList, which must run again whenever the valid units
 * change. Going back needs no page pointer, since the target is worked out from the running
 * scene's query.
 */
#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"

#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionLayer.h"
#include "Collection/Unit/QOXUnitCollectionSelectLayerLoader.h"
#include "Connection/Url.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/CCBLabelTTFShadowLoader.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitPickerByAttributeLoader.h"
#include "QOX/Unit/QOXUnitPickerByAttributeSelectLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "QOXUnitCollectionSelectLayer";
constexpr const char* kShadowLabelLoaderName = "CCBLabelTTFShadow";

// The query the running menu scene keeps for the page it shows; null outside the menu scene.
engine::Dictionary* currentPageParameters()
{
    // The scene id is checked first, and the cast may still give null, so callers must be ready
    // for null in both cases.
    if (!SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_MENU_PAGE)) {
        return nullptr;
    }
    auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getUrlParametersById(scene->getPageId()) : nullptr;
}

} // namespace

QOXUnitCollectionSelectLayer::~QOXUnitCollectionSelectLayer()
{
    // The picker may outlive this layer inside a pending removal; it must not report to it.
    if (_picker && _picker->getObserver() == this) {
        _picker->setObserver(nullptr);
    }
    _collectionLayer = nullptr;
}

QOXUnitCollectionSelectLayer* QOXUnitCollectionSelectLayer::createFromCcbi()
{
    return createFromCcbi(kLayoutFile);
}

QOXUnitCollectionSelectLayer* QOXUnitCollectionSelectLayer::createFromCcbi(const std::string& path)
{
    // The counter's shadowed label is read here too, so the layer builds outside the menu scene
    // (which otherwise lends that loader) as well.
    std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, QOXUnitCollectionSelectLayerLoader::create()},
        {QOXUnitPickerByAttribute::kLoaderName, QOXUnitPickerByAttributeLoader::create()},
        {QOXUnitPickerByAttribute::kSelectLoaderName, QOXUnitPickerByAttributeSelectLoader::create()},
        {kShadowLabelLoaderName, CCBLabelTTFShadowLoader::create()},
    };
    // A file that gives no layer ends in null here, so the caller has to check before adding the
    // result to a page.
    auto* layer = QOXPickerRows::readLayout<QOXUnitCollectionSelectLayer>(path, std::move(loaders));
    if (layer == nullptr) {
        engine::Log::warning(kTag, "no collection list from " + path);
        return nullptr;
    }
    // The picker is bound while the file is read, so it can be observed only from here on; in
    // init() the member would still be empty.
    layer->initAtLoaded();
    return layer;
}

bool QOXUnitCollectionSelectLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXUnitCollectionSelectLayer::onEnter()
{
    CCBCustomLayer::onEnter();
}

bool QOXUnitCollectionSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    // A name meant for another target is turned down here, so an equally named node elsewhere
    // cannot overwrite these members.
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kTag, std::map<std::string, engine::RefPtr<QOXUnitPickerByAttribute>*>{{"Picker", &_picker}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"TopBar", &_topBar}},
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"CollectionCount", &_collectionCount}});
}

engine::MenuItemHandler QOXUnitCollectionSelectLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                                const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXUnitCollectionSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfBackButton") {
        return {};
    }
    // The control's event value is dropped, so whatever event the layout ties to the button leads
    // back.
    return [this](engine::Ref* sender, int) { actionOfBackButton(sender); };
}

void QOXUnitCollectionSelectLayer::initAtLoaded()
{
    if (_picker) {
        _picker->setObserver(this);
    }
}

void QOXUnitCollectionSelectLayer::pickupUnit(QOXUnit* unit, QOXUnitPickerByAttribute* picker)
{
    if (unit == nullptr || picker == nullptr || _collectionLayer == nullptr) {
        return;
    }
    // The click sound comes after the checks, so an ignored tap stays silent.
    QOXPageLayer::playSEClick();
    _collectionLayer->selectedUnit(unit);
}

void QOXUnitCollectionSelectLayer::pickupAttribute(int attribute, QOXUnitPickerByAttribute* picker)
{
    if (picker == nullptr || _collectionLayer == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The choice is stored before the page is told, so it is already kept when the page rebuilds
    // its list.
    QOXUserSelectDataCache::sharedInstance()->setIntgerByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE,
                                                             attribute);
    _collectionLayer->selectedAttribute(attribute);
}

void QOXUnitCollectionSelectLayer::updateUnitList(QOXUnitCollectionDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    // Both counts start at 0 and are filled in by the call below, which takes them as output
    // arguments.
    int owned = 0;
    int listed = 0;
    dataSource->setCollectionCount(owned, listed);
    if (_collectionCount) {
        // Two ints need at most 11 characters each with the sign, plus 3 for the separator and 1
        // for the end, 26 in all, so 32 hold any pair. With 12 owned of 340 listed the label reads
        // "12 / 340".
        char text[32];
        std::snprintf(text, sizeof text, "%d / %d", owned, listed);
        _collectionCount->setString(text);
    }
    QOXUnitContainer* container = dataSource->getUnitContainer();
    // The counter has been written by now, so a missing container or picker leaves only the grid
    // as it was.
    if (container == nullptr || !_picker) {
        return;
    }
    std::vector<int> ids;
    // Only ids the container marks as valid go into the grid, so the attribute filter must have
    // been applied before this call.
    container->pickOutUnitIdsByValid(ids, true);
    QOXPickerRows::Rows rows;
    QOXUnitContainer::collectUnitIdsByCount(rows, ids, kIconsPerRow, 0, 0);
    // The picker gets the container before the ids that refer to it, and update() comes last so
    // that it works on both new values.
    _picker->setUnitContainer(container);
    _picker->setDataIds(rows);
    _picker->update();
}

void QOXUnitCollectionSelectLayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    back();
}

void QOXUnitCollectionSelectLayer::back()
{
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(getBackUrl());
    }
}

std::string QOXUnitCollectionSelectLayer::getBackUrl() const
{
    engine::Dictionary* parameters = currentPageParameters();
    // A null dictionary, a missing "r" and a value that is not an engine string all end as null
    // here and lead to the default address.
    auto* jump =
        parameters != nullptr ? dynamic_cast<engine::String*>(parameters->objectForKey(kReturnParameter)) : nullptr;
    if (jump == nullptr) {
        return kDefaultBackUrl;
    }
    Url* url = Url::create();
    if (url == nullptr) {
        return kDefaultBackUrl;
    }
    // The parameter carries a jump id, not a page id: "r" with the text "12" is read as 12 and
    // then mapped to the page registered for jump id 12.
    const int pageId = QOXPageCreator::getPageIdByJumpId(jump->intValue());
    url->setUrl(QOXURLTransition::getUrlToTransitionToNativePage(pageId));
    // The whole dictionary is handed over, "r" itself included, so the page gone back to can read
    // the same query.
    url->appendGetParamaterFromDictionary(parameters);
    return url->makeUrl();
}
