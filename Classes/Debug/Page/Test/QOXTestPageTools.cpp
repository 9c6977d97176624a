#include "Debug/Page/Test/QOXTestPageTools.h"

#include <algorithm>

float QOXTestPageTools::scaledFontSize(float designSize) { return designSize; }

engine::ControlButton* QOXTestPageTools::createSystemFontButton(const std::string& /*title*/,
                                                                const engine::Color3B& /*highlightedTitleColor*/,
                                                                engine::Ref* /*target*/,
                                                                const engine::Control::Handler& /*handler*/) {
    return nullptr;
}

engine::ControlButton* QOXTestPageTools::createCommonButton(const std::string& /*title*/, int /*tag*/,
                                                            const engine::Size& /*preferredSize*/,
                                                            engine::Ref* /*target*/,
                                                            const engine::Control::Handler& /*handler*/) {
    return nullptr;
}

engine::MenuItemFont* QOXTestPageTools::createMenuFontItem(const std::string& /*text*/,
                                                           const std::string& /*fontName*/, int /*fontSize*/,
                                                           int /*tag*/,
                                                           const engine::MenuItem::Callback& /*callback*/) {
    return nullptr;
}

engine::Label* QOXTestPageTools::floatResultLabel(engine::Node* /*parent*/, const std::string& /*text*/,
                                                  float /*designFontSize*/, const engine::Vec2& /*start*/) {
    return nullptr;
}

int QOXTestPageTools::drawSample(double base, double /*span*/, int maximum) {
    return std::min(static_cast<int>(base), maximum);
}
