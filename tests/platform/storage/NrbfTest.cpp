/*
 * Builds streams with Nrbf::Write or by hand with Stream, and reads them back with Nrbf::Read. The
 * handmade bytes pin down what the writer puts out and give the reader layouts that Write was not
 * asked for here, including broken ones. Samples supplies the larger value for the round trip and
 * for the damage test. Reading yields an optional, so a refused stream is an empty result and not
 * a crash.
 */
#include "platform/storage/Nrbf.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace kv {
namespace {

using Nrbf::Value;

/// Lays out a stream by hand, field by field.
struct Stream {
    Bytes bytes;

    // Each stream begins with the 17 byte header record: code 0, root id 1, header id -1 and
    // version 1.0. The root object of a test must therefore carry id 1.
    Stream() { Codes({0}).Ints({1, -1, 1, 0}); }

    Stream& Codes(std::initializer_list<std::uint8_t> codes) {
        bytes.insert(bytes.end(), codes);
        return *this;
    }
    Stream& Ints(std::initializer_list<std::int32_t> numbers) {
        for (const std::int32_t number : numbers) {
            // Lowest byte first, as the format wants it: 119 becomes 77 00 00 00, and -1 becomes
            // four bytes of FF.
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
        }
        return *this;
    }
    Stream& Texts(std::initializer_list<std::string_view> texts) {
        for (const std::string_view text : texts) {
            // The length takes a single byte here, so a text must stay below 128 bytes. From there
            // on the format spreads the length over several bytes.
            bytes.push_back(static_cast<std::uint8_t>(text.size()));
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
        return *this;
    }
};

Bytes Written(const Value& root) {
    Bytes bytes;
    Nrbf::Write(root, bytes);
    return bytes;
}

// Read moves the view it is given past the stream. Taking the view by value leaves the caller's
// bytes as they were.
std::optional<Value> ReadAll(ByteView bytes) {
    return Nrbf::Read(bytes);
}

Value Samples(int count) {
    // A name of 200 characters needs a length of two bytes, C8 01, which the short names elsewhere
    // do not reach.
    const Nrbf::Type sample{"Sample", std::string(200, 'L')};
    std::vector<Value> items;
    for (int i = 0; i < count; ++i) {
        const Value place = Value::Struct({"Place", "Maths"}, {{"x", i * 0.5f}});
        items.push_back(Value::Object(sample, {{"place", place}, {"boost", i % 2 == 1}}));
    }
    return Value::List(sample, items);
}

TEST(Nrbf, WritesTheRecordsThatTheFormatLaysDown) {
    Stream boxed;
    // A bare number is boxed as a class with one member: id 1, the name, the member count, the
    // member, its type (0 for primitive, 8 for Int32), the value and the end mark 11.
    boxed.Codes({4})
        .Ints({1})
        .Texts({"System.Int32"})
        .Ints({1})
        .Texts({"m_value"})
        .Codes({0, 8})
        .Ints({10})
        .Codes({11});
    EXPECT_EQ(Written(10), boxed.bytes);

    Stream keys;
    keys.Codes({12}).Ints({2}).Texts({"Game"});
    keys.Codes({5}).Ints({1}).Texts({"Keys"}).Ints({2}).Texts({"up", "down"}).Codes({4, 4});
    keys.Texts({"Key"}).Ints({2}).Texts({"Key"}).Ints({2, 2});
    // The first enum sits inline and describes its class under id -3. The second is a record of
    // code 1 that points back to -3, so just its own id -4 and the value 115 follow.
    keys.Codes({5}).Ints({-3}).Texts({"Key"}).Ints({1}).Texts({"value__"}).Codes({0, 8}).Ints({2, 119});
    keys.Codes({1}).Ints({-4, -3, 115}).Codes({11});
    const Nrbf::Type key{"Key", "Game"};
    EXPECT_EQ(
        Written(Value::Object({"Keys", "Game"}, {{"up", Value::Enum(key, 119)}, {"down", Value::Enum(key, 115)}})),
        keys.bytes);
}

TEST(Nrbf, ReadsStreamsOneAfterAnother) {
    Bytes bytes = Written(1.5f);
    // Write appends, so the two streams lie back to back. The first Read must stop right after its
    // own end mark for the second to find its header.
    Nrbf::Write(Samples(600), bytes);
    ByteView rest = bytes;
    EXPECT_EQ(Nrbf::Read(rest).value().AsFloat(), 1.5f);
    const Value list = Nrbf::Read(rest).value();
    EXPECT_TRUE(rest.empty());
    const auto items = list.AsList().value();
    ASSERT_EQ(items.size(), 600u);
    EXPECT_EQ(items[599]["place"]["x"].AsFloat(), 299.5f);
    EXPECT_EQ(items[599]["boost"].AsBool(), true);
    // A number is not converted to another type, and a member that does not exist can still be
    // indexed: both end in an empty optional.
    EXPECT_FALSE(items[599]["place"]["x"].AsInt());
    EXPECT_FALSE(items[599]["speed"]["x"].AsFloat());
}

TEST(Nrbf, ReadsAForeignListWithSpareRoomLateLibrariesAndOtherMembers) {
    Stream list;
    list.Codes({4}).Ints({1}).Texts({"AnyList"}).Ints({2}).Texts({"_items", "_size"}).Codes({5, 0, 8});
    list.Codes({9}).Ints({7, 2});
    // The array has room for four, two references and a run of two nulls, while _size says 2. The
    // spare places must not show up as items.
    list.Codes({16}).Ints({7, 4}).Codes({9}).Ints({20}).Codes({9}).Ints({21}).Codes({13, 2});
    // The library record comes after the list and just before the class that needs it, so the
    // reader has to accept it between objects.
    list.Codes({12}).Ints({9}).Texts({"Other, Version=3"});
    list.Codes({5}).Ints({20}).Texts({"Thing"}).Ints({3}).Texts({"label", "wide", "n"}).Codes({1, 0, 2, 9}).Ints({9});
    list.Codes({6}).Ints({30}).Texts({"hello"}).Ints({0, 0}).Codes({8, 8}).Ints({41});
    // The second Thing borrows the layout of object 20 and refers to the string 30 instead of
    // repeating it. Its n is declared as an object, so the number carries its own type, 8 8,
    // before the 42.
    list.Codes({1}).Ints({21, 20}).Codes({9}).Ints({30, 0, 0}).Codes({8, 8}).Ints({42}).Codes({11});
    const Value root = ReadAll(list.bytes).value();
    const auto items = root.AsList().value();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["n"].AsInt(), 41);
    EXPECT_EQ(items[1]["n"].AsInt(), 42);
}

TEST(Nrbf, RefusesHostileStreams) {
    Stream deep;
    // The one element of each array is the next array, which gives 99,999 levels. A reader that
    // calls itself once per level could run out of stack.
    for (int id = 1; id < 100'000; ++id) deep.Codes({16}).Ints({id, 1});
    const std::pair<const char*, Stream> cases[] = {
        {"a circle", Stream().Codes({16}).Ints({1, 1}).Codes({9}).Ints({1}).Codes({11})},
        {"a dangling reference", Stream().Codes({16}).Ints({1, 1}).Codes({9}).Ints({5}).Codes({11})},
        {"two billion nulls", Stream().Codes({16}).Ints({1, INT32_MAX}).Codes({14}).Ints({INT32_MAX}).Codes({11})},
        {"a run past the end", Stream().Codes({16}).Ints({1, 2}).Codes({13, 3, 11})},
        {"a negative count", Stream().Codes({16}).Ints({1, -1}).Codes({11})},
        {"an id used twice", Stream().Codes({16}).Ints({1, 0}).Codes({16}).Ints({1, 0}).Codes({11})},
        {"its own class", Stream().Codes({1}).Ints({1, 1}).Codes({11})},
        {"no root", Stream().Codes({11})},
        {"endless nesting", deep},
    };
    for (const auto& [what, stream] : cases) EXPECT_FALSE(ReadAll(stream.bytes)) << what;
}

TEST(Nrbf, SurvivesDamage) {
    const Bytes whole = Written(Samples(3));
    // Even the longest of these prefixes lacks the final end mark, so none may pass for a whole
    // stream.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(ReadAll(std::span(whole).first(size))) << size;

    RandomStream random(7);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = whole;
        damaged[random.Range(0, static_cast<int>(whole.size()))] = static_cast<std::uint8_t>(random.Next());
        // A changed byte inside a float or a name can leave a valid stream, so no single round has
        // to fail. What counts is that each one returns. The fixed seed repeats the same damage on
        // every run.
        refused += !ReadAll(damaged);
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace kv
