#pragma once

#include <string>

namespace Resource {

// Where a local master table is refreshed from: the API path (also the request's tag), the post
// key that carries the table's last-modified mark and the reply key of its records.
class LocalMasterConfig {
public:
    LocalMasterConfig(std::string apiPath, std::string postKey, std::string replyKey)
        : _apiPath(std::move(apiPath)), _postKey(std::move(postKey)), _replyKey(std::move(replyKey))
    {
    }
    virtual ~LocalMasterConfig() = default;

    const std::string& getApiPath() const { return _apiPath; }
    const std::string& getPostKey() const { return _postKey; }
    const std::string& getReplyKey() const { return _replyKey; }

private:
    std::string _apiPath;
    std::string _postKey;
    std::string _replyKey;
};

} // namespace Resource
