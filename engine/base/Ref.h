#pragma once

#include <new>
#include <utility>

namespace engine {

// Reference-counted base of every engine object. An object starts with one reference owned by
// whoever made it; autorelease() hands that reference to the current frame's pool, which drops it
// when the frame loop drains the pool.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: the frame loop takes and drops references on every node and action it steps.
    void retain() { ++_referenceCount; }
    // Deletes the object when the last reference goes.
    void release()
    {
        if (_referenceCount > 1) {
            --_referenceCount;
            return;
        }
        releaseLast();
    }
    // Returns this, so a create() helper can end with `return obj->autorelease();`-style code.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    // The last reference, or a release with none left (refused with a log line).
    void releaseLast();

    unsigned int _referenceCount = 1;
};

// Finishes a create(): runs init(object) on an object the caller made with `new (std::nothrow)`
// and autoreleases it. A null object gives nullptr; a failed init deletes the object and gives
// nullptr. For the create() variants whose initialiser is not a plain init(args...), and for
// classes whose constructor only their own create() may call.
template <typename T, typename Init> T* finishCreate(T* object, Init&& init)
{
    if (object == nullptr) {
        return nullptr;
    }
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Makes T with `new (std::nothrow)`, calls its init(args...) and autoreleases it; a failed init
// deletes the object and gives nullptr.
template <typename T, typename... Args> T* createWithInit(Args&&... args)
{
    return finishCreate(new (std::nothrow) T(), [&](T* object) { return object->init(std::forward<Args>(args)...); });
}

// Holds one reference to a Ref for as long as it lives, for C++ owners of engine objects.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object)
    {
        if (_object) {
            _object->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other)
    {
        RefPtr copy(other);
        std::swap(_object, copy._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            reset();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }

    void reset()
    {
        if (_object) {
            std::exchange(_object, nullptr)->release();
        }
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator==(const T* other) const { return _object == other; }

private:
    T* _object = nullptr;
};

} // namespace engine

// Declares the conventional static create() for a class whose init() takes no arguments.
#define ENGINE_CREATE_FUNC(Type)                                                                                      \
    static Type* create() { return ::engine::createWithInit<Type>(); }
