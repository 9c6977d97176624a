#pragma once

#include <memory>
#include <string>

namespace engine {
class Dictionary;
}

// Form fields (key to text) that outlive a scene change: the battle saves its result fields here as
// "post.plist" in the writable path, and the web layer reads them back, joins them with
// description() into the body of the next page it loads and flushes the file once the server has
// taken them. Values are kept as they are (optionally Base64); the wire form is made only by
// description() (FormEncoding), so a value cannot add or split a field. Keys that could not name
// one field are refused with a log line. Every operation takes the value first and the key second.
//
// A plain object, not reference-counted; create() hands it to its caller, who owns it. Main thread.
class PostData {
public:
    static constexpr const char* kFileName = "post.plist";
    // How often a write of the file is tried before it is reported as failed.
    static constexpr int kWriteAttempts = 3;

    static std::unique_ptr<PostData> create();
    // create(), then loadData().
    static std::unique_ptr<PostData> createWithLoadData();

    PostData();
    virtual ~PostData();
    PostData(const PostData&) = delete;
    PostData& operator=(const PostData&) = delete;

    // Replaces any earlier value of the key. A null value is stored as the empty text; a null key,
    // or one that could not name one field, is refused with a log line.
    void addValueWithKey(const char* value, const char* key);
    // The decimal text ("%d").
    void addValueWithKey(int value, const char* key);
    // The Base64 (standard alphabet, padded) of the value's bytes.
    void addEncodingValueWithKey(const char* value, const char* key);
    // Base64 of the decimal text: 12 gives "MTI=".
    void addEncodingValueWithKey(int value, const char* key);
    // Base64 of the value printed with the printf format, which must hold exactly one floating
    // conversion (f, F, e, E, g, G, a or A, with flags, width and precision; "%%" is allowed
    // besides); any other format is refused with a log line and nothing is stored.
    void addEncodingValueWithKey(float value, const char* key, const char* format);
    // The same with "%f".
    void addEncodingValueWithKey(float value, const char* key);
    void addEncodingValueWithKey(double value, const char* key);

    // The dictionary itself (texts only), not a copy.
    engine::Dictionary* getPostDatas() const { return _postDatas; }

    // Every field as key "=" value in wire form, joined by "&", in the dictionary's order; "" for
    // an empty set. A key that could not name one field (read from a damaged file) is skipped with
    // a log line.
    std::string description() const;

    // The writable path + "post.plist".
    static std::string getWritePath();
    // An empty set writes nothing and gives false. Otherwise the whole set replaces the file,
    // tried up to kWriteAttempts times; when every attempt fails the file is left as it was, one
    // line is logged (a battle result would otherwise be lost unseen) and the result is false.
    bool savePostDatas() const;
    // The file's fields when it is a valid dictionary plist; otherwise the set becomes empty.
    void loadData();
    // Replaces the file with an empty dictionary, with the same retries; false (and a log line)
    // when it could not be written, the fields then staying in the file.
    static bool flushData();

private:
    void store(const std::string& value, const char* key);
    static bool writeFile(const engine::Dictionary* dictionary, const char* what);

    engine::Dictionary* _postDatas = nullptr;
};
