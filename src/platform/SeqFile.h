// The game's sequential text format, used by every text data file it reads
// and writes (settings, map states, save slots, scripts).
//
// Writing: one Write() call is one line; its values are separated by commas;
// strings are in double quotes, booleans are #TRUE# / #FALSE#, numbers are
// plain decimal (floats in the fewest digits that read back the same value);
// lines end with CRLF. Files are UTF-8. A string cannot hold a double quote:
// the writer puts a single quote in its place. Every finite value written
// reads back the same, 64-bit integers exactly and the largest floats too.
//
// Reading: values are read one by one in the order they were written, across
// line ends; commas and line ends both separate values. Quoted strings keep
// their commas. A read past the end of the file, or a value that is not a
// number where a number is expected, fails: the variable keeps its value, and
// the reader stays failed (every later read fails too), with a message that
// names the file, the line and what went wrong.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace seqfile {

class Writer {
public:
    // Writes one line with the given values.
    template <typename... T>
    void Write(const T&... values) {
        bool first = true;
        (Put(values, first), ...);
        text_ += "\r\n";
    }
    const std::string& Text() const { return text_; }
    // Writes the whole text to the file through a temporary file beside it.
    bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    void Sep(bool& first) {
        if (!first) text_ += ',';
        first = false;
    }
    void Put(bool v, bool& first) { Sep(first); text_ += v ? "#TRUE#" : "#FALSE#"; }
    void Put(int16_t v, bool& first);
    void Put(int32_t v, bool& first);
    void Put(int64_t v, bool& first);
    void Put(uint8_t v, bool& first) { Put(static_cast<int32_t>(v), first); }
    void Put(float v, bool& first);
    void Put(double v, bool& first);
    void Put(const std::string& v, bool& first) { PutString(v, first); }
    void Put(std::string_view v, bool& first) { PutString(v, first); }
    void Put(const char* v, bool& first) { PutString(v, first); }
    void PutString(std::string_view v, bool& first);

    std::string text_;
};

class Reader {
public:
    Reader() = default;
    // Opens a file of at most `limit` bytes (gamefs::limits); false (and
    // Failed) when it cannot be read. A file over the limit is not read: it
    // opens as a damaged file does (true, already Failed, the error naming
    // the file and its size), so that every reader treats it as damaged.
    bool Open(const std::filesystem::path& file, uintmax_t limit);
    // True when the file opened was over its limit.
    bool TooLarge() const { return tooLarge_; }
    // Reads from a text already in memory (tests, embedded data).
    static Reader FromText(std::string text, std::string name = "(text)");

    bool IsOpen() const { return open_; }
    bool Failed() const { return failed_; }
    // The runtime's error number of the first failure (62 past the end,
    // 13 not a number, 6 out of range), 0 while sound.
    int ErrorNumber() const { return errorNumber_; }
    const std::string& Error() const { return error_; }
    // True when nothing but blanks and line ends is left.
    bool Eof() const;

    bool Read(int16_t& v);
    bool Read(int32_t& v);
    bool Read(int64_t& v);
    bool Read(uint8_t& v);
    bool Read(float& v);
    bool Read(double& v);
    bool Read(std::string& v);
    bool Read(bool& v);

    // Reads several values in order; false as soon as one fails.
    template <typename... T>
    bool ReadValues(T&... values) {
        return (Read(values) && ...);
    }

    // Reads the rest of the current line as it stands (no quote handling).
    bool ReadLine(std::string& v);

private:
    // One raw field: its text, and whether it was quoted.
    bool NextField(std::string& text, bool& quoted);
    // One value as a number; its text (without leading blanks) in `text`.
    bool ReadNumber(double& v, std::string& text);
    // A whole number within lo..hi: plain decimal text is read exactly,
    // other numbers are rounded half to even.
    bool ReadInteger(int64_t& v, int64_t lo, int64_t hi);
    void Fail(int number, const std::string& what);
    int LineNumber() const;

    std::string text_;
    std::string name_;
    size_t pos_ = 0;
    size_t fieldStart_ = 0;  // where the value being read began
    bool open_ = false;
    bool failed_ = false;
    bool afterComma_ = false;
    bool tooLarge_ = false;
    int errorNumber_ = 0;
    std::string error_;
};

}  // namespace seqfile
