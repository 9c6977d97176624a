#pragma once

#include "Connection/KWHttpConnection.h"

#include <string>

namespace engine {
class Dictionary;
}

// The request every server-backed page sends, described by a RequestParam: the body is "ldata="
// with the stored login blob, then the page's own fields, then the common fields of
// KWHttpConnection; the URL is the game-server root followed by the parameter's path. Pages do not
// use it directly: QOXHttpConnectionSubject starts it and keeps its outcome.
class QOXHttpConnection : public KWHttpConnection {
public:
    // What a page asks for. A plain copyable value; the caller owns it.
    class RequestParam {
    public:
        // The API path under the game-server root, possibly with a query made by Url.
        std::string path;
        // The page's own fields in wire form, each written as "&", the key, "=" and the value.
        std::string postData;
        // Handed to the engine request as its tag.
        std::string tag = "QOXHttpConnection";
        // The engine's request type: 0 GET, 1 POST, 4 unknown.
        int requestType = kRequestTypePost;

        // Appends "&", the key, "=" and the value in wire form (FormEncoding), so the value stays
        // one field whatever it holds; a key that could not name one field is refused with a log
        // line (false, postData unchanged).
        bool appendPostData(const std::string& key, const std::string& value);
    };

    KW_HTTP_CONNECTION_CREATE_FUNCS(QOXHttpConnection)

    // appendPostData with "modified", "modified_cmnd" and "modified_eq": the last-modified stamps
    // of the local unit, command and equipment master data.
    static void addUnitModifiedToPostData(const std::string& value, RequestParam& param);
    static void addCommandModifiedToPostData(const std::string& value, RequestParam& param);
    static void addEquipmentModifiedToPostData(const std::string& value, RequestParam& param);
    // Every entry whose value is an engine text, in the dictionary's order; other entries and a
    // null dictionary add nothing.
    static void addPostData(const engine::Dictionary* dictionary, RequestParam& param);

    using KWHttpConnection::httpConnectStart;
    // httpConnectSetup, then sends (the reply goes to onHttpRequestCompleted and the owner).
    virtual void httpConnectStart(RequestParam& param);
    // The same; used for requests whose reply nobody reads (made without an owner callback).
    virtual void httpUnidirectionalConnectStart(RequestParam& param);
    // URL, tag, type and the body's leading part from the parameter (the body is rebuilt).
    virtual void httpConnectSetup(RequestParam& param);
};
