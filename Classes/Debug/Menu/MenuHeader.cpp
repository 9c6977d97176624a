#include "Debug/Menu/MenuHeader.h"

#include "Debug/Menu/MenuHeaderEventListener.h"

namespace Debug {

MenuHeader* MenuHeader::create(const engine::Rect& rect, const std::string& title)
{
    auto* header = new (std::nothrow) MenuHeader();
    if (header != nullptr && header->init(rect, title)) {
        header->autorelease();
        return header;
    }
    delete header;
    return nullptr;
}

MenuHeader::~MenuHeader() { _listener = nullptr; }

bool MenuHeader::init(const engine::Rect& rect, const std::string& /*title*/)
{
    if (!engine::Node::init()) {
        return false;
    }
    setContentSize(rect.size);
    setPosition(rect.origin);
    return true;
}

void MenuHeader::actionOfButton(engine::Ref* /*sender*/)
{
    if (_listener != nullptr) {
        _listener->back(this);
    }
}

} // namespace Debug
