/*
 * Turns a tree of values into one stream. Write boxes a bare number, then Writer emits the header,
 * the library records and each object in the order of a queue. Writing an object emits its structs
 * in place and only references to its other objects and arrays, which join the back of the queue.
 * Libraries and class layouts are remembered, so that later records name them by id.
 */
#include <algorithm>
#include <bit>
#include <deque>

#include "platform/core/Assert.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfFormat.h"

namespace kv::Nrbf {
namespace {

Primitive PrimitiveOf(const Value& value) {
    // Records are ruled out first because AsInt and its siblings look inside a box, and a boxed
    // number has to be written as a record.
    if (value.AsRecord()) return Primitive::None;
    if (value.AsBool()) return Primitive::Boolean;
    if (value.AsInt()) return Primitive::Int32;
    return value.AsFloat() ? Primitive::Single : Primitive::None;
}

/// A stream's root is always an object.
Value Boxed(const Value& value) {
    // The number 5 becomes a System.Int32 record whose box member is 5, which AsInt sees through
    // after reading. Null stays as it is and fails the assertion in WriteStream.
    const Primitive primitive = PrimitiveOf(value);
    if (primitive == Primitive::None) return value;
    const char* name = primitive == Primitive::Boolean ? "System.Boolean"
                       : primitive == Primitive::Int32 ? "System.Int32"
                                                       : "System.Single";
    return Value::Struct({name, ""}, {{kBoxMember, value}});
}

/// What a class record says of one member.
struct Declaration {
    std::string name;
    TypeCode code = TypeCode::Object;
    Primitive primitive = Primitive::None;
    Type type;

    bool operator==(const Declaration&) const = default;
};

Declaration Declare(std::string name, const Type& type) {
    return {std::move(name), type.library.empty() ? TypeCode::SystemClass : TypeCode::Class, Primitive::None, type};
}

Declaration Declare(const std::string& name, const Value& value) {
    if (const Value::Record* record = value.AsRecord()) return Declare(name, record->type);
    if (const Value::Array* array = value.AsArray()) {
        // An array is declared by its item type with brackets, Item as Item[], in the item's
        // library.
        return Declare(name, Type{array->itemType.name + "[]", array->itemType.library});
    }
    // Null is declared as a plain Object, so one member can be declared differently in two records
    // of the same type.
    const Primitive primitive = PrimitiveOf(value);
    return {name, primitive == Primitive::None ? TypeCode::Object : TypeCode::Primitive, primitive};
}

class Writer {
public:
    explicit Writer(Bytes& out) : out(out) {}

    void WriteStream(const Value& root) {
        KV_ASSERT(root.AsRecord() || root.AsArray());
        Put(RecordCode::Header);
        // A braced list is evaluated left to right. The root is the first to be queued and gets id
        // 1.
        for (const std::int32_t field : {Enqueue(root), kNoHeaders, kMajorVersion, kMinorVersion}) Put(field);
        // Has to come before the objects. If a library were first met in WriteClass or
        // WriteTypeDetail, LibraryId would put its whole record into the middle of a class
        // description.
        WriteLibrariesOf(root);
        for (; !waiting.empty(); waiting.pop_front()) {
            const auto [id, value] = waiting.front();
            if (const Value::Record* record = value->AsRecord()) {
                WriteRecord(*record, id);
            } else {
                WriteArray(*value->AsArray(), id);
            }
        }
        Put(RecordCode::End);
    }

private:
    static constexpr std::int32_t kNoHeaders = -1;

    struct Class {
        Type type;
        std::vector<Declaration> members;
        std::int32_t firstId;
    };

    template <class Code>
    requires std::is_enum_v<Code>
    void Put(Code code) { out.push_back(static_cast<std::uint8_t>(code)); }

    void Put(std::int32_t number) {
        // Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(number >> shift));
    }

    void Put(const std::string& text) {
        std::size_t length = text.size();
        // Seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes
        // 0xAC 0x02.
        for (; length >= 0x80; length >>= 7) out.push_back(static_cast<std::uint8_t>(length | 0x80));
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), text.begin(), text.end());
    }

    // Each call hands out a new id, so a value shared by two parents is written twice. The pointer
    // leads into the tree being written, which must outlive the queue.
    std::int32_t Enqueue(const Value& value) { return waiting.emplace_back(nextId++, &value).first; }

    /// Writes the library's record when it is new.
    std::int32_t LibraryId(const std::string& name) {
        const auto known = std::ranges::find(libraries, name, &std::pair<std::string, std::int32_t>::first);
        if (known != libraries.end()) return known->second;
        Put(RecordCode::Library);
        // Libraries and objects draw on one counter, so their ids do not collide.
        Put(nextId);
        Put(name);
        return libraries.emplace_back(name, nextId++).second;
    }

