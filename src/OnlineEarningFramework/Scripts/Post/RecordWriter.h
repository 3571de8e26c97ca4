#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace earning {

// Writes a reply record as JSON with its fields in declaration order (unset texts as "", unset
// lists, records and raw values as null): what the driver reports of a reply, and how tests
// compare records.
class RecordWriter {
  public:
    using Json = nlohmann::ordered_json;

    template <class Record>
    static Json Write(Record record) {
        RecordWriter w;
        record.Fields(w);
        return std::move(w.out_);
    }

    template <class T>
    void operator()(const char* key, T& value) {
        out_[key] = ToJson(value);
    }

  private:
    static Json ToJson(int v) { return v; }
    static Json ToJson(double v) { return v; }
    static Json ToJson(bool v) { return v; }
    static Json ToJson(const std::string& v) { return v; }
    static Json ToJson(const nlohmann::json& v) { return Json::parse(v.dump()); }
    template <class T>
    static Json ToJson(const std::optional<T>& v) {
        return v ? ToJson(*v) : Json(nullptr);
    }
    template <class T>
    static Json ToJson(const std::vector<T>& v) {
        Json list = Json::array();
        for (const auto& item : v)
            list.push_back(ToJson(item));
        return list;
    }
    template <class Record>
    requires requires(Record r, RecordWriter& w) { r.Fields(w); }
    static Json ToJson(const Record& r) { return Write(r); }

    Json out_ = Json::object();
};

}  // namespace earning
