#pragma once

#include "Core/Layout/QOXCCBPlistCustomLayer.h"
#include "Core/Layout/QOXCCBPlistCustomLayerObserver.h"
#include "Core/Layout/QOXPageLayoutPlist.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class HttpConnector;
class KWJSON;

namespace engine {
class Node;
}

// Debug page 7: a menu "top" page whose look comes from downloadable files. The unit menu's top
// data ("mycardj/index") names a page-layout list; its layout file becomes the custom layer, with
// the unit count, a hint strip above the footer and a footer of default contents. The layer's
// page buttons open the unit menu's web pages or its native pages.
class QOXTestPageTop : public QOXPageLayer, public QOXCCBPlistCustomLayerObserver {
public:
    static constexpr int kPageId = 7;
    static constexpr const char* kApiPath = "mycardj/index";
    static constexpr const char* kRequestTag = "unit-top";
    static constexpr const char* kDefaultPlist = "mycard/default.plist";
    static constexpr const char* kDefaultCcbi = "ccbi/qox/unittop/QOXUnitTopCustomLayer.ccbi";
    static constexpr const char* kDefaultHint = "編成メニューを選択して下さい";
    // The custom layer's child that shows "owned/box size".
    static constexpr int kTagUnitCount = 101;
    // The page buttons' tags.
    static constexpr int kTagList = 1001;
    static constexpr int kTagMenuPage5 = 1002;
    static constexpr int kTagMenuPage6 = 1003;
    static constexpr int kTagMix = 1004;
    static constexpr int kTagEvolution = 1005;

    ~QOXTestPageTop() override;

    // The page base, then the data-source hook.
    bool init() override;
    // The page base, then the top data asked for; the screen is built from its reply.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The base handling, then the screen when the reply answers this page's request.
    bool handleSuccess(HttpConnector* connector) override;
    // The layout, the custom layer, the hint strip and the footer, from the reply.
    void setup(KWJSON* json);
    // The reader of the list the reply names; the default list for a missing name or one that
    // could reach outside the app's folder.
    void makeLayoutPlist(KWJSON* json);
    // The custom layer read from the list's layout file, filled and added; nothing without a list
    // or when the file gives no layer.
    void initSubLayers(KWJSON* json);
    void initHintDisplay();
    void initFooter();

    void actionOfPageButton(engine::Ref* sender, int tag) override;
    virtual QOXCCBPlistCustomLayer* getTopCustomLayer() const { return _topCustomLayer.get(); }
    // Retained; the layer held before is let go.
    virtual void setTopCustomLayer(QOXCCBPlistCustomLayer* layer) { _topCustomLayer = layer; }
    virtual QOXPageLayoutPlist* getPageLayoutPlist() const { return _pageLayoutPlist.get(); }

    std::string getDumpClassName() const override { return "QOXTestPageTop"; }

protected:
    // Hooks for pages built on this one; they do nothing here.
    virtual void initDataSource() {}
    virtual void setupDataSource() {}
    virtual void initSelectLayer(engine::Node* /*parent*/) {}

private:
    engine::RefPtr<QOXCCBPlistCustomLayer> _topCustomLayer;
    std::unique_ptr<QOXPageLayoutPlist> _pageLayoutPlist;
};