    void WriteLibrariesOf(const Value& value) {
        if (const Value::Record* record = value.AsRecord()) {
            if (!record->type.library.empty()) LibraryId(record->type.library);
            for (const auto& member : record->members) WriteLibrariesOf(member.second);
        } else if (const Value::Array* array = value.AsArray()) {
            if (!array->itemType.library.empty()) LibraryId(array->itemType.library);
            for (const Value& item : array->items) WriteLibrariesOf(item);
        }
    }

    void WriteTypeDetail(const Declaration& declaration) {
        if (declaration.code == TypeCode::Primitive) Put(declaration.primitive);
        if (declaration.code == TypeCode::SystemClass || declaration.code == TypeCode::Class)
            Put(declaration.type.name);
        if (declaration.code == TypeCode::Class) Put(LibraryId(declaration.type.library));
    }

    void WriteClass(const Class& layout) {
        const bool isSystem = layout.type.library.empty();
        Put(isSystem ? RecordCode::SystemClass : RecordCode::Class);
        Put(layout.firstId);
        Put(layout.type.name);
        Put(static_cast<std::int32_t>(layout.members.size()));
        // The reader relies on this order: all names, all codes, all details, then the library.
        for (const Declaration& member : layout.members) Put(member.name);
        for (const Declaration& member : layout.members) Put(member.code);
        for (const Declaration& member : layout.members) WriteTypeDetail(member);
        if (!isSystem) Put(LibraryId(layout.type.library));
    }

    void WriteRecord(const Value::Record& record, std::int32_t id) {
        Class layout{record.type, {}, id};
        for (const auto& [name, value] : record.members) layout.members.push_back(Declare(name, value));
        // The type alone is not enough: a member that is null in one record and a list in another
        // has two declarations, and each needs its own class record. A record that matches fully
        // carries just the id of the first one.
        const auto earlier = std::ranges::find_if(
            classes, [&](const Class& other) { return other.type == layout.type && other.members == layout.members; });
        if (earlier == classes.end()) {
            WriteClass(classes.emplace_back(std::move(layout)));
        } else {
            Put(RecordCode::ClassWithId);
            Put(id);
            Put(earlier->firstId);
        }
        // Has to follow the class and the last use of `earlier`: a nested struct is written right
        // here and may add to `classes`, which can move its elements.
        for (const auto& member : record.members) WriteMember(member.second);
    }

    void WriteArray(const Value::Array& array, std::int32_t id) {
        constexpr std::uint8_t kSingleDimension = 0;
        constexpr std::int32_t kRank = 1;
        const Declaration items = Declare("", array.itemType);
        Put(RecordCode::Array);
        Put(id);
        out.push_back(kSingleDimension);
        Put(kRank);
        Put(static_cast<std::int32_t>(array.items.size()));
        Put(items.code);
        WriteTypeDetail(items);
        for (const Value& item : array.items) {
            // Items are announced as a class, so the reader would take the first byte of a bare
            // number for a record code.
            KV_ASSERT(PrimitiveOf(item) == Primitive::None);
            WriteMember(item);
        }
    }

    void WriteMember(const Value& value) {
        // Records are tested before numbers, since a box would also answer AsBool or AsInt.
        // Numbers go out without a code, because the class has already declared their kind.
        const Value::Record* record = value.AsRecord();
        if (record && record->isStruct) {
            // The shared counter, negated: 7 becomes -7. A later record of the same class may
            // still name this id as the source of its layout.
            WriteRecord(*record, -nextId++);  // nothing refers to a negative id
        } else if (record || value.AsArray()) {
            Put(RecordCode::Reference);
            Put(Enqueue(value));
        } else if (const auto flag = value.AsBool()) {
            out.push_back(*flag);
        } else if (const auto whole = value.AsInt()) {
            Put(*whole);
        } else if (const auto real = value.AsFloat()) {
            Put(std::bit_cast<std::int32_t>(*real));
        } else {
            Put(RecordCode::Null);
        }
    }

    Bytes& out;
    std::int32_t nextId = 1;
    std::deque<std::pair<std::int32_t, const Value*>> waiting;  ///< Referred to, and not yet written.
    std::vector<std::pair<std::string, std::int32_t>> libraries;
    std::vector<Class> classes;
};

}  // namespace

void Write(const Value& root, Bytes& out) {
    // The boxed value lives until this full expression ends, so the pointers in the queue stay
    // valid.
    Writer(out).WriteStream(Boxed(root));
}

}  // namespace kv::Nrbf
