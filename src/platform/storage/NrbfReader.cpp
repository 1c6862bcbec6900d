/*
 * Parses one stream in two steps. Reader pulls bytes through a Cursor and files each object under
 * its id, with slots that hold either a finished value or the id of another object; Join then
 * starts at the root id and turns slots into values. A failed check throws Malformed, which Read
 * turns into an empty result. Nesting depth and a memory budget are checked on the way, because a
 * count in the stream need not be backed by as many bytes.
 */
#include <algorithm>
#include <bit>
#include <map>

#include "platform/storage/Nrbf.h"
#include "platform/storage/NrbfFormat.h"

namespace kv::Nrbf {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxMemory = 64 << 20;  ///< Bytes. A few bytes of a stream can ask for any amount.

struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed();
}

class Cursor {
public:
    explicit Cursor(ByteView bytes) : rest(bytes) {}

    [[nodiscard]] ByteView Rest() const { return rest; }

    // Checks before it cuts, and returns a view into the caller's bytes, not a copy.
    ByteView Take(std::size_t count) {
        Require(count <= rest.size());
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    template <class Code = std::uint8_t>
    Code Byte() {
        return static_cast<Code>(Take(1)[0]);
    }

    std::int32_t Int() {
        const ByteView bytes = Take(4);
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    }

    std::size_t Count() {
        const std::int32_t count = Int();
        // A negative count would turn into a huge size_t.
        Require(count >= 0);
        return count;
    }

    std::string Text() {
        // Seven bits a byte, lowest first, with the top bit set while more follow: 0xAC 0x02 gives
        // 44 + (2 << 7) = 300. A sixth byte is refused. The fifth can reach bit 34, hence the
        // 64-bit length, which Take then holds against the bytes left.
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint64_t byte = Byte();
            Require(shift < 32);
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80) return std::string(AsText(Take(length)));
        }
    }

    // Kinds that Value cannot hold come back as null, but their full width is still consumed so
    // that the next read starts at the right byte. Kinds without a case here end the parse.
    Value Number(Primitive primitive) {
        using enum Primitive;
        switch (primitive) {
            case Boolean: return Take(1)[0] != 0;
            case Int32: return Int();
            case Single: return std::bit_cast<float>(Int());
            case Byte:
            case SByte: return Skip(1);
            case Int16:
            case UInt16: return Skip(2);
            case UInt32: return Skip(4);
            case Double:
            case Int64:
            case UInt64:
            case TimeSpan:
            case DateTime: return Skip(8);
            default: throw Malformed();
        }
    }

private:
    Value Skip(std::size_t count) {
        Take(count);
        return {};
    }

    ByteView rest;
};

/// Collects the objects of a stream by id, since one may refer to a later one, and then joins them into a tree.
class Reader {
public:
    explicit Reader(Cursor& in) : in(in) {}

    Value ReadStream() {
        Require(in.Byte<RecordCode>() == RecordCode::Header);
        const std::int32_t rootId = in.Int();
        // The header id is read only to get past it.
        in.Int();
        Require(in.Int() == kMajorVersion && in.Int() == kMinorVersion);
        for (RecordCode code = NextCode(); code != RecordCode::End; code = NextCode()) ReadObject(code, 0);
        return *Join(rootId, 0).value;
    }

private:
    struct Declaration {
        std::string name;
        Primitive primitive = Primitive::None;  ///< None when the value is a record of its own.
        Type type;
    };

    struct Class {
        Type type;
        std::vector<Declaration> members;
        std::size_t memory = 0;  ///< Of the names, which every instance copies.
    };

    /// A value, or the id of the object that is the value.
    using Slot = std::variant<Value, std::int32_t>;

    struct Object {
        std::shared_ptr<const Class> layout;  ///< Null for an array.
        Type itemType;
        std::vector<Slot> slots;
        std::optional<Value> value;
        // The longest chain of references below this object, final once `value` is set.
        int height = 0;
    };

