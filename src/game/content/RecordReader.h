#pragma once
// Reads the fields of one JSON record of a content file. A missing field, a value of the
// wrong kind or an unknown field name (a typo would otherwise be ignored silently) is added to
// the problem list with the file, the record and the field's path, and the getter returns a
// default, so the rest of the record is still checked.

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentProblems.h"
#include "game/core/RangeCurve.h"
#include "game/profile/VelaCost.h"

namespace game {

class RecordReader {
public:
    // `path` prefixes the field names of a nested object ("targetMoveStat").
    RecordReader(const nlohmann::json& object, std::string file, std::string record,
                 ContentProblems& problems, std::string path = "");
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The name a record is reported under: the string or number at `keyField`, else "#index".
    static std::string recordName(const nlohmann::json& object, const char* keyField, std::size_t index);

    bool has(const char* field) const;
    bool isList(const char* field) const;
    std::string text(const char* field);
    // A text that must be present and not empty: a record's key, an id it refers to.
    std::string key(const char* field);
    // A text field that may be left out.
    std::string optionalText(const char* field);
    int integer(const char* field, int min = -2000000000, int max = 2000000000);
    float number(const char* field);
    bool flag(const char* field);
    eng::Curve curve(const char* field);
    // A curve that may be left out: the fields the game never consults.
    eng::Curve optionalCurve(const char* field);
    RangeCurve rangeCurve(const char* field);
    VelaCost cost(const char* field);
    std::vector<std::string> textList(const char* field);
    // In the list readers size > 0 asks for exactly that many entries.
    std::vector<float> numberList(const char* field, std::size_t size = 0);
    std::vector<int> integerList(const char* field, std::size_t size = 0);
    std::vector<VelaCost> costList(const char* field, std::size_t minSize = 0);

    template <typename E>
    E enumValue(const char* field) {
        const nlohmann::json* v = find(field, "a name");
        if (!v) return E{};
        if (v->is_string())
            if (auto e = EnumFromName<E>(v->get<std::string>())) return *e;
        problem(field, "expected one of " + EnumNameList<E>());
        return E{};
    }

    // Calls read with a reader for the nested object.
    void object(const char* field, const std::function<void(RecordReader&)>& read);
    // Calls read with a reader for each object of the array, in order ("field[2]").
    void objectList(const char* field, const std::function<void(RecordReader&, std::size_t)>& read);

    // Reports a problem with this record; field "" means the record as a whole.
    void problem(const std::string& field, const std::string& message);
    // Reports every field of the object that no getter asked for.
    void finish();
    // No problem was reported by this reader or its nested readers.
    bool ok() const { return problems_.size() == problemsAtStart_; }

    const std::string& file() const { return file_; }
    const std::string& record() const { return record_; }

private:
    const nlohmann::json* find(const char* field, const char* expected, bool required = true);
    std::string readText(const char* field, bool required, bool nonEmpty);
    template <typename T>
    std::vector<T> list(const char* field, const char* expected,
                        const std::function<bool(const nlohmann::json&, T&)>& convert, std::size_t size = 0);
    std::string fieldPath(const std::string& field) const;

    const nlohmann::json& object_;
    std::string file_;
    std::string record_;
    ContentProblems& problems_;
    std::string path_;
    std::set<std::string> read_;
    std::size_t problemsAtStart_;
};

}  // namespace game
