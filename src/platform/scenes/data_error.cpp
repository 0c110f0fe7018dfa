#include "platform/scenes/data_error.hpp"

namespace platform {

namespace {
std::string Compose(const std::string& file, const std::string& object, const std::string& field,
                    const std::string& message) {
    std::string line = file.empty() ? std::string("<data>") : file;
    if (!object.empty()) line += ": object '" + object + "'";
    if (!field.empty()) line += ": field '" + field + "'";
    line += ": " + message;
    return line;
}
}  // namespace

DataError::DataError(std::string file, std::string object, std::string field, std::string message)
    : std::runtime_error(Compose(file, object, field, message)),
      file_(std::move(file)),
      object_(std::move(object)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace platform
