/*
 * Builds a scroll view from a layout entry and tells the reader where the entry's children belong.
 * The generic properties go first, then the view size, the container file, the scrollable size and
 * the behaviour switches. Later steps build on earlier ones, so they can't be reordered freely.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::create()
{
    auto* loader = new ScrollViewLoader();
    loader->autorelease();
    return loader;
}

Node* ScrollViewLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return ScrollView::create();
}

bool ScrollViewLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view == nullptr) {
        return properties.failWith("the loader of a scroll view made a node that is not a ScrollView");
    }
    // The generic size reaches the container through ScrollView::setContentSize.
    if (!NodeLoader::loadProperties(node, properties)) {
        return false;
    }
    // The same "size" is used twice: the generic step made it the scrollable size, and here it
    // becomes the view size. It must be set before the nested file is read, which is given the
    // view size.
    if (std::optional<Size> size = properties.getSize("size")) {
        view->setViewSize(*size);
    }
    if (std::optional<std::string> file = properties.getString("container")) {
        LayoutReader& reader = properties.getReader();
        Node* container = reader.readNestedFile(reader.resolvePath(*file), view->getViewSize());
        if (container == nullptr) {
            return false;
        }
        view->setContainer(container);
    }
    // Comes after the container is replaced, so an explicit "contentSize" has the last word over
    // both "size" and the container file.
    if (std::optional<Size> content = properties.getSize("contentSize")) {
        view->setContentSize(*content);
    }
    if (std::optional<std::string> direction = properties.getString("direction")) {
        if (*direction == "none") {
            view->setDirection(ScrollView::Direction::NONE);
        } else if (*direction == "horizontal") {
            view->setDirection(ScrollView::Direction::HORIZONTAL);
        } else if (*direction == "vertical") {
            view->setDirection(ScrollView::Direction::VERTICAL);
        } else if (*direction == "both") {
            view->setDirection(ScrollView::Direction::BOTH);
        } else {
            // An unknown word fails the load, but what was set above stays on the view.
            return properties.fail("direction", "\"none\", \"horizontal\", \"vertical\" or \"both\"");
        }
    }
    if (std::optional<bool> bounces = properties.getBool("bounces")) {
        view->setBounceable(*bounces);
    }
    if (std::optional<bool> clips = properties.getBool("clipsToBounds")) {
        view->setClippingToBounds(*clips);
    }
    return properties.ok();
}

Node* ScrollViewLoader::getChildParent(Node* node)
{
    auto* view = dynamic_cast<ScrollView*>(node);
    // Looked up at the time of the call, so children follow a container set by loadProperties. A
    // node that is not a scroll view takes its children itself.
    return view ? view->getContainer() : node;
}

} // namespace engine
