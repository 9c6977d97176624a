/*
 * Builds shader program records and works out from the text which uniforms they declare.
 * createWithSources() stores both sources and runs readUniforms() on each, so _uniformNames is the
 * union of the two and is not changed afterwards. readUniforms() first strips comments, then cuts
 * the text at semicolons and splits each statement into words, from which it picks the names.
 */
#include "engine/render/GLProgram.h"

#include "engine/platform/Log.h"

#include <cctype>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr const char* kTag = "GLProgram";

// The standard program's sources, kept so that a node reports what it would be drawn with.
constexpr const char* kStandardVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = CC_PMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";
// Neither standard source has a uniform statement: CC_PMatrix and CC_Texture0 are used without
// being declared, so hasUniform() is false for both on the standard program.
constexpr const char* kStandardFragment =
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);\n"
    "}\n";

bool isNameChar(char c)
{
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

GLProgram* GLProgram::createWithSources(const std::string& name, const std::string& vertexSource,
                                        const std::string& fragmentSource)
{
    if (vertexSource.empty() || fragmentSource.empty()) {
        Log::writef(LogLevel::Warning, kTag, "program \"%s\" lacks a source", name.c_str());
        return nullptr;
    }
    auto* program = new (std::nothrow) GLProgram();
    if (program == nullptr) {
        return nullptr;
    }
    program->_name = name;
    program->_vertexSource = vertexSource;
    program->_fragmentSource = fragmentSource;
    program->readUniforms(vertexSource);
    program->readUniforms(fragmentSource);
    program->autorelease();
    return program;
}

GLProgram* GLProgram::getStandard()
{
    // Kept for the process: nodes fall back to it at any time, also while the program caches are swept.
    static RefPtr<GLProgram> standard = createWithSources(SHADER_NAME_POSITION_TEXTURE_COLOR, kStandardVertex,
                                                          kStandardFragment);
    return standard.get();
}

void GLProgram::readUniforms(const std::string& source)
{
    // Declarations are read statement by statement: "uniform <type> <name>[, <name>...];", with
    // comments skipped so that a commented-out uniform is not taken for a live one.
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size();) {
        if (source.compare(i, 2, "//") == 0) {
            // Stops at the newline, not past it, so the next turn copies it and the words on
            // either side stay apart.
            i = source.find('\n', i);
            if (i == std::string::npos) {
                break;
            }
        } else if (source.compare(i, 2, "/*") == 0) {
            std::size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 2;
            text += ' ';
        } else {
            text += source[i++];
        }
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::vector<std::string> words;
        std::string word;
        for (std::size_t i = start; i <= end && i <= text.size(); ++i) {
            // The position at end counts as a space, so that the statement's last word is also
            // pushed.
            char c = i < end ? text[i] : ' ';
            if (isNameChar(c)) {
                word += c;
            } else {
                if (!word.empty()) {
                    words.push_back(word);
                    word.clear();
                }
                if (c == ',') {
                    // Commas are kept as words of their own, since they mark where the next name
                    // starts.
                    words.emplace_back(",");
                } else if (c == '[') {
                    // Array sizes are not names.
                    std::size_t close = text.find(']', i);
                    i = close == std::string::npos || close > end ? end : close;
                }
            }
        }
        start = end + 1;
        // "uniform" [precision] type name (, name)*
        if (words.size() < 3 || words[0] != "uniform") {
            continue;
        }
        std::size_t first = 2;
        if (words[1] == "lowp" || words[1] == "mediump" || words[1] == "highp") {
            first = 3;
        }
        // A name is the first word after the type or a word right after a comma. "uniform vec4
        // u_a, u_b[2]" splits into uniform, vec4, u_a, a comma and u_b, which gives u_a and u_b;
        // with "highp" before the type, first moves from 2 to 3.
        for (std::size_t i = first; i < words.size(); ++i) {
            if (words[i] != "," && (i == first || words[i - 1] == ",")) {
                _uniformNames.insert(words[i]);
            }
        }
    }
}

} // namespace engine
