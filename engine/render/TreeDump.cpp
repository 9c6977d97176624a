/*
 * Builds the text by walking the tree depth first: dumpNode appends one line for a node and then
 * calls itself for the children, one level deeper. Every level appends to the one string that
 * dumpTree owns, so no partial results are joined. Fields keep a fixed order, which lets two dumps
 * be compared line by line. dumpProgram returns a piece ready to append, while dumpTimeline
 * returns a bare name that dumpNode labels and quotes.
 */
#include "engine/render/TreeDump.h"

#include "engine/director/ActionManager.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/DumpText.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Only a program other than the standard one is shown, with the uniforms set on it: most nodes
// never change program, and their lines stay as they were.
std::string dumpProgram(const Node* node)
{
    // The state may be absent, so it is tested before its program is read. The caller appends the
    // result unconditionally, and an empty string leaves the line unchanged.
    const GLProgramState* state = node->getGLProgramStateIfAny();
    if (state == nullptr || state->getGLProgram()->isStandard()) {
        return {};
    }
    std::string out = " program=" + DumpText::quoted(state->getGLProgram()->getName());
    for (const auto& [name, values] : state->getUniforms()) {
        out += " uniform." + name + "=";
        // One value is written bare and any other count in parentheses: {0.5} gives 0.5, {1, 0.25}
        // gives (1,0.25).
        if (values.size() == 1) {
            out += DumpText::number(values[0]);
            continue;
        }
        out += "(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            out += (i ? "," : "") + DumpText::number(values[i]);
        }
        out += ")";
    }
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
        out += " name=" + DumpText::quoted(node->getName());
    }
    out += " pos=" + DumpText::pair(node->getPositionX(), node->getPositionY());
    out += " size=" + DumpText::pair(node->getContentSize().width, node->getContentSize().height);
    out += " visible=" + DumpText::flag(node->isVisible());
    out += " opacity=" + std::to_string(node->getOpacity());
    const Color3B& color = node->getColor();
    out += " color=(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + ")";
    // The comparison is exact but the printed value is rounded, so a scale of 1.001 does appear,
    // as scale=(1,1).
    if (node->getScaleX() != 1.0f || node->getScaleY() != 1.0f) {
        out += " scale=" + DumpText::pair(node->getScaleX(), node->getScaleY());
    }
    if (node->getRotation() != 0.0f) {
        out += " rotation=" + DumpText::number(node->getRotation());
    }
    std::string text = node->getDumpText();
    if (!text.empty()) {
        out += " text=" + DumpText::quoted(text);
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
    const std::string timeline = dumpTimeline(node);
    if (!timeline.empty()) {
        out += " timeline=" + DumpText::quoted(timeline);
    }
    out += dumpProgram(node);
    out += node->getDumpExtra();
    // The line must end before the children are visited, because they append to the same string.
    out += '\n';
    for (const Node* child : node->getChildren()) {
        dumpNode(child, depth + 1, out);
    }
}

} // namespace

std::string dumpTimeline(const Node* node)
{
    // A layout's state is mostly which of its timelines runs: shown on the layout's root.
    const AnimationManager* timelines = node != nullptr ? AnimationManager::getFromNode(node) : nullptr;
    // A null node and a node without a manager both arrive here as a null pointer.
    return timelines != nullptr ? timelines->getRunningSequenceName() : std::string();
}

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
