/*
 * Parses one settings document in the constructor, then hands its keys out either to a callback or
 * as fields of a described struct. The key being read is held in field_, which goes into the
 * errors, so it is set before a value is looked at and cleared once the reading is over.
 */
#include "platform/scenes/shared_file.hpp"

#include "platform/core/field_codec.hpp"
#include "platform/scenes/data_error.hpp"
#include "platform/scenes/json_file.hpp"

namespace platform {

SharedFile::SharedFile(const std::filesystem::path& file) : label_("data/" + file.filename().string()) {
    doc_ = ReadJsonFile(file, label_);
    if (!doc_) return;
    if (!doc_->is_object()) Fail("expected a JSON object at the top");
    if (const auto version = doc_->find("version"); version != doc_->end()) {
        field_ = "version";
        // Comparing the dumped text leaves the integer 1 as the one accepted value: 1.0 is a float
        // and "1" a string, so both are refused.
        if (!version->is_number_integer() || version->dump() != "1")
            Fail("unsupported version (this game reads version 1)");
    }
    if (const auto comment = doc_->find("comment"); comment != doc_->end()) {
        field_ = "comment";
        std::string text;
        // The text is dropped again; the read is there for the codec's checks.
        FieldCodec<std::string>::Read(text, *comment, *this);
    }
    field_.clear();
}

void SharedFile::ForEachKey(const std::function<bool(const std::string&, const nlohmann::json&)>& read) {
    if (!doc_) return;
    for (const auto& [key, value] : doc_->items()) {
        if (key == "version" || key == "comment") continue;
        field_ = key;
        if (!read(key, value)) Fail("unknown setting");
    }
    field_.clear();
}

void SharedFile::ReadInto(std::type_index type, void* object) {
    if (!doc_) return;
    // A copy is trimmed, so doc_ stays whole and the struct is not asked about the two common
    // keys.
    nlohmann::json fields = *doc_;
    fields.erase("version");
    fields.erase("comment");
    // Field by field, so that a fault names its key.
    for (const auto& [key, value] : fields.items()) {
        field_ = key;
        ReadDescribedStruct(type, object, nlohmann::json{{key, value}}, *this);
    }
    field_.clear();
}

std::string SharedFile::Name(const nlohmann::json& value) {
    if (!value.is_string()) Fail("expected a name, got " + value.dump());
    const std::string& name = value.get_ref<const std::string&>();
    if (const std::string fault = PlainNameFault(name); !fault.empty()) Fail("not a valid name: " + fault);
    return name;
}

void SharedFile::Fail(const std::string& message) {
    throw DataError(label_, "", field_, message);
}

AssetLibrary& SharedFile::assets() {
    throw DataError(label_, "", field_, "a shared settings file refers to no assets");
}

GameObject* SharedFile::LoadTemplate(std::string_view) {
    throw DataError(label_, "", field_, "a shared settings file refers to no templates");
}

}  // namespace platform
