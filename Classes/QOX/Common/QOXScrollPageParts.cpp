/*
 * Gives a page the steps for building and sizing a tall vertical scroll, and turns reply data into
 * featured entries. addVerticalScroll and attachContainer supply the view and its container;
 * fitScroll then sets their sizes, and after that addNavigator or renewNavigator can read the
 * contents height from the container. readIncentives hands the id and type of an entry to
 * createIncentiveContents, which looks the record up in the shared master tables. No state is kept
 * here between calls: what is built belongs to the page, view, holder or button it is added to, or
 * to the caller.
 */
#include "QOX/Common/QOXScrollPageParts.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "Core/Url/QOXURLTransition.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageBackKey.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"

#include <array>
#include <cmath>

namespace {

// A fresh contents object of the kind with the table's record of the id; null when the table
// holds no such record.
template <typename Contents> engine::RefPtr<QOXContents> createWithMaster(const LocalMasterData* table, long masterId)
{
    // The record is looked up before the object is made, so an id the table lacks creates no
    // contents at all and the result is a null reference.
    engine::Dictionary* record = table != nullptr ? table->getRecordByMasterId(masterId) : nullptr;
    Contents* contents = record != nullptr ? Contents::create(1) : nullptr;
    if (contents != nullptr) {
        contents->setMaster(record);
    }
    return engine::RefPtr<QOXContents>(contents);
}

} // namespace

engine::ScrollView* QOXScrollPageParts::addVerticalScroll(engine::Node* page, engine::ScrollViewDelegate* delegate,
                                                         const char* tag)
{
    engine::ScrollView* view = engine::ScrollView::create();
    if (view == nullptr) {
        engine::Log::error(tag, "the scroll view cannot be made; the page shows nothing");
        return nullptr;
    }
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceable(false);
    view->setDelegate(delegate);
    if (page != nullptr) {
        page->addChild(view);
    }
    return view;
}

engine::Node* QOXScrollPageParts::attachContainer(engine::ScrollView* view)
{
    engine::Node* container = engine::Node::create();
    if (view != nullptr && container != nullptr) {
        view->setContainer(container);
    }
    return container;
}

// Works on its own copy of the contents size. With a view 800 high and contents 1200 high the
// overflow is 400: the offset becomes (0, -400) and the layer goes to y = 400. With contents 500
// high the whole size, width included, is replaced by the view's, and both offset and layer end at
// 0.
float QOXScrollPageParts::fitScroll(engine::ScrollView* view, engine::Node* container, engine::Node* layer,
                                    const engine::Size& viewSize, engine::Size contentsSize)
{
    float overflow = 0.0f;
    if (viewSize.height > contentsSize.height) {
        contentsSize = viewSize;
    } else {
        overflow = contentsSize.height - viewSize.height;
    }
    if (container != nullptr) {
        container->setContentSize(contentsSize);
    }
    if (view != nullptr) {
        view->setViewSize(viewSize);
        view->setContentSize(contentsSize);
        // An offset of 0 would show the bottom of the contents, so the container is pushed down by
        // the overflow to bring its top into view, without animation.
        view->setContentOffset(engine::Vec2(0.0f, -overflow), false);
    }
    if (layer != nullptr) {
        // The layer lays its contents out downwards from its top, which meets the container's top.
        layer->setPositionY(overflow);
    }
    return overflow;
}

ScrollNavigator* QOXScrollPageParts::addNavigator(engine::Node* page, const engine::Node* container)
{
    if (page == nullptr) {
        return nullptr;
    }
    const float footerHeight = QOXBaseScene::getFooterLayerRect().size.height;
    // This is the height fitScroll left on the container, so the indicator has to be made after
    // the sizes are set. Without a container the height counts as 0.
    const float contentsHeight = container != nullptr ? std::fabs(container->getContentSize().height) : 0.0f;
    // The footer is taken off the length and is also the height the indicator stands at: a page
    // 960 high with a footer of 100 gives a length of 860 starting at y = 100.
    ScrollNavigator* navigator = ScrollNavigator::createForContent(
        page->getContentSize().height - footerHeight, engine::Vec2(kNavigatorScaleX, 1.0f), contentsHeight);
    if (navigator == nullptr) {
        return nullptr;
    }
    navigator->setPosition(engine::Vec2(page->getContentSize().width - kNavigatorInset, footerHeight));
    page->addChild(navigator);
    return navigator;
}

void QOXScrollPageParts::renewNavigator(engine::Node* page, const engine::Node* container,
                                        engine::RefPtr<ScrollNavigator>& navigator)
{
    if (navigator) {
        // The page holds the old indicator as a child too, so dropping the reference alone would
        // leave it on screen beside the new one. It goes even when no new one can be made.
        navigator->removeFromParent();
        navigator.reset();
    }
    navigator = addNavigator(page, container);
}

