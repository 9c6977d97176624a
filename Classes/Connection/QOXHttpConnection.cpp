/*
 * Builds the body and settings of a page request. The add functions append wire-form fields to a
 * RequestParam; either start function then copies the parameter into the connection's members
 * through httpConnectSetup and leaves the sending to KWHttpConnection, so a field has to be added
 * before the start.
 */
#include "Connection/QOXHttpConnection.h"

#include "Connection/FormEncoding.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

bool QOXHttpConnection::RequestParam::appendPostData(const std::string& key, const std::string& value)
{
    return FormEncoding::appendField(postData, key, value, true);
}

void QOXHttpConnection::addUnitModifiedToPostData(const std::string& value, RequestParam& param)
{
    param.appendPostData("modified", value);
}

void QOXHttpConnection::addCommandModifiedToPostData(const std::string& value, RequestParam& param)
{
    param.appendPostData("modified_cmnd", value);
}

void QOXHttpConnection::addEquipmentModifiedToPostData(const std::string& value, RequestParam& param)
{
    param.appendPostData("modified_eq", value);
}

void QOXHttpConnection::addPostData(const engine::Dictionary* dictionary, RequestParam& param)
{
    if (dictionary == nullptr) {
        return;
    }
    // A key that appendPostData refuses costs only its own field; the loop goes on with the next
    // entry.
    for (const auto& [key, object] : *dictionary) {
        if (const engine::String* text = DataConverter::toStringObject(object)) {
            param.appendPostData(key, text->getString());
        }
    }
}

void QOXHttpConnection::httpConnectStart(RequestParam& param)
{
    // Has to come before the base start, which takes no parameter and so knows the page's request
    // only from the members set here.
    httpConnectSetup(param);
    KWHttpConnection::httpConnectStart();
}

void QOXHttpConnection::httpUnidirectionalConnectStart(RequestParam& param)
{
    httpConnectSetup(param);
    KWHttpConnection::httpConnectStart();
}

void QOXHttpConnection::httpConnectSetup(RequestParam& param)
{
    setRequestPath(param.path);
    _tag = param.tag;
    _httpRequestType = param.requestType;
    // The page's fields begin with "&", so they follow the blob directly.
    _postData = loginDataField() + param.postData;
}
