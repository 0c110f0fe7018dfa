#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A name or text from data made safe for a one-line message: control bytes (NUL, newline, escape, DEL)
// are written as \xNN and anything past `limit` bytes as "...".
std::string QuoteText(std::string_view text, std::size_t limit = 120);

// A fault in a data file. The message names the file, the object and the field, on one line.
class DataError : public std::runtime_error {
  public:
    DataError(std::string file, std::string object, std::string field, std::string message);

    const std::string& file() const { return file_; }
    const std::string& object() const { return object_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

  private:
    std::string file_;
    std::string object_;
    std::string field_;
    std::string message_;
};

// A named asset or template whose file does not exist. The loader that asked for it reports the fault
// as its own (the bad name is in the referring file).
class MissingFileError : public DataError {
  public:
    using DataError::DataError;
};

}  // namespace platform