    // Compares by division so that the product cannot overflow. One budget serves the whole
    // stream, and nothing is paid back.
    void Spend(std::size_t count, std::size_t bytesEach) {
        Require(count <= memoryLeft / bytesEach);
        memoryLeft -= count * bytesEach;
    }

    // Library records may stand before another record, even between the members of an object, so
    // they are absorbed here and callers never see them.
    RecordCode NextCode() {
        auto code = in.Byte<RecordCode>();
        for (; code == RecordCode::Library; code = in.Byte<RecordCode>()) {
            const std::int32_t id = in.Int();
            libraries[id] = in.Text();
        }
        return code;
    }

    std::string LibraryName() {
        const auto found = libraries.find(in.Int());
        Require(found != libraries.end());
        // Four bytes of stream can ask for another copy of a long name, so each copy is charged.
        Spend(found->second.size(), 1);
        return found->second;
    }

    // Must consume exactly what follows the type code, or everything after it would be misread.
    // The item kind of a primitive array is dropped, since the array's own record states it again.
    void ReadTypeDetail(TypeCode code, Declaration& declaration) {
        Require(code <= TypeCode::PrimitiveArray);
        if (code == TypeCode::Primitive) declaration.primitive = in.Byte<Primitive>();
        if (code == TypeCode::PrimitiveArray) in.Byte();
        if (code == TypeCode::SystemClass || code == TypeCode::Class) declaration.type.name = in.Text();
        if (code == TypeCode::Class) declaration.type.library = LibraryName();
    }

    std::shared_ptr<const Class> ReadClass(bool isSystem) {
        auto layout = std::make_shared<Class>();
        layout->type.name = in.Text();
        const std::size_t count = in.Count();
        // Each member has a type code of one byte, so a count above the bytes left cannot be met.
        // The charge comes on top because a Declaration is far bigger than that byte.
        Require(count <= in.Rest().size());
        Spend(count, sizeof(Declaration));
        layout->members.resize(count);
        for (Declaration& member : layout->members) {
            member.name = in.Text();
            layout->memory += sizeof(std::string) + member.name.size();
        }
        // The codes of all members come before the first detail, so this view of them is kept
        // while the cursor moves on.
        const ByteView codes = in.Take(count);
        for (std::size_t i = 0; i < count; ++i) ReadTypeDetail(static_cast<TypeCode>(codes[i]), layout->members[i]);
        if (!isSystem) layout->type.library = LibraryName();
        layout->memory += layout->type.name.size() + layout->type.library.size();
        return layout;
    }

    std::shared_ptr<const Class> EarlierClass() {
        const auto found = objects.find(in.Int());
        // The object being read is already in the map, still without a layout, so a record that
        // names itself as the source of its class fails here too.
        Require(found != objects.end() && found->second.layout);
        return found->second.layout;
    }

    /// Appends one slot, or a run of nulls, but never more than `total` in all.
    void ReadSlots(Primitive primitive, std::vector<Slot>& slots, std::size_t total, int depth) {
        if (primitive != Primitive::None) {
            slots.emplace_back(in.Number(primitive));
            return;
        }
        const RecordCode code = NextCode();
        if (code == RecordCode::ShortNullRun || code == RecordCode::LongNullRun) {
            const std::size_t run = code == RecordCode::ShortNullRun ? in.Byte() : in.Count();
            // Callers loop only while slots are missing, so the subtraction cannot wrap: with 2 of
            // 5 filled, a run of 3 passes and a run of 4 does not.
            Require(run > 0 && run <= total - slots.size());
            slots.resize(slots.size() + run);
        } else if (code == RecordCode::Null) {
            slots.emplace_back();
        } else if (code == RecordCode::TypedPrimitive) {
            slots.emplace_back(in.Number(in.Byte<Primitive>()));
        } else {
            const std::int32_t id = code == RecordCode::Reference ? in.Int() : ReadObject(code, depth + 1);
            slots.emplace_back(std::in_place_type<std::int32_t>, id);
        }
    }

