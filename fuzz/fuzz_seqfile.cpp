// The sequential text format. Two kinds of input, told by the first byte:
// - odd: eight bytes of value types, then a text read as values of those
//   types (over and over) until it fails or ends;
// - even: values made from the bytes themselves.
// Either way the values are then written and must read back the same (a
// string with a double quote comes back with a single quote in its place).
#include <cmath>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "platform/SeqFile.h"

namespace {

using Value = std::variant<int16_t, int32_t, int64_t, uint8_t, float, double, std::string, bool>;
constexpr size_t kTypes = std::variant_size_v<Value>;
constexpr size_t kMaxValues = 4096;

// The cases must follow the order of the alternatives in Value, because CheckRoundTrip passes a
// variant's index back in here. An input byte may be anything: 14 % 8 = 6 gives a string.
Value OfType(size_t type) {
    switch (type % kTypes) {
        case 0: return int16_t{};
        case 1: return int32_t{};
        case 2: return int64_t{};
        case 3: return uint8_t{};
        case 4: return float{};
        case 5: return double{};
        case 6: return std::string{};
        default: return bool{};
    }
}

// The alternative v already holds picks the Read overload, so v has to come from OfType first.
bool ReadInto(seqfile::Reader& r, Value& v) {
    return std::visit([&](auto& x) { return r.Read(x); }, v);
}

std::string Quoted(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c == '"') c = '\'';
    return out;
}

// Comparing the indices first keeps std::get from throwing. A written a"b has to come back as a'b,
// hence Quoted on the written side only.
bool Same(const Value& written, const Value& read) {
    if (written.index() != read.index()) return false;
    if (auto* s = std::get_if<std::string>(&written)) return Quoted(*s) == std::get<std::string>(read);
    return written == read;  // floats: no NaN is ever written
}

std::string Describe(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else {
                // Numbers are printed as doubles, so two int64_t values beyond 2^53 may look alike
                // in a message though Same told them apart.
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(x));
                return buf;
            }
        },
        v);
}

// Writes the values two to a line and reads them back.
void CheckRoundTrip(const std::vector<Value>& values) {
    seqfile::Writer w;
    // Five values make lines of two, two and one, so both forms of Write are used. The reading
    // below takes one value at a time, whatever the line.
    for (size_t i = 0; i < values.size(); i += 2) {
        if (i + 1 < values.size())
            std::visit([&](const auto& a, const auto& b) { w.Write(a, b); }, values[i], values[i + 1]);
        else
            std::visit([&](const auto& a) { w.Write(a); }, values[i]);
    }
    auto r = seqfile::Reader::FromText(w.Text(), "written");
    for (const Value& v : values) {
        Value back = OfType(v.index());
        FUZZ_CHECK(ReadInto(r, back), "written " + Describe(v) + ", not read back: " + r.Error());
        FUZZ_CHECK(Same(v, back), "written " + Describe(v) + ", read back " + Describe(back));
    }
    // Values that all match are not enough: text left over would mean that the writer put out more
    // than it was given.
    FUZZ_CHECK(r.Eof(), "more was read back than written");
}

void ReadText(const uint8_t* data, size_t size) {
    if (size < 8) return;
    auto r = seqfile::Reader::FromText(std::string(fuzzsupport::AsText(data + 8, size - 8)), "input");
    std::vector<Value> values;
    for (size_t i = 0; values.size() < kMaxValues; ++i) {
        // The eight type bytes repeat: the ninth read uses data[0] again. Raw lines advance i too,
        // but do not count towards kMaxValues.
        const uint8_t type = data[i % 8];
        if (type & 0x80) {  // a raw line now and then
            std::string line;
            if (!r.ReadLine(line)) break;
            continue;
        }
        Value v = OfType(type);
        // A failed read only ends the reading; the values gathered so far still go through the
        // round trip.
        if (!ReadInto(r, v)) break;
        // A NaN would not equal itself, so Same could not compare it.
        if (auto* f = std::get_if<float>(&v)) FUZZ_CHECK(std::isfinite(*f), "a float read as " + Describe(v));
        if (auto* d = std::get_if<double>(&v)) FUZZ_CHECK(std::isfinite(*d), "a double read as " + Describe(v));
        values.push_back(std::move(v));
        if (r.Eof()) break;
    }
    CheckRoundTrip(values);
}

void MakeValues(const uint8_t* data, size_t size) {
    std::vector<Value> values;
    size_t i = 0;
    // Copies n bytes and moves i on, or returns false with both left alone.
    auto take = [&](void* out, size_t n) {
        if (i + n > size) return false;
        std::memcpy(out, data + i, n);
        i += n;
        return true;
    };
    // Each pass uses up at least its type byte, so the loop ends.
    while (i < size && values.size() < kMaxValues) {
        Value v = OfType(data[i++]);
        bool ok = std::visit(
            [&](auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    uint8_t n = 0;
                    // The length byte allows up to 255 characters. If fewer bytes remain, the
                    // value is dropped and the loop ends.
                    if (!take(&n, 1) || i + n > size) return false;
                    x.assign(reinterpret_cast<const char*>(data + i), n);
                    i += n;
                    return true;
                } else if constexpr (std::is_same_v<T, bool>) {
                    uint8_t b = 0;
                    if (!take(&b, 1)) return false;
                    // Only the lowest bit counts, since copying an arbitrary byte straight into a
                    // bool could make an invalid one.
                    x = (b & 1) != 0;
                    return true;
                } else {
                    return take(&x, sizeof x);
                }
            },
            v);
        if (!ok) break;
        // The bytes are already used up, so skipping the value goes on with the next type byte.
        if (auto* f = std::get_if<float>(&v); f && !std::isfinite(*f)) continue;
        if (auto* d = std::get_if<double>(&v); d && !std::isfinite(*d)) continue;
        values.push_back(std::move(v));
    }
    CheckRoundTrip(values);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The deciding byte is cut off, so ReadText finds its types at data[0] to data[7]; an odd
    // input under nine bytes in all checks nothing.
    if (data[0] & 1) ReadText(data + 1, size - 1);
    else MakeValues(data + 1, size - 1);
    return 0;
}
