/*
 * Drives the draw from its reply to its result URL. initialize() builds the record and the first
 * layers; each later step reads the record, creates its layer and pushes it or puts it in place of
 * the top one, and a layer that cannot be made passes control to the next step. The layer members
 * outlive their place on the stack, so whether a layer is showing is decided by looking at the
 * stack. The steps after the last card end in handOver(), which lets one successful exit through.
 */
#include "Gacha/Direction/GachaScene.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWLayer.h"
#include "Gacha/Direction/GachaData.h"
#include "Gacha/Direction/GachaDirectionLayer.h"
#include "Gacha/Direction/GachaLayer.h"
#include "Gacha/Direction/GachaMaskLayer.h"
#include "Gacha/Direction/GachaOpenLayer.h"
#include "Gacha/Direction/GachaResultLayer.h"
#include "Gacha/Direction/GachaUnitListLayer.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

std::string GachaScene::_accessUrl;

namespace {

constexpr const char* kTag = "GachaScene";

} // namespace

GachaScene::GachaScene() = default;

GachaScene::~GachaScene() = default;

bool GachaScene::init()
{
    return KWScene::init();
}

GachaScene* GachaScene::running()
{
    return dynamic_cast<GachaScene*>(engine::Director::getInstance()->getRunningScene());
}

GachaData* GachaScene::getGachaData() const
{
    return dynamic_cast<GachaData*>(getRecord());
}

void GachaScene::setGachaData(GachaData* data)
{
    // Setting the held record again must end here, or each such call would add another retain.
    if (data == getRecord()) {
        return;
    }
    // The reference is taken before setRecord gets the record, in the same order as in
    // initialize().
    if (data != nullptr) {
        data->retain();
    }
    setRecord(data);
}

