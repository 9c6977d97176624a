#pragma once

#include "Classes/QOX/Common/MenuDialogTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/ModalLayer.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The editor's header, hint and dialogs over the running menu scene, with the downloaded half of
// the pack on the search paths. Items are made as the editor data makes them, from one element of
// a reply list.
class GardenEditDialogFixture : public MenuDialogTestFixture {
public:
    void TearDown() override
    {
        _items.clear();
        MenuDialogTestFixture::TearDown();
    }

    // An item of the kind read from the JSON object text; null (and a failure) when it cannot be made.
    GardenEditData* item(GardenObjectType kind, const std::string& json)
    {
        engine::RefPtr<GardenEditData> made(GardenEditorDataSource::createEditData(kind));
        KWJSON* element = KWJSON::createWithJSONString(json.c_str(), json.size());
        if (!made || element == nullptr) {
            ADD_FAILURE() << "no item of kind " << kind << " from " << json;
            return nullptr;
        }
        made->setup(element);
        _items.push_back(made);
        return made.get();
    }

    // The content centred in a plain modal layer over black at the opacity, without the modal
    // layer's close button, as the running scene's modal layer; on the stage after one frame.
    ModalLayer* showCentred(engine::Node* content, unsigned char opacity)
    {
        auto* modal = ModalLayer::create();
        KWScene* scene = shownScene();
        if (modal == nullptr || scene == nullptr || content == nullptr) {
            ADD_FAILURE() << "no modal layer";
            return nullptr;
        }
        modal->setBGColor(engine::Color3B::BLACK, opacity);
        modal->setCloseButtonEnable(false);
        modal->addContentsNode(content);
        scene->dismissAndDisplayModalLayer(modal);
        const engine::Size area = modal->getContentSize();
        const engine::Size size = content->getContentSize();
        content->setPosition(engine::Vec2((area.width - size.width) / 2, (area.height - size.height) / 2));
        _driver.stepFrames(1);
        return modal;
    }

    // The layout's control button of that tag.
    static engine::ControlButton* button(engine::Node* root, int tag)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findTagged(root, tag));
    }

    // Taps the node and lets one frame pass; false when there is no node.
    bool tapOn(engine::Node* node)
    {
        const bool tapped = _touch.tap(node);
        _driver.stepFrames(1);
        return tapped;
    }

    // A tap at a point in the node's own space.
    void tapAt(engine::Node* node, float x, float y)
    {
        _touch.tap(node->convertToWorldSpace(engine::Vec2(x, y)));
        _driver.stepFrames(1);
    }

    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }

    // The path from "phtml/" on of the picture a sprite shows.
    static std::string pictureOf(const engine::Sprite* sprite)
    {
        return pictureOf(sprite != nullptr ? sprite->getTexture() : nullptr);
    }
    // The same for a nine-slice picture (a button's background).
    static std::string pictureOf(const engine::Scale9Sprite* sprite)
    {
        return pictureOf(sprite != nullptr && sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getTexture()
                                                                                 : nullptr);
    }
    static std::string pictureOf(const engine::Texture2D* texture)
    {
        if (texture == nullptr) {
            return "(no picture)";
        }
        const std::string& path = texture->getPath();
        const std::size_t at = path.find("phtml/");
        return at == std::string::npos ? path : path.substr(at);
    }

private:
    std::vector<engine::RefPtr<GardenEditData>> _items;
};
