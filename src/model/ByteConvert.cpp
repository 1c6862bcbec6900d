/*
 * Turns values into bytes and back, with the templates in the header choosing the overload for
 * each field. Every read goes through Take, and a failure empties the rest, so later reads find
 * nothing and the failed flag stays set.
 */
#include "model/ByteConvert.h"

#include <algorithm>

namespace kv {
namespace {

char ToAscii(char character) {
    constexpr unsigned char kLastAscii = 127;
    // Where char is signed, a byte above 127 is negative and would pass the comparison without the
    // cast.
    return static_cast<unsigned char>(character) <= kLastAscii ? character : '?';
}

}  // namespace

void ByteWriter::Put(Vec3 value) {
    (*this)(value.x, value.y, value.z);
}

void ByteWriter::Put(Quat value) {
    (*this)(value.x, value.y, value.z, value.w);
}

void ByteWriter::Put(const std::string& text) {
    Put(static_cast<std::int32_t>(text.size()));
    std::ranges::transform(text, std::back_inserter(bytes), ToAscii);
}

ByteView ByteReader::Take(std::size_t count) {
    if (count > rest.size()) {
        Fail();
        return {};
    }
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

void ByteReader::Fail() {
    failed = true;
    rest = {};
}

void ByteReader::Get(bool& value) {
    // Stays 0 when the read fails, so the result is then false.
    std::uint8_t byte = 0;
    Get(byte);
    value = byte != 0;
}

void ByteReader::Get(Vec3& value) {
    (*this)(value.x, value.y, value.z);
    if (!IsFinite(value)) Fail();
}

void ByteReader::Get(Quat& value) {
    (*this)(value.x, value.y, value.z, value.w);
    if (!IsFinite(value)) Fail();
}

void ByteReader::Get(std::string& text) {
    text = AsText(Take(Count(false)));
    std::ranges::transform(text, text.begin(), ToAscii);
}

std::size_t ByteReader::Count(bool negativeIsNone) {
    std::int32_t count = 0;
    Get(count);
    if (count < 0 && negativeIsNone) return 0;
    // Each item is taken to need at least one byte, so a count of 10 with 3 bytes left fails
    // before anything is read.
    if (count < 0 || static_cast<std::size_t>(count) > rest.size()) Fail();
    return failed ? 0 : static_cast<std::size_t>(count);
}

}  // namespace kv