engine::Ref* GachaScene::createRecord(KWJSON* json)
{
    GachaData* data = GachaData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

engine::Node* GachaScene::createMaskLayer()
{
    return GachaMaskLayer::createFromCcbi();
}

void GachaScene::initialize(KWJSON* json)
{
    // A held record means the draw is already built, so a further reply is ignored and the layers
    // are not stacked twice.
    if (json == nullptr || getRecord() != nullptr) {
        return;
    }
    engine::Ref* record = createRecord(json);
    if (record == nullptr) {
        engine::Log::error(kTag, "the draw's record could not be made");
        showContactAlert();
        return;
    }
    record->retain();
    setRecord(record);
    // This is a cast of the record, null when createRecord made another type, hence the check
    // before the effect name is used.
    GachaData* data = getGachaData();

    // The empty bottom layer stays for the whole draw, so every pop below takes a layer above it.
    KWLayer* bottom = KWLayer::create();
    if (bottom == nullptr) {
        engine::Log::error(kTag, "the draw's bottom layer could not be made");
        showContactAlert();
        return;
    }
    pushContentsLayer(bottom);
    _gachaLayer = GachaLayer::createFromCcbi();
    if (_gachaLayer) {
        pushContentsLayer(_gachaLayer.get());
    }
    if (engine::Node* mask = createMaskLayer()) {
        addToFooterLayer(mask);
    }
    playMusic(bgmMappingNo());
    if (!_gachaLayer) {
        // Without doors the draw goes on to what their end would show.
        engine::Log::warning(kTag, "no doors to show; the draw goes on to its cards");
        nextResultLayer();
        return;
    }
    // The replacement is written into the record, so later readers of the effect name get it too.
    if (data != nullptr && !_gachaLayer->isExistSequenceName(data->getEffectName())) {
        data->setEffectName(GachaLayer::kOpenSequenceName);
    }
}

// ---- the sequence of the draw ----------------------------------------------------------------

void GachaScene::nextDirectionLayer()
{
    const GachaData* data = getGachaData();
    if (data == nullptr) {
        return;
    }
    // The result is stored even when null; the opening then goes directly above the doors.
    _directionLayer = GachaDirectionLayer::createFromCcbiWithEffectId(data->getEffectId2());
    if (!_directionLayer) {
        nextOpenLayer();
        return;
    }
    pushContentsLayer(_directionLayer.get());
}

void GachaScene::nextOpenLayer()
{
    const GachaData* data = getGachaData();
    if (data == nullptr) {
        return;
    }
    _openLayer = GachaOpenLayer::createFromCcbiWithEffectId(data->getEffectId3());
    // The doors open before the opening is checked, so they open even when there is no layout for
    // it.
    if (_gachaLayer) {
        _gachaLayer->openDoor();
    }
    if (!_openLayer) {
        // The first card takes the place of the cut-in at once.
        showFirstCard();
        return;
    }
    pushContentsLayer(_openLayer.get());
}

void GachaScene::nextResultLayer()
{
    // With bottom, doors, cut-in and opening on the stack, the pop takes the opening and the card
    // replaces the cut-in, leaving bottom, doors and card. Without a cut-in the card replaces the
    // doors instead.
    popContentsLayer();
    showFirstCard();
}

void GachaScene::showFirstCard()
{
    const GachaData* data = getGachaData();
    if (data == nullptr) {
        return;
    }
    // A count of 0 is also below the 2 that afterLastCard asks for, so an empty draw ends with its
    // result URL, not with a list.
    if (data->getUnitCnt() <= 0) {
        engine::Log::warning(kTag, "the draw holds no unit; no card to show");
        afterLastCard();
        return;
    }
    GachaResultLayer* card = GachaResultLayer::createFromCcbi();
    if (card == nullptr) {
        engine::Log::warning(kTag, "no card to show; the draw goes on as after its last card");
        afterLastCard();
        return;
    }
    _resultLayer = card;
    replaceCurrentContentsLayer(card);
}

void GachaScene::afterLastCard()
{
    const GachaData* data = getGachaData();
    if (data == nullptr) {
        return;
    }
    // One unit leads to the URL. Ten units lead to the list when the skip value is 0, and to the
    // URL when it is anything else.
    if (data->getUnitCnt() < 2 || data->getIsUnitListSkip() != 0) {
        handOver(data->getResultUrl());
        return;
    }
    nextUnitListLayer();
}

void GachaScene::nextUnitListLayer()
{
    const GachaData* data = getGachaData();
    if (data == nullptr) {
        return;
    }
    GachaUnitListLayer* list = GachaUnitListLayer::createFromCcbi();
    if (list == nullptr) {
        engine::Log::warning(kTag, "no list of the drawn units to show; the draw ends with its result URL");
        handOver(data->getResultUrl());
        return;
    }
    // selectResultLayer and againUnitListLayer do nothing until this member is set.
    _unitListLayer = list;
    replaceCurrentContentsLayer(list);
}

void GachaScene::selectResultLayer(int index)
{
    const GachaData* data = getGachaData();
    if (data == nullptr || !_unitListLayer) {
        return;
    }
    // With ten units, index 9 opens the last one and 10 is refused.
    if (index < 0 || index >= data->getUnitCnt()) {
        engine::Log::warning(kTag, "no drawn unit " + std::to_string(index) + " to open");
        return;
    }
    // The member still points at the last card of the draw's own run after the list has replaced
    // it, so a null check would not do; only a card still on the stack blocks a new one.
    if (isOnContentsStack(_resultLayer.get())) {
        return;
    }
    GachaResultLayer* card = GachaResultLayer::createFromCcbi(index);
    if (card == nullptr) {
        // The list stays as it is: it is where the card would have led back to.
        engine::Log::warning(kTag, "no card to show for drawn unit " + std::to_string(index));
        return;
    }
    _resultLayer = card;
    pushContentsLayer(card);
    card->runAnimationLoopFromUnitList();
    // The list is hidden, not popped, so it stays directly below the card and can be shown again.
    _unitListLayer->setVisible(false);
}

void GachaScene::againUnitListLayer()
{
    // Only the card goes: a second call must not take the list away with it.
    engine::Array* stack = getContentsLayerStack();
    // After the first call the member still holds the card, but the card is no longer on top, so a
    // second call stops here.
    if (!_unitListLayer || !_resultLayer || stack == nullptr || stack->getLastObject() != _resultLayer.get()) {
        return;
    }
    popContentsLayer();
    _unitListLayer->setVisible(true);
    _unitListLayer->runAnimationStart();
}

bool GachaScene::isOpenedLayer() const
{
    // Stays true after the opening has left the stack, since the member keeps its reference.
    return static_cast<bool>(_openLayer);
}

bool GachaScene::isOnContentsStack(const engine::Node* layer) const
{
    engine::Array* stack = getContentsLayerStack();
    if (layer == nullptr || stack == nullptr) {
        return false;
    }
    // Searches from the top down. The counter runs one above the index, so three layers are read
    // as 2, 1, 0 and the unsigned value never drops below zero.
    for (std::size_t i = stack->count(); i > 0; --i) {
        if (stack->getObjectAtIndex(i - 1) == layer) {
            return true;
        }
    }
    return false;
}

// ---- the way out -------------------------------------------------------------------------------

void GachaScene::handOver(const std::string& url)
{
    // The added one keeps a refusal in frame 0 apart from the 0 that means no refusal: it is
    // stored as 1.
    const unsigned int frame = engine::Director::getInstance()->getTotalFrames() + 1;
    // A success blocks every later call, a refusal only those of its own frame, so several calls
    // in one frame raise one alert and a later tap can try again.
    if (_handedOver || _refusedFrame == frame) {
        return;
    }
    if (BattleResultLinks::follow(url, BattleResultLinks::Source::Direction)) {
        // Set only once the URL has been followed; a refused one leaves the way out open.
        _handedOver = true;
        return;
    }
    engine::Log::warning(kTag, "the draw's URL may not be followed; the draw ends in the contact alert");
    _refusedFrame = frame;
    showContactAlert();
}
