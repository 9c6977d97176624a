/*
 * Exercises the reference-counted Array, Dictionary and String: order, editing, ownership, random
 * picks and text conversion. Objects from the create functions belong to the autorelease pool,
 * which the fixture clears after each test, so the bodies use raw pointers without releasing them.
 * Containers add their own references on top of the pool's. Edge cases such as null objects,
 * absent keys and indexes past the end are checked beside the normal ones.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;

class ContainersTest : public ::testing::Test {
protected:
    // Clearing the pool drops its references, so pointers from the create functions must not be
    // used beyond the test that made them.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

std::string textAt(const Array* array, std::size_t i)
{
    auto* s = dynamic_cast<String*>(array->getObjectAtIndex(i));
    return s ? s->getString() : "<none>";
}

TEST_F(ContainersTest, DictionaryKeepsInsertionOrderThroughReplaceAndRemove)
{
    Dictionary* d = Dictionary::create();
    for (const char* key : {"zeta", "alpha", "mid", "beta"}) {
        d->setObject(String::create(key), key);
    }
    // Replacing a value keeps the key's place, while removing a key and setting it again moves it
    // to the end. That is why "alpha" stays second and "mid" ends up last.
    d->setObject(String::create("again"), "alpha");
    d->removeObjectForKey("mid");
    d->setObject(String::create("new"), "mid");

    EXPECT_EQ(d->keys(), (std::vector<std::string>{"zeta", "alpha", "beta", "mid"}));
    Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 4u);
    EXPECT_EQ(textAt(keys, 3), "mid");
    EXPECT_EQ(d->valueForKey("alpha")->getString(), "again");
    // An absent key gives an empty String here, so the result can be dereferenced, whereas
    // objectForKey gives null.
    EXPECT_EQ(d->valueForKey("missing")->getString(), "");
    EXPECT_EQ(d->objectForKey("missing"), nullptr);

    // Setting null removes the key instead of storing an empty entry.
    d->setObject(nullptr, "zeta");
    EXPECT_FALSE(d->hasKey("zeta"));
    EXPECT_EQ(d->objectForKey("beta"), d->objectForKey("beta"));
    EXPECT_EQ(d->keys().front(), "alpha");
}

// Large dictionaries find keys through an index of positions, small ones by comparing each key:
// order, replacement and removal must hold on both sides of the change and across it.
TEST_F(ContainersTest, LargeDictionariesKeepOrderAndFindEveryKeyThroughGrowthAndRemoval)
{
    for (int size : {3, 8, 9, 10, 17, 100, 1000}) {
        SCOPED_TRACE(size);
        Dictionary* d = Dictionary::create();
        std::vector<std::string> expected;
        for (int i = 0; i < size; ++i) {
            // The multiplier and the modulus share no factor, so the keys are distinct for these
            // sizes, and from i = 13 (2944 after 95028) they no longer rise. Insertion order
            // therefore cannot be mistaken for sorted order.
            const std::string key = "k" + std::to_string(i * 7919 % 100003);
            d->setObject(String::create(key), std::string_view(key));
            expected.push_back(key);
        }
        d->setObject(String::create("again"), expected[0]);
        EXPECT_EQ(d->keys(), expected);
        EXPECT_EQ(d->valueForKey(expected[0])->getString(), "again");
        // "k" is the prefix of each key but no key itself, so a lookup must compare whole keys.
        EXPECT_EQ(d->objectForKey("k"), nullptr);

        // Every other key removed, from the front, so the dictionary shrinks back below the index.
        std::vector<std::string> left;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (i % 2 == 0) {
                // Index 0, whose value was replaced by "again", is among those removed, so each
                // remaining key still holds its own name as its value.
                d->removeObjectForKey(expected[i]);
            } else {
                left.push_back(expected[i]);
            }
        }
        EXPECT_EQ(d->keys(), left);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(d->hasKey(expected[i]), i % 2 == 1) << expected[i];
        }
        for (const std::string& key : left) {
            EXPECT_EQ(d->valueForKey(key)->getString(), key);
        }
        Dictionary* copy = d->shallowCopy();
        // The copy has its own list of keys: adding to it must not show in the source.
        copy->setObject(String::create("added"), "added");
        left.push_back("added");
        EXPECT_EQ(copy->keys(), left);
        EXPECT_FALSE(d->hasKey("added"));
    }
}

TEST_F(ContainersTest, ContainersRetainTheirObjects)
{
    String* s = String::create("x");
    Array* a = Array::create();
    Dictionary* d = Dictionary::create();
    a->addObject(s);
    a->addObject(s);
    d->setObject(s, "k");
    // One reference from the pool, two from the array, which holds the object twice, and one from
    // the dictionary.
    EXPECT_EQ(s->getReferenceCount(), 4u);
    // Removes one occurrence only, so the array still holds a reference. After the dictionary is
    // emptied, the pool and the array account for the remaining 2.
    a->removeObject(s);
    EXPECT_EQ(a->count(), 1u);
    d->removeAllObjects();
    EXPECT_EQ(s->getReferenceCount(), 2u);

    Dictionary* copy = Dictionary::create();
    copy->setObject(s, "k");
    Dictionary* shallow = copy->shallowCopy();
    EXPECT_EQ(shallow->objectForKey("k"), s);
}

TEST_F(ContainersTest, ArrayEditing)
{
    Array* a = Array::create();
    String* one = String::create("1");
    String* two = String::create("2");
    String* three = String::create("3");
    a->addObject(one);
    a->addObject(three);
    a->insertObject(two, 1);
    // An index past the end appends, and the null added next is ignored, so the count is 4.
    a->insertObject(String::create("tail"), 99);
    a->addObject(nullptr);
    ASSERT_EQ(a->count(), 4u);
    EXPECT_EQ(textAt(a, 0) + textAt(a, 1) + textAt(a, 2) + textAt(a, 3), "123tail");
    EXPECT_EQ(a->getIndexOfObject(three), 2);
    EXPECT_TRUE(a->containsObject(two));
    EXPECT_EQ(textAt(a, 99), "<none>");
    a->removeLastObject();
    EXPECT_EQ(a->getLastObject(), three);
    // The pool still holds a reference to the removed object, so the pointer can be used in the
    // search below, which gives -1.
    a->removeObjectAtIndex(0);
    EXPECT_EQ(a->getIndexOfObject(one), -1);
    a->exchangeObjectAtIndex(0, 1);
    EXPECT_EQ(textAt(a, 0), "3");
    // Adding an array to itself must append only the elements it had at the start: 3, 2 becomes 3,
    // 2, 3, 2 and does not keep growing.
    a->addObjectsFromArray(a);
    EXPECT_EQ(a->count(), 4u);
    a->removeAllObjects();
    EXPECT_EQ(a->getLastObject(), nullptr);
    EXPECT_EQ(a->getRandomObject(), nullptr);
}

TEST_F(ContainersTest, RandomObjectsComeFromTheContainer)
{
    engine::Random::seedArc4random(7);
    Dictionary* d = Dictionary::create();
    Array* a = Array::create();
    for (int i = 0; i < 5; ++i) {
        String* s = String::createWithFormat("%d", i);
        d->setObject(s, s->getString());
        a->addObject(s);
    }
    std::set<engine::Ref*> seen;
    for (int i = 0; i < 200; ++i) {
        engine::Ref* picked = d->randomObject();
        EXPECT_TRUE(a->containsObject(picked));
        seen.insert(picked);
        EXPECT_TRUE(a->containsObject(a->getRandomObject()));
    }
    // With even odds, the chance that 200 picks miss one of five objects is about 5 * 0.8^200, too
    // small to matter.
    EXPECT_EQ(seen.size(), 5u);
}

struct TextCase {
    const char* text;
    int asInt;
    double asDouble;
    bool asBool;
};

// Numbers are read up to the first character that does not fit, so "12abc" gives 12 and "0.5"
// gives 0 as an int. The bool does not follow the number: "-7" is false and "yes" is true, and
// case counts, since "True" is false.
TEST_F(ContainersTest, StringConversionsFollowTheCLibrary)
{
    const TextCase cases[] = {
        {"12abc", 12, 12.0, false}, {"-7", -7, -7.0, false}, {"1", 1, 1.0, true},  {"yes", 0, 0.0, true},
        {"true", 0, 0.0, true},     {"True", 0, 0.0, false}, {"0.5", 0, 0.5, false}, {"", 0, 0.0, false},
    };
    for (const auto& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.intValue(), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(s.doubleValue(), c.asDouble) << c.text;
        EXPECT_EQ(s.boolValue(), c.asBool) << c.text;
    }
    // This value is above the 32-bit int limit of 2147483647, so it shows that the whole long long
    // range is parsed.
    EXPECT_EQ(String("11101110103").longLongValue(), 11101110103LL);
    EXPECT_EQ(String::createWithFormat("%s-%03d", "id", 7)->getString(), "id-007");
    // Texts around the length that fits the first formatting pass come whole.
    for (std::size_t length : {126u, 127u, 128u, 129u, 1000u}) {
        const std::string text(length, 'x');
        // The "|42" after the long text shows that the end is not cut off; a length of 126 gives
        // 129 characters in all.
        EXPECT_EQ(String::createWithFormat("%s|%d", text.c_str(), 42)->getString(), text + "|42") << length;
    }
    EXPECT_EQ(String::createWithFormat("%s", "")->getString(), "");
}

} // namespace
