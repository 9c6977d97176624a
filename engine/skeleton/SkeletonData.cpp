/*
 * Looks up bones, slots, skins, events and animations by scanning their lists from the front. Each
 * public finder passes its list and a way to read an element's name to one of two shared
 * templates, and the pointer form builds on the index form.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {

template <typename T, typename NameOf> int indexOf(const std::vector<T>& list, std::string_view name, NameOf nameOf)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (nameOf(list[i]) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer aims into the vector itself, so it lasts only until the list is destroyed or
// reallocated.
template <typename T, typename NameOf>
const T* findByName(const std::vector<T>& list, std::string_view name, NameOf nameOf)
{
    int index = indexOf(list, name, nameOf);
    return index < 0 ? nullptr : &list[index];
}

// The return type is spelled out because plain `auto` deduction would copy a string for each
// element compared.
const auto kNameOfRecord = [](const auto& record) -> const std::string& { return record.name; };
const auto kNameOfObject = [](const auto& object) -> const std::string& { return object.getName(); };

} // namespace

int SkeletonData::findBoneIndex(std::string_view name) const
{
    return indexOf(_bones, name, kNameOfRecord);
}

int SkeletonData::findSlotIndex(std::string_view name) const
{
    return indexOf(_slots, name, kNameOfRecord);
}

int SkeletonData::findEventIndex(std::string_view name) const
{
    return indexOf(_events, name, kNameOfRecord);
}

const BoneData* SkeletonData::findBone(std::string_view name) const
{
    return findByName(_bones, name, kNameOfRecord);
}

const SlotData* SkeletonData::findSlot(std::string_view name) const
{
    return findByName(_slots, name, kNameOfRecord);
}

const Skin* SkeletonData::findSkin(std::string_view name) const
{
    return findByName(_skins, name, kNameOfObject);
}

const EventData* SkeletonData::findEvent(std::string_view name) const
{
    return findByName(_events, name, kNameOfRecord);
}

const AnimationData* SkeletonData::findAnimation(std::string_view name) const
{
    return findByName(_animations, name, kNameOfObject);
}

} // namespace engine