    void ReadMembers(Object& object, int depth) {
        const std::vector<Declaration>& members = object.layout->members;
        Spend(object.layout->memory, 1);
        // Charged twice per member: for the slot, and for the value that Join makes of it.
        Spend(members.size(), 2 * sizeof(Slot));
        while (object.slots.size() < members.size()) {
            ReadSlots(members[object.slots.size()].primitive, object.slots, members.size(), depth);
        }
    }

    void ReadItems(RecordCode code, Object& object, int depth) {
        if (code == RecordCode::Array) Require(in.Byte() == 0 && in.Int() == 1);  // one dimension, counted from 0
        const std::size_t count = in.Count();
        // Charged before the items are read, since a null run can fill a million slots from five
        // bytes.
        Spend(count, 2 * sizeof(Slot));
        Declaration items;
        if (code == RecordCode::Array) ReadTypeDetail(in.Byte<TypeCode>(), items);
        if (code == RecordCode::PrimitiveArray) items.primitive = in.Byte<Primitive>();
        object.itemType = items.type;
        while (object.slots.size() < count) ReadSlots(items.primitive, object.slots, count, depth);
    }

    std::int32_t ReadObject(RecordCode code, int depth) {
        Require(depth < kMaxDepth);
        Spend(1, sizeof(Object));
        const std::int32_t id = in.Int();
        // Entries of a std::map stay put when nested reads add more, which keeps `object` usable
        // throughout. A repeated id is refused.
        const auto [entry, isNew] = objects.try_emplace(id);
        Require(isNew);
        Object& object = entry->second;
        switch (code) {
            case RecordCode::ClassWithId:
            case RecordCode::SystemClass:
            case RecordCode::Class:
                // Set before the members are read, so that a nested record can already borrow this
                // object's class.
                object.layout =
                    code == RecordCode::ClassWithId ? EarlierClass() : ReadClass(code == RecordCode::SystemClass);
                ReadMembers(object, depth);
                break;
            case RecordCode::Array:
            case RecordCode::PrimitiveArray:
            case RecordCode::ObjectArray:
            case RecordCode::StringArray: ReadItems(code, object, depth); break;
            case RecordCode::String:
                // The text is passed over, and the string counts as a finished null that Join
                // returns at once.
                in.Text();
                object.value = Value();
                break;
            default: throw Malformed();
        }
        return id;
    }

    /// A circle of references ends at the depth limit.
    const Object& Join(std::int32_t id, int depth) {
        const auto found = objects.find(id);
        // The height makes the limit hold for objects joined earlier as well: one of height 3 is
        // accepted at depth 28, as 31 is below 32, but not at 29.
        Require(found != objects.end() && depth + found->second.height < kMaxDepth);
        Object& object = found->second;
        // An object with many references is joined once, and its value is shared among them.
        if (object.value) return object;

        std::vector<Value> values;
        for (const Slot& slot : object.slots) {
            const auto* reference = std::get_if<std::int32_t>(&slot);
            const Object* part = reference ? &Join(*reference, depth + 1) : nullptr;
            if (part) object.height = std::max(object.height, part->height + 1);
            values.push_back(part ? *part->value : std::get<Value>(slot));
        }
        // A negative id marks a struct; the writer numbers structs in place the same way.
        object.value = object.layout ? MakeRecord(*object.layout, id < 0, values)
                                     : Value(Value::Array{object.itemType, std::move(values)});
        return object;
    }

    static Value MakeRecord(const Class& layout, bool isStruct, const std::vector<Value>& values) {
        Value::Record record{layout.type, isStruct, {}};
        for (std::size_t i = 0; i < values.size(); ++i) record.members.emplace_back(layout.members[i].name, values[i]);
        return Value(std::move(record));
    }

    Cursor& in;
    std::size_t memoryLeft = kMaxMemory;
    std::map<std::int32_t, std::string> libraries;
    std::map<std::int32_t, Object> objects;
};

}  // namespace

std::optional<Value> Read(ByteView& bytes) {
    try {
        Cursor cursor(bytes);
        Value root = Reader(cursor).ReadStream();
        // Reached only on success, so a malformed stream leaves the caller's view where it was.
        bytes = cursor.Rest();
        return root;
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace kv::Nrbf
