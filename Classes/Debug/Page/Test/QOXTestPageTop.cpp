/*
 * Asks the server for the top data on entering and builds the screen from the reply. The request
 * carries a tag, and handleSuccess calls setup only for a reply with that tag. Setup first turns
 * the reply's list name into _pageLayoutPlist, which the custom layer and the hint strip then
 * read, so that step has to stay ahead of them. A missing reply body, list or layer is tolerated:
 * defaults stand in or the step is left out, and the remaining steps still run.
 */
#include "Debug/Page/Test/QOXTestPageTop.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnection.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "QOXTestPageTop";

constexpr const char* kListUrl = "/mycard/list";
constexpr const char* kMixUrl = "/mycard/mix";
constexpr const char* kEvolutionUrl = "/mycard/evo";
constexpr int kMenuPage5 = 5;
constexpr int kMenuPage6 = 6;

} // namespace

QOXTestPageTop::~QOXTestPageTop() = default;

bool QOXTestPageTop::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    // Called from init and not from a constructor, so an override in a derived page is reached; it
    // is skipped when the base fails.
    initDataSource();
    return true;
}

void QOXTestPageTop::onEnter()
{
    QOXPageLayer::onEnter();
    QOXHttpConnection::RequestParam param;
    param.path = kApiPath;
    param.tag = kRequestTag;
    startConnectionByBothDirection(param);
}

void QOXTestPageTop::onEnterTransitionDidFinish()
{
    // Calls the engine's node version directly, passing over whatever QOXPageLayer may do at this
    // point.
    engine::Node::onEnterTransitionDidFinish();
}

bool QOXTestPageTop::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    // Other requests of the page can end up here too; only the one sent by onEnter may rebuild the
    // screen. The result is true either way, whatever the base returned.
    if (subject != nullptr && subject->getRequestParam().tag == kRequestTag) {
        setup(subject->getJson());
    }
    return true;
}

void QOXTestPageTop::setup(KWJSON* json)
{
    setupDataSource();
    makeLayoutPlist(json);
    initSubLayers(json);
    initHintDisplay();
    initFooter();
}

void QOXTestPageTop::makeLayoutPlist(KWJSON* json)
{
    std::string name = json != nullptr ? json->getStringByKey("plist", kDefaultPlist) : kDefaultPlist;
    // The name comes from the server and becomes a path under the app's folder.
    if (!ResourceNameCheck::isSafeName(name)) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "layout name refused, the default one is used");
        name = kDefaultPlist;
    }
    // Replaces the list held before, which is freed; a null result is allowed for, as the readers
    // of the list check it.
    _pageLayoutPlist = QOXPageLayoutPlist::createWithSetup(name);
}

void QOXTestPageTop::initSubLayers(KWJSON* json)
{
    if (!_pageLayoutPlist) {
        return;
    }
    const QOXPageLayoutPlist& plist = *_pageLayoutPlist;
    QOXCCBPlistCustomLayer* layer =
        QOXCCBPlistCustomLayer::createFromCcbi(plist.getCcbiPathForKey("ccbi", kDefaultCcbi));
    // Checked before the old layer is touched, so a failed load leaves the earlier one on the
    // page.
    if (layer == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the layout gives no top layer");
        return;
    }
    layer->setObserver(this);
    layer->setupPlistParam(plist.getImagePathForKey("bgImage", ""));
    layer->setupPlistParam(plist.getTextForKey("text", ""));

    const int owned = json != nullptr ? json->getIntegerByKey("unit-have", 0) : 0;
    const int boxSize = json != nullptr ? json->getIntegerByKey("unit-have-max", 0) : 0;
    auto* count = dynamic_cast<engine::Label*>(layer->getChildByTag(kTagUnitCount));
    // A zero means that the value is missing or really zero; in both cases the label keeps the
    // text from the layout. With 12 and 50 it reads "12/50".
    if (count != nullptr && owned != 0 && boxSize != 0) {
        // Two ints of up to 11 characters, the slash and the terminator need 24 bytes at most.
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", owned, boxSize);
        count->setString(text);
    }

    if (_topCustomLayer) {
        _topCustomLayer->removeFromParent();
    }
    addChild(layer);
    setTopCustomLayer(layer);
    // Runs after the new layer is added and stored, so an override can get at it through
    // getTopCustomLayer.
    initSelectLayer(this);
}

void QOXTestPageTop::initHintDisplay()
{
    const std::string hint =
        _pageLayoutPlist ? _pageLayoutPlist->getTextForKey("hint", kDefaultHint).data2text() : kDefaultHint;
    QOXTestPageTools::addHintStrip(this, {hint});
}

void QOXTestPageTop::initFooter()
{
    auto* scene = dynamic_cast<QOXScene*>(managedScene());
    QOXFooter* footer = scene != nullptr ? scene->getFooterParts() : nullptr;
    // Holds the info until the function ends; the footer is handed only a plain pointer.
    engine::RefPtr<QOXFooterInfo> info(QOXFooterInfo::create());
    if (footer == nullptr || !info) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no footer to fill");
        return;
    }
    footer->setup(info.get());
}

void QOXTestPageTop::actionOfPageButton(engine::Ref* /*sender*/, int tag)
{
    // The tags have to match those in the layout file. List, mix and evolution open web pages, the
    // other two open native pages by id, and an unknown tag does nothing.
    switch (tag) {
    case kTagList:
        QOXPageMenu::changePageWithURL(kListUrl);
        break;
    case kTagMenuPage5:
        QOXScene::changePageById(kMenuPage5);
        break;
    case kTagMenuPage6:
        QOXScene::changePageById(kMenuPage6);
        break;
    case kTagMix:
        QOXPageMenu::changePageWithURL(kMixUrl);
        break;
    case kTagEvolution:
        QOXPageMenu::changePageWithURL(kEvolutionUrl);
        break;
    default:
        break;
    }
}
