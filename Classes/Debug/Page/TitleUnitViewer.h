#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace Debug {

// Debug page 32: the unit pictures of the resource-update screen, at the scales and offsets the
// update screen gives them, five to a row with a green line under each row and each picture's
// scale written above it, in a vertical scroll view of the page's size. The page adds no button
// of its own.
class TitleUnitViewer : public QOXPageLayer {
public:
    static constexpr int kPageId = 32;
    static constexpr int kPerRow = 5;
    static constexpr float kFirstRowBase = 100.0f;
    static constexpr float kRowGap = 50.0f;
    static constexpr float kBottomMargin = 100.0f;
    static constexpr float kLineWidth = 2.0f;

    // One picture of the list, labelled with its scale when it goes on stage.
    class Image : public engine::Sprite {
    public:
        static constexpr const char* kLabelFont = "Helvetica-Bold";
        static constexpr float kLabelSize = 20.0f;

        // Null when the picture does not load.
        static Image* create(const std::string& file);
        void onEnter() override;

        std::string getDumpClassName() const override { return "Debug::TitleUnitViewer::Image"; }

    private:
        bool _labelMade = false;
    };

    ENGINE_CREATE_FUNC(TitleUnitViewer)

    ~TitleUnitViewer() override;

    bool init() override;
    // The page's entering; the first time, the pictures' scroll view is built and added.
    void onEnter() override;

    // The rows of pictures in a node as wide as the page; null when the node cannot be made.
    engine::Node* createScrollContents();
    // A vertical scroll view of the size holding the contents; null without contents.
    engine::ScrollView* createScroll(const engine::Size& size, engine::Node* contents);

    std::string getDumpClassName() const override { return "Debug::TitleUnitViewer"; }

private:
    bool _built = false;
};

} // namespace Debug
