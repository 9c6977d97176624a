/*
 * Turns a text manifest of routes into a FixtureSet whose reply bodies are already in memory. load
 * reads the manifest and hands its text and folder to parse, which checks one line at a time and
 * reads each route's file as it goes. The first fault ends the parse with no set at all, so a
 * caller never gets part of a manifest. Both the manifest and the files it names pass through
 * readFile and its size limit.
 */
#include "server/FixtureSet.h"

#include "engine/base/Base64.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

namespace server {
namespace {

namespace fs = std::filesystem;

bool isBlank(char c)
{
    // The carriage return counts as a blank, so a manifest with CRLF line ends parses like one
    // with LF.
    return c == ' ' || c == '\t' || c == '\r';
}

bool hasControl(std::string_view text)
{
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // count as a control character.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The next word of the line (skipping blanks before it), removed from the line.
std::string_view takeWord(std::string_view& line)
{
    // The word is a view into the manifest's text, not a copy. On a line with nothing left it is
    // empty, which is how missing fields reach the caller.
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end])) {
        ++end;
    }
    std::string_view word = line.substr(start, end - start);
    line.remove_prefix(end);
    return word;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Empty when the path is one a route may have; else why not.
std::string pathFault(std::string_view path)
{
    if (path.empty()) {
        return "the path is empty";
    }
    if (path.find_first_of("?#") != std::string_view::npos || hasControl(path)) {
        return "the path holds a query, a fragment or a control character";
    }
    std::size_t star = path.find('*');
    if (star != std::string_view::npos && star != path.size() - 1) {
        return "\"*\" may only end the path";
    }
    return {};
}

// Only plain relative names below the manifest's folder: a fixture set cannot serve a file from
// elsewhere on the machine.
std::string fileFault(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos || hasControl(name)) {
        return "the file must be a relative name below the manifest's folder";
    }
    // Compared part by part, so "a/../b" is refused but a name such as "a..b" is not.
    for (const fs::path& part : fs::path(std::string(name))) {
        if (part == "..") {
            return "the file must be a relative name below the manifest's folder";
        }
    }
    return {};
}

std::optional<std::string> readFile(const fs::path& path, std::string& fault)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        fault = "no file " + path.string();
        return std::nullopt;
    }
    // The size is checked before the file is read, so an oversized file is never loaded into
    // memory.
    auto size = fs::file_size(path, error);
    if (error || size > FixtureSet::kMaxFileBytes) {
        fault = "the file " + path.string() + " is larger than " + std::to_string(FixtureSet::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit, and ends here rather than as an
    // empty body.
    if (!in.good() && !in.eof()) {
        fault = "cannot read " + path.string();
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<FixtureSet> FixtureSet::load(const std::string& manifestPath, std::string& error)
{
    std::string fault;
    std::optional<std::string> text = readFile(manifestPath, fault);
    if (!text) {
        error = "fixture manifest: " + fault;
        return std::nullopt;
    }
    // A bare manifest name has no parent path; its files are then looked up in the current folder.
    fs::path folder = fs::path(manifestPath).parent_path();
    return parse(*text, manifestPath, folder.empty() ? std::string(".") : folder.string(), error);
}

std::optional<FixtureSet> FixtureSet::parse(std::string_view manifest, const std::string& manifestName,
                                            const std::string& folder, std::string& error)
{
    FixtureSet set;
    std::set<std::pair<std::string, std::string>> seen;
    int lineNumber = 0;
    while (!manifest.empty()) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in an editor.
        ++lineNumber;
        std::size_t end = manifest.find('\n');
        std::string_view line = manifest.substr(0, end);
        // A last line without a newline takes all that remains, which empties the view and ends
        // the loop.
        manifest.remove_prefix(end == std::string_view::npos ? manifest.size() : end + 1);
        auto fail = [&](const std::string& why) {
            error = manifestName + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };

        line = trimmed(line);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string_view method = takeWord(line);
        std::string_view path = takeWord(line);
        std::string_view file = takeWord(line);
        // The type is the rest of the line rather than one word, so it may hold blanks, as in
        // "text/plain; charset=utf-8".
        std::string_view type = trimmed(line);
        // The type is taken last, so this one test catches any missing field; past it, method,
        // path and file are not empty either, and path.front() below is valid.
        if (type.empty()) {
            return fail("a route is \"METHOD PATH FILE TYPE\"");
        }
        if (method != "GET" && method != "POST" && method != "*") {
            return fail("the method must be GET, POST or *, not \"" + std::string(method) + "\"");
        }
        // One leading slash is dropped, so "/a" and "a" are the same route. A path of just "/"
        // becomes empty and is refused next.
        if (path.front() == '/') {
            path.remove_prefix(1);
        }
        if (std::string why = pathFault(path); !why.empty()) {
            return fail(why);
        }
        if (std::string why = fileFault(file); !why.empty()) {
            return fail(why);
        }
        if (hasControl(type)) {
            return fail("the type holds a control character");
        }
        Route route;
        route.method = method == "*" ? std::string() : std::string(method);
        route.path = std::string(path);
        route.line = lineNumber;
        // The key is method and path together: "GET a" and "* a" may stand side by side, while a
        // second "GET /a" is refused.
        if (!seen.insert({route.method, route.path}).second) {
            return fail("a second route for " + std::string(method) + " " + route.path);
        }
        std::string fault;
        std::optional<std::string> body = readFile(fs::path(folder) / std::string(file), fault);
        if (!body) {
            return fail(fault);
        }
        // This type is a marker for the parser: the file is encoded here, once, and the route gets
        // the API's content type instead of the marker.
        if (type == kBase64Json) {
            route.body = engine::Base64::encode(*body);
            route.contentType = kApiContentType;
        } else {
            route.body = std::move(*body);
            route.contentType = std::string(type);
        }
        set._routes.push_back(std::move(route));
    }
    return set;
}

} // namespace server
