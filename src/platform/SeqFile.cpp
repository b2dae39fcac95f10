#include "platform/SeqFile.h"

#include <cmath>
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
    text_ += v;
    text_ += '"';
}

bool Writer::Save(const std::filesystem::path& file, std::string* error) const {
    return gamefs::WriteAtomic(file, text_, error);
}

// ---- Reader ----

bool Reader::Open(const std::filesystem::path& file) {
    *this = Reader();
    name_ = file.string();
    auto data = gamefs::ReadAll(file);
    if (!data) {
        Fail(vb::ErrFileNotFound, "cannot open the file");
        return false;
    }
    text_ = std::move(*data);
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

void Reader::Fail(int number, const std::string& what) {
    if (failed_) return;
    failed_ = true;
    errorNumber_ = number;
    error_ = name_ + ":" + std::to_string(LineNumber()) + ": " + what;
}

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

bool Reader::ReadNumber(double& v, double lo, double hi, bool integral) {
    std::string field;
    bool quoted;
    if (!NextField(field, quoted)) return false;
    double value = 0;
    if (field.empty()) {
        value = 0;
    } else if (field == "#TRUE#") {
        value = -1;
    } else if (field == "#FALSE#") {
        value = 0;
    } else {
        std::string s = field;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(s.begin());
        bool ok = false;
        if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
            ok = s.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
            value = vb::Val(s);
        } else {
            char* end = nullptr;
            value = std::strtod(s.c_str(), &end);
            ok = end && end != s.c_str() && *end == '\0' && std::isfinite(value) &&
                 s.find_first_of("xXpPnNiI") == std::string::npos;
        }
        if (!ok) {
            Fail(vb::ErrTypeMismatch, "not a number: \"" + field + "\"");
            return false;
        }
    }
    if (integral) value = vb::RoundHalfEven(value);
    if (value < lo || value > hi) {
        Fail(vb::ErrOverflow, "number out of range: " + field);
        return false;
    }
    v = value;
    return true;
}

bool Reader::Read(int16_t& v) {
    double d;
    if (!ReadNumber(d, -32768, 32767, true)) return false;
    v = static_cast<int16_t>(d);
    return true;
}
bool Reader::Read(int32_t& v) {
    double d;
    if (!ReadNumber(d, -2147483648.0, 2147483647.0, true)) return false;
    v = static_cast<int32_t>(d);
    return true;
}
bool Reader::Read(int64_t& v) {
    double d;
    if (!ReadNumber(d, -9.2e18, 9.2e18, true)) return false;
    v = static_cast<int64_t>(d);
    return true;
}
bool Reader::Read(uint8_t& v) {
    double d;
    if (!ReadNumber(d, 0, 255, true)) return false;
    v = static_cast<uint8_t>(d);
    return true;
}
bool Reader::Read(float& v) {
    double d;
    if (!ReadNumber(d, -3.4028234663852886e38, 3.4028234663852886e38, false)) return false;
    v = static_cast<float>(d);
    return true;
}
bool Reader::Read(double& v) {
    double d;
    if (!ReadNumber(d, -1.7976931348623157e308, 1.7976931348623157e308, false)) return false;
    v = d;
    return true;
}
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
    if (!end || *end != '\0') {
        Fail(vb::ErrTypeMismatch, "not a boolean: \"" + field + "\"");
        return false;
    }
    v = d != 0;
    return true;
}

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