bool QOXScrollPageParts::backKeyLeaves(int key, KWScene* scene)
{
    if (key != KeyEventHandleLayerObserver::KEY_BACK) {
        return false;
    }
    // This call acts as well as answers: it may dismiss a modal layer. Other keys have to return
    // before it, or they would close the layer too.
    return !QOXPageBackKey::dismissShownModal(scene);
}

void QOXScrollPageParts::followBackUrl(const std::string& url)
{
    if (url.empty()) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

bool QOXScrollPageParts::setHeaderPicture(engine::ControlButton* button, const std::string& path, const char* tag)
{
    if (button == nullptr || path.empty()) {
        return false;
    }
    // Only whether a file is found matters here; the resolved location itself is not used.
    if (ResourceNameCheck::resolve(path).empty()) {
        engine::Log::warning(tag, "the header picture \"" + path + "\" is refused or missing; the shown one stays");
        return false;
    }
    // Loaded by the checked name, not the file found, so what the screen records does not depend
    // on where the app is installed.
    std::array<engine::RefPtr<engine::Scale9Sprite>, 3> sprites;
    // Each state gets a sprite of its own. All three are made before the first is set, so a failed
    // load cannot leave the button with a mix of old and new pictures.
    for (auto& sprite : sprites) {
        sprite = engine::Scale9Sprite::create(path);
        if (!sprite) {
            return false;
        }
    }
    button->setBackgroundSpriteForState(sprites[0].get(), engine::Control::State::NORMAL);
    button->setBackgroundSpriteForState(sprites[1].get(), engine::Control::State::SELECTED);
    button->setBackgroundSpriteForState(sprites[2].get(), engine::Control::State::HIGH_LIGHTED);
    return true;
}

QOXInfoTextNode* QOXScrollPageParts::fillInfoText(engine::Node* holder, const std::string& text)
{
    if (holder == nullptr) {
        return nullptr;
    }
    // Clearing comes before the test for an empty text, so passing an empty text is the way to
    // remove a frame shown earlier. A frame returned by an earlier call is taken out here as well.
    holder->removeAllChildren();
    holder->setPosition(engine::Vec2::ZERO);
    if (text.empty()) {
        return nullptr;
    }
    QOXInfoTextNode* frame = QOXInfoTextNode::create();
    if (frame == nullptr) {
        return nullptr;
    }
    holder->addChild(frame);
    frame->update(text);
    return frame;
}

// The table getters load their table on first use, so the first entry of a kind may bring a file
// load with it.
engine::RefPtr<QOXContents> QOXScrollPageParts::createIncentiveContents(long masterId, int type)
{
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    if (masters == nullptr) {
        return {};
    }
    if (type == kIncentiveTypeUnit) {
        return createWithMaster<QOXUnit>(masters->getUnitMaster(), masterId);
    }
    if (type == kIncentiveTypeEquipment) {
        return createWithMaster<QOXEquipment>(masters->getEquipmentMaster(), masterId);
    }
    return {};
}

std::vector<QOXIncentiveNode::Config> QOXScrollPageParts::readIncentives(KWJSON* entries, bool keepWithoutContents)
{
    std::vector<QOXIncentiveNode::Config> incentives;
    if (entries == nullptr) {
        return incentives;
    }
    engine::Dictionary* dictionary = KWJSON::convertStringDictionary(entries, "", true);
    if (dictionary == nullptr) {
        return incentives;
    }
    for (const std::string& key : dictionary->keys()) {
        // A value that is not a dictionary makes the cast give null and is passed over, without
        // ending the loop for the entries after it.
        auto* entry = dynamic_cast<engine::Dictionary*>(dictionary->objectForKey(key));
        if (entry == nullptr) {
            continue;
        }
        const long masterId = DataConverter::toLong(entry->objectForKey("master_id"), 0);
        // A missing type reads as 0, which is neither a unit nor an equipment, so such an entry
        // gets no contents.
        const int type = DataConverter::toInt(entry->objectForKey("type"), 0);
        engine::RefPtr<QOXContents> contents = createIncentiveContents(masterId, type);
        // With keepWithoutContents set, an entry of unknown type or id is still listed with its
        // pictures and text, and its contents are null; whoever asks for that has to expect it.
        if (!contents && !keepWithoutContents) {
            continue;
        }
        incentives.push_back(QOXIncentiveNode::Config{contents, DataConverter::toString(entry->objectForKey("bg_path"), ""),
                                                      DataConverter::toString(entry->objectForKey("belt_path"), ""),
                                                      DataConverter::toString(entry->objectForKey("desc"), "")});
    }
    return incentives;
}

int QOXScrollPageParts::urlIntParameter(engine::Dictionary* parameters, const char* key)
{
    engine::Ref* value = parameters != nullptr ? parameters->objectForKey(key) : nullptr;
    if (value == nullptr) {
        return 0;
    }
    // A value that yields no integer object also ends as 0, so callers cannot tell it from a
    // missing key or a real 0.
    engine::Integer* number = DataConverter::toIntObject(value);
    return number != nullptr ? number->getValue() : 0;
}
