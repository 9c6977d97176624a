#include "engine/render/GLProgram.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using engine::GLProgram;
using engine::GLProgramState;
using engine::Node;

namespace {

const char* const kVertex = "attribute vec4 a_position;\nuniform mat4 u_matrix;\nvoid main() { gl_Position = u_matrix * a_position; }\n";

TEST(GLProgramTest, UniformsAreReadOffBothSourcesAndCommentsDoNotCount)
{
    struct Case {
        const char* fragment;
        std::set<std::string> uniforms;
    };
    const std::vector<Case> cases = {
        {"uniform vec4 u_brightColor;\nvoid main() {}\n", {"u_matrix", "u_brightColor"}},
        {"uniform lowp vec4 u_a, u_b[2] , u_c;\n", {"u_matrix", "u_a", "u_b", "u_c"}},
        {"uniform\n  float\n  u_split;", {"u_matrix", "u_split"}},
        {"// uniform vec4 u_old;\n/* uniform vec4 u_gone; */ varying vec2 v_uniform;\n", {"u_matrix"}},
        {"vec4 uniformish = vec4(0.0); float x;\n", {"u_matrix"}},
    };
    for (const Case& c : cases) {
        GLProgram* program = GLProgram::createWithSources("Test", kVertex, c.fragment);
        ASSERT_NE(program, nullptr) << c.fragment;
        EXPECT_EQ(program->getUniformNames(), c.uniforms) << c.fragment;
    }
    engine::AutoreleasePool::getInstance().clear();
}

TEST(GLProgramTest, AProgramNeedsBothSources)
{
    EXPECT_EQ(GLProgram::createWithSources("Test", "", "void main() {}"), nullptr);
    EXPECT_EQ(GLProgram::createWithSources("Test", kVertex, ""), nullptr);
    GLProgram* standard = GLProgram::getStandard();
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->isStandard());
    EXPECT_EQ(standard->getName(), "ShaderPositionTextureColor");
    EXPECT_EQ(GLProgram::getStandard(), standard) << "one shared program";
}

TEST(GLProgramTest, AStateKeepsOnlyUniformsItsProgramDeclares)
{
    engine::RefPtr<GLProgram> program =
        GLProgram::createWithSources("Glow", kVertex, "uniform vec4 u_brightColor;\nuniform float u_level;\n");
    engine::RefPtr<GLProgramState> state = GLProgramState::create(program.get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(GLProgramState::create(nullptr), nullptr);

    EXPECT_TRUE(state->setUniformVec4("u_brightColor", engine::Vec4(0.5f, 0.25f, 0, 1)));
    EXPECT_TRUE(state->setUniformFloat("u_level", 2));
    EXPECT_FALSE(state->setUniformFloat("u_missing", 1));
    EXPECT_EQ(state->getUniform("u_brightColor"), (std::vector<float>{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(state->getUniform("u_level"), (std::vector<float>{2}));
    EXPECT_TRUE(state->getUniform("u_missing").empty());

    EXPECT_TRUE(state->setUniformVec4("u_brightColor", engine::Vec4(1, 1, 1, 1)));
    EXPECT_EQ(state->getUniform("u_brightColor"), (std::vector<float>{1, 1, 1, 1})) << "the last value holds";
    engine::AutoreleasePool::getInstance().clear();
}

TEST(GLProgramTest, ANodeIsDrawnWithTheStandardProgramUntilGivenAnother)
{
    engine::RefPtr<Node> node = Node::create();
    EXPECT_EQ(node->getGLProgramStateIfAny(), nullptr);
    EXPECT_EQ(node->getGLProgram(), GLProgram::getStandard());

    engine::RefPtr<GLProgram> glow = GLProgram::createWithSources("Glow", kVertex, "uniform vec4 u_brightColor;");
    node->setGLProgram(glow.get());
    ASSERT_NE(node->getGLProgramStateIfAny(), nullptr);
    EXPECT_EQ(node->getGLProgram(), glow.get());
    node->getGLProgramState()->setUniformVec4("u_brightColor", engine::Vec4(1, 0, 0, 1));

    // Setting the same program again starts a fresh state, as a node given a program does.
    node->setGLProgram(glow.get());
    EXPECT_TRUE(node->getGLProgramState()->getUniform("u_brightColor").empty());

    node->setGLProgram(nullptr);
    EXPECT_EQ(node->getGLProgram(), GLProgram::getStandard());

    // Two nodes on one program keep their own uniform values.
    engine::RefPtr<Node> other = Node::create();
    node->setGLProgram(glow.get());
    other->setGLProgram(glow.get());
    node->getGLProgramState()->setUniformFloat("u_brightColor", 1);
    EXPECT_TRUE(other->getGLProgramState()->getUniform("u_brightColor").empty());
    engine::AutoreleasePool::getInstance().clear();
}

TEST(GLProgramTest, DumpsShowOnlyAnotherProgramWithItsUniforms)
{
    engine::RefPtr<Node> root = Node::create();
    Node* plain = Node::create();
    Node* asked = Node::create();
    Node* glowing = Node::create();
    root->addChild(plain);
    root->addChild(asked);
    root->addChild(glowing);
    asked->getGLProgramState(); // a state for the standard program: nothing to show
    engine::RefPtr<GLProgram> glow =
        GLProgram::createWithSources("ShaderBright", kVertex, "uniform vec4 u_brightColor; uniform float u_level;");
    glowing->setGLProgram(glow.get());
    glowing->getGLProgramState()->setUniformVec4("u_brightColor", engine::Vec4(0.05f, 0.5f, 1, 1));
    glowing->getGLProgramState()->setUniformFloat("u_level", 3);

    const std::string base = " pos=(0,0) size=(0,0) visible=1 opacity=255 color=(255,255,255)";
    EXPECT_EQ(engine::dumpTree(root.get()), "Node" + base + "\n  Node" + base + "\n  Node" + base + "\n  Node" + base +
                                                " program=\"ShaderBright\" uniform.u_brightColor=(0.05,0.5,1,1)"
                                                " uniform.u_level=3\n");
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
