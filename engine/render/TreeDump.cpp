#include "engine/render/TreeDump.h"

#include "engine/director/ActionManager.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string number(float value)
{
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0"
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    out += '"';
    return out;
}

void dumpNode(const Node* node, int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node->getDumpClassName();
    if (node->getTag() != Node::INVALID_TAG) {
        out += " tag=" + std::to_string(node->getTag());
    }
    if (!node->getName().empty()) {
        out += " name=" + quoted(node->getName());
    }
    out += " pos=(" + number(node->getPositionX()) + "," + number(node->getPositionY()) + ")";
    out += " size=(" + number(node->getContentSize().width) + "," + number(node->getContentSize().height) + ")";
    out += node->isVisible() ? " visible=1" : " visible=0";
    out += " opacity=" + std::to_string(node->getOpacity());
    const Color3B& color = node->getColor();
    out += " color=(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + ")";
    if (node->getScaleX() != 1.0f || node->getScaleY() != 1.0f) {
        out += " scale=(" + number(node->getScaleX()) + "," + number(node->getScaleY()) + ")";
    }
    if (node->getRotation() != 0.0f) {
        out += " rotation=" + number(node->getRotation());
    }
    std::string text = node->getDumpText();
    if (!text.empty()) {
        out += " text=" + quoted(text);
    }
    if (node->getActionManager() != nullptr) {
        std::vector<int> tags = node->getActionManager()->getActionTagsInTarget(node);
        if (!tags.empty()) {
            out += " actions=[";
            for (std::size_t i = 0; i < tags.size(); ++i) {
                out += (i ? "," : "") + std::to_string(tags[i]);
            }
            out += "]";
        }
    }
    out += node->getDumpExtra();
    out += '\n';
    for (const Node* child : node->getChildren()) {
        dumpNode(child, depth + 1, out);
    }
}

} // namespace

std::string dumpTree(const Node* node)
{
    std::string out;
    if (node == nullptr) {
        return out;
    }
    dumpNode(node, 0, out);
    return out;
}

} // namespace engine
