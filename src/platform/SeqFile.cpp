/*
 * Builds comma-separated text from typed values and takes such text apart again. On the writing
 * side values pile up in one string, which Save hands to an atomic file write. On the reading side
 * the whole file is held in memory and NextField cuts one field at a time at pos_. ReadNumber
 * turns a field into a double, and ReadInteger and the typed Read overloads narrow that to their
 * own range, while ReadLine works on the text directly. The first failure is latched by Fail and
 * stops the later reads.
 */
#include "platform/SeqFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Basic.h"
#include "platform/Files.h"

namespace seqfile {

// ---- Writer ----

void Writer::Put(int16_t v, bool& first) { Sep(first); text_ += std::to_string(v); }
void Writer::Put(int32_t v, bool& first) { Sep(first); text_ += std::to_string(v); }
void Writer::Put(int64_t v, bool& first) { Sep(first); text_ += std::to_string(v); }
void Writer::Put(float v, bool& first) { Sep(first); text_ += vb::NumberText(v); }
void Writer::Put(double v, bool& first) { Sep(first); text_ += vb::NumberText(v); }

void Writer::PutString(std::string_view v, bool& first) {
    Sep(first);
    text_ += '"';
    // The format has no escape for a double quote: written as it is, it
    // would end the string early and shift every later value of the file.
    for (char c : v) text_ += c == '"' ? '\'' : c;
    text_ += '"';
}

bool Writer::Save(const std::filesystem::path& file, std::string* error) const {
    return gamefs::WriteAtomic(file, text_, error);
}

// ---- Reader ----

bool Reader::Open(const std::filesystem::path& file, uintmax_t limit) {
    *this = Reader();
    // Set before the file is read, because both failure paths below put the name in their message.
    name_ = file.string();
    auto data = gamefs::ReadAll(file, limit, &tooLarge_);
    if (tooLarge_) {
        open_ = true;
        failed_ = true;
        errorNumber_ = vb::ErrFileNotFound;
        // Filled in here and not through Fail, which would add a line number although no line was
        // read.
        error_ = name_ + ": " + gamefs::TooLargeReason(file, limit) + ", not read";
        return true;
    }
    if (!data) {
        Fail(vb::ErrFileNotFound, "cannot open the file");
        return false;
    }
    text_ = std::move(*data);
    // A UTF-8 byte order mark is stepped over; otherwise its three bytes would stick to the first
    // value and a number there would be refused.
    if (text_.size() >= 3 && text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    open_ = true;
    return true;
}

Reader Reader::FromText(std::string text, std::string name) {
    Reader r;
    r.text_ = std::move(text);
    r.name_ = std::move(name);
    if (r.text_.size() >= 3 && r.text_.compare(0, 3, "\xEF\xBB\xBF") == 0) r.pos_ = 3;
    r.open_ = true;
    return r;
}

int Reader::LineNumber() const {
    int line = 1;
    for (size_t i = 0; i < fieldStart_ && i < text_.size(); ++i)
        if (text_[i] == '\n') ++line;
    return line;
}

// Keeps the first failure only, so the message shows the cause and not what followed from it.
void Reader::Fail(int number, const std::string& what) {
    if (failed_) return;
    failed_ = true;
    errorNumber_ = number;
    error_ = name_ + ":" + std::to_string(LineNumber()) + ": " + what;
}

// Looks ahead without moving pos_, so it can be asked between reads. A leftover comma counts as
// content.
bool Reader::Eof() const {
    for (size_t i = pos_; i < text_.size(); ++i) {
        char c = text_[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') return false;
    }
    return true;
}

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

// Takes one field and its separator. afterComma_ carries over to the next call whether that
// separator was a comma, which makes a line end there an empty value and not a blank line to skip:
// "5,\r\n6" gives 5, an empty value and 6.
bool Reader::NextField(std::string& out, bool& quoted) {
    if (failed_ || !open_) {
        if (!failed_) Fail(vb::ErrInputPastEnd, "the file is not open");
        return false;
    }
    out.clear();
    quoted = false;
    const size_t n = text_.size();
    // Skip blanks; at the start of a value (not right after a comma) also
    // skip empty lines.
    for (;;) {
        while (pos_ < n && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        if (pos_ < n && IsLineEnd(text_[pos_]) && !afterComma_) {
            ++pos_;
            continue;
        }
        break;
    }
    fieldStart_ = pos_;
    if (pos_ >= n || text_[pos_] == '\x1a') {
        if (afterComma_) {  // "a," at the very end: one empty value
            afterComma_ = false;
            return true;
        }
        Fail(vb::ErrInputPastEnd, "input past end of file");
        return false;
    }
    afterComma_ = false;
    fieldStart_ = pos_;
    if (text_[pos_] == '"') {
        quoted = true;
        // Commas and line ends inside the quotes belong to the value; without a closing quote it
        // runs to the end of the text.
        ++pos_;
        while (pos_ < n && text_[pos_] != '"') out.push_back(text_[pos_++]);
        if (pos_ < n) ++pos_;  // the closing quote
        // anything up to the separator is dropped
        while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    } else {
        while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) out.push_back(text_[pos_++]);
        while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    }
    if (pos_ < n && text_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
    } else if (pos_ < n) {
        // line end: CRLF, LF or CR
        if (text_[pos_] == '\r' && pos_ + 1 < n && text_[pos_ + 1] == '\n') pos_ += 2;
        else ++pos_;
    }
    return true;
}

namespace {
// A whole number in plain decimal: an optional sign and digits.
bool IsDecimalInteger(std::string_view s) {
    // The test i < s.size() refuses a sign with no digits after it.
    size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    return i < s.size() && s.find_first_not_of("0123456789", i) == std::string_view::npos;
}
// std::from_chars takes a leading minus but no plus.
std::string_view WithoutPlus(std::string_view s) { return !s.empty() && s[0] == '+' ? s.substr(1) : s; }
// Halfway between the largest single and the next power of two: anything
// below rounds to a finite single.
constexpr double kSingleOverflow = 3.4028235677973366e38;
}  // namespace

// Hands back the text as well, so that callers can convert it again exactly or quote it in an
// error. An empty field is 0 and #TRUE# is -1, as in Basic.
bool Reader::ReadNumber(double& v, std::string& text) {
    bool quoted;
    if (!NextField(text, quoted)) return false;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(text.begin());
    if (text.empty() || text == "#FALSE#") {
        v = 0;
        return true;
    }
    if (text == "#TRUE#") {
        v = -1;
        return true;
    }
    bool ok = false;
    double value = 0;
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        ok = text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
        value = vb::Val(text);
    } else {
        char* end = nullptr;
        value = std::strtod(text.c_str(), &end);
        // The whole text must be used up, so "12abc" fails. strtod would also take "0x1F", "inf"
        // and "nan"; the letter check refuses those, and isfinite refuses an overflow such as
        // 1e999.
        ok = end && end != text.c_str() && *end == '\0' && std::isfinite(value) &&
             text.find_first_of("xXpPnNiI") == std::string::npos;
    }
    if (!ok) {
        Fail(vb::ErrTypeMismatch, "not a number: \"" + text + "\"");
        return false;
    }
    v = value;
    return true;
}

bool Reader::ReadInteger(int64_t& v, int64_t lo, int64_t hi) {
    double d;
    std::string text;
    if (!ReadNumber(d, text)) return false;
    int64_t value = 0;
    bool fits;
    if (IsDecimalInteger(text)) {
        // Read exactly: a double holds 53 bits, not 64.
        const std::string_view digits = WithoutPlus(text);
        // Each character is known to be a sign or digit, so only a value beyond 64 bits can set
        // ec.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        fits = ec == std::errc() && value >= lo && value <= hi;
    } else {
        // Rounded before the range check: for a 16-bit target 32767.4 becomes 32767 and fits,
        // 32767.5 becomes 32768 and fails.
        d = vb::RoundHalfEven(d);
        // static_cast<double>(hi) + 1 is exact or rounds to the next power of two.
        fits = d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0;
        // Converted only once in range, since casting a double that the integer cannot hold is
        // undefined.
        if (fits) value = static_cast<int64_t>(d);
    }
    if (!fits) {
        Fail(vb::ErrOverflow, "number out of range: " + text);
        return false;
    }
    v = value;
    return true;
}

// The limits passed are those of the type, so the narrowing cast loses nothing; v is written only
// on success. The other integer overloads work alike.
bool Reader::Read(int16_t& v) {
    int64_t n;
    if (!ReadInteger(n, INT16_MIN, INT16_MAX)) return false;
    v = static_cast<int16_t>(n);
    return true;
}
bool Reader::Read(int32_t& v) {
    int64_t n;
    if (!ReadInteger(n, INT32_MIN, INT32_MAX)) return false;
    v = static_cast<int32_t>(n);
    return true;
}
bool Reader::Read(int64_t& v) { return ReadInteger(v, INT64_MIN, INT64_MAX); }
bool Reader::Read(uint8_t& v) {
    int64_t n;
    if (!ReadInteger(n, 0, 255)) return false;
    v = static_cast<uint8_t>(n);
    return true;
}
bool Reader::Read(float& v) {
    double d;
    std::string text;
    if (!ReadNumber(d, text)) return false;
    // The limit lies above the largest float, because its short form 3.4028235e38 is slightly more
    // than its exact value and must still be taken.
    if (!(std::fabs(d) < kSingleOverflow)) {
        Fail(vb::ErrOverflow, "number out of range: " + text);
        return false;
    }
    // Rounded once, from the text: through a double it could round twice.
    float f = static_cast<float>(d);
    // Hex numbers and the boolean words are left out, as from_chars cannot read them. Where it
    // does not take the whole text, an empty one for instance, the value cast from the double
    // stands.
    if (text.find_first_of("&#") == std::string::npos) {
        const std::string_view t = WithoutPlus(text);
        float exact;
        if (auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), exact);
            ec == std::errc() && end == t.data() + t.size())
            f = exact;
    }
    v = f;
    return true;
}
bool Reader::Read(double& v) {
    double d;
    std::string text;
    if (!ReadNumber(d, text)) return false;
    v = d;
    return true;
}
// Reads into a local string because NextField clears its target first; v would otherwise be lost
// on a failure. Quoted and bare text are taken alike.
bool Reader::Read(std::string& v) {
    std::string field;
    bool quoted;
    if (!NextField(field, quoted)) return false;
    v = std::move(field);
    return true;
}
bool Reader::Read(bool& v) {
    std::string field;
    bool quoted;
    if (!NextField(field, quoted)) return false;
    if (field == "#TRUE#") { v = true; return true; }
    if (field == "#FALSE#" || field.empty()) { v = false; return true; }
    char* end = nullptr;
    double d = std::strtod(field.c_str(), &end);
    // When nothing could be converted, end stays on the first character, which is not the
    // terminator because the empty field was handled above.
    if (!end || *end != '\0') {
        Fail(vb::ErrTypeMismatch, "not a boolean: \"" + field + "\"");
        return false;
    }
    v = d != 0;
    return true;
}

// Starts at pos_, so after a value that closed its line this returns the following line. An empty
// line succeeds with an empty string.
bool Reader::ReadLine(std::string& v) {
    if (failed_ || !open_) {
        if (!failed_) Fail(vb::ErrInputPastEnd, "the file is not open");
        return false;
    }
    const size_t n = text_.size();
    if (pos_ >= n) {
        Fail(vb::ErrInputPastEnd, "input past end of file");
        return false;
    }
    // Forgets a comma read earlier, so that the next NextField skips blank lines again.
    afterComma_ = false;
    v.clear();
    while (pos_ < n && !IsLineEnd(text_[pos_])) v.push_back(text_[pos_++]);
    if (pos_ < n) {
        if (text_[pos_] == '\r' && pos_ + 1 < n && text_[pos_ + 1] == '\n') pos_ += 2;
        else ++pos_;
    }
    return true;
}

}  // namespace seqfile
