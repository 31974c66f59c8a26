/*
 * Getters turn fields of one JSON object into typed values and collect problems instead of
 * stopping at the first. They look fields up through find, which notes the name in read_; the
 * getter then checks the value and falls back to a default when it does not fit. Nested readers
 * write to the same problem list under a longer path, so the outer reader's ok() covers them too.
 * Since finish compares the object's fields with read_, it has to run after the getters. object
 * and objectList do this for nested readers; whoever creates the outermost one calls it there.
 */
#include "game/content/RecordReader.h"

#include <cmath>

#include "engine/base/Errors.h"

namespace game {

using nlohmann::json;

// The object and the problem list are held by reference and must outlive the reader. The problem
// count is taken before the check in the body, so a value that is not an object already makes ok()
// false.
RecordReader::RecordReader(const json& object, std::string file, std::string record,
                           ContentProblems& problems, std::string path)
    : object_(object),
      file_(std::move(file)),
      record_(std::move(record)),
      problems_(problems),
      path_(std::move(path)),
      problemsAtStart_(problems.size()) {
    // This is the single report for a value of the wrong kind: find and finish stay silent
    // afterwards, so its fields are not each listed as missing.
    if (!object_.is_object()) problem("", "expected a JSON object");
}

// With keyField "seasonNumber", a value of 3 gives "seasonNumber 3". An absent key, an empty text
// or another kind of value at index 4 gives "#4".
std::string RecordReader::recordName(const json& object, const char* keyField, std::size_t index) {
    if (object.is_object()) {
        auto key = object.find(keyField);
        if (key != object.end() && key->is_string() && !key->get<std::string>().empty())
            return key->get<std::string>();
        if (key != object.end() && key->is_number_integer())
            return std::string(keyField) + " " + std::to_string(key->get<long long>());
    }
    return "#" + std::to_string(index);
}

// Path "targetMoveStat" and field "speedPerRound" give "targetMoveStat.speedPerRound". An empty
// field leaves the path alone, which names the nested object itself.
std::string RecordReader::fieldPath(const std::string& field) const {
    if (path_.empty()) return field;
    if (field.empty()) return path_;
    return path_ + "." + field;
}

void RecordReader::problem(const std::string& field, const std::string& message) {
    problems_.add(file_, record_, fieldPath(field), message);
}

bool RecordReader::has(const char* field) const {
    return object_.is_object() && object_.contains(field);
}

bool RecordReader::isList(const char* field) const {
    return has(field) && object_.at(field).is_array();
}

// Null means there is no value to convert, and any report due has been made, so getters just
// return their default. An explicit JSON null is a present value and goes on to the getter's own
// check. The pointer leads into object_, not to a copy.
const json* RecordReader::find(const char* field, const char* expected, bool required) {
    // The name is noted before any check, so a field with a bad value is not reported a second
    // time by finish as unknown.
    read_.insert(field);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    if (it == object_.end()) {
        if (required) problem(field, std::string("missing (expected ") + expected + ")");
        return nullptr;
    }
    return &*it;
}

// Optional only excuses absence: a present value of another kind is reported either way.
std::string RecordReader::readText(const char* field, bool required, bool nonEmpty) {
    const json* v = find(field, "a text", required);
    if (!v) return {};
    // The kind is tested first because get<std::string> throws on a value that is not a string.
    if (!v->is_string() || (nonEmpty && v->get<std::string>().empty())) {
        problem(field, nonEmpty ? "expected a text that is not empty" : "expected a text");
        return {};
    }
    return v->get<std::string>();
}

std::string RecordReader::text(const char* field) {
    return readText(field, true, false);
}
std::string RecordReader::key(const char* field) {
    return readText(field, true, true);
}
std::string RecordReader::optionalText(const char* field) {
    return readText(field, false, false);
}

// Both bounds are inclusive. A failed read returns 0 even where min is above 0, so ok(), not the
// value, tells whether the read succeeded.
int RecordReader::integer(const char* field, int min, int max) {
    const json* v = find(field, "a whole number");
    if (!v) return 0;
    // A number written as 5.0 is stored as floating point and is refused here.
    if (!v->is_number_integer()) {
        problem(field, "expected a whole number");
        return 0;
    }
    // The range is checked in the wider type, since 3000000000 would not fit an int.
    long long n = v->get<long long>();
    if (n < min || n > max) {
        problem(field,
                std::to_string(n) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
        return 0;
    }
    return static_cast<int>(n);
}

float RecordReader::number(const char* field) {
    const json* v = find(field, "a number");
    if (!v) return 0.0f;
    if (!v->is_number() || !std::isfinite(v->get<double>())) {
        problem(field, "expected a number");
        return 0.0f;
    }
    return v->get<float>();
}

bool RecordReader::flag(const char* field) {
    const json* v = find(field, "true or false");
    if (!v) return false;
    if (!v->is_boolean()) {
        problem(field, "expected true or false");
        return false;
    }
    return v->get<bool>();
}

// The parser signals bad data by throwing; the exception's text becomes the problem message.
// Exceptions other than DataError pass through to the caller.
eng::Curve RecordReader::curve(const char* field) {
    const json* v = find(field, "a curve");
    if (!v) return {};
    try {
        return eng::Curve::fromJson(*v);
    } catch (const eng::DataError& e) {
        problem(field, e.what());
        return {};
    }
}

// Absence is handled before curve is called, because curve would report it. A present field is
// checked as strictly as a required one.
eng::Curve RecordReader::optionalCurve(const char* field) {
    if (!has(field)) {
        read_.insert(field);
        return {};
    }
    return curve(field);
}

RangeCurve RecordReader::rangeCurve(const char* field) {
    const json* v = find(field, "a range curve {\"min\": curve, \"max\": curve}");
    if (!v) return {};
    try {
        return RangeCurve::fromJson(*v);
    } catch (const eng::DataError& e) {
        problem(field, e.what());
        return {};
    }
}

VelaCost RecordReader::cost(const char* field) {
    const json* v = find(field, "a cost {\"type\": \"gold\", \"amount\": 100}");
    if (!v) return {};
    try {
        return VelaCost::fromJson(*v);
    } catch (const eng::DataError& e) {
        problem(field, e.what());
        return {};
    }
}

// A refused entry is reported as "field[2]" and still takes its place, so the result is as long as
// the array and later entries keep their index. Converters leave the output untouched when they
// return false, which makes that entry T's default.
template <typename T>
std::vector<T> RecordReader::list(const char* field, const char* expected,
                                  const std::function<bool(const json&, T&)>& convert, std::size_t size) {
    std::vector<T> out;
    const json* v = find(field, "a list");
    if (!v) return out;
    if (!v->is_array()) {
        problem(field, std::string("expected a list, each entry ") + expected);
        return out;
    }
    // A wrong count yields an empty vector and its entries are not checked.
    if (size > 0 && v->size() != size) {
        problem(field,
                "expected exactly " + std::to_string(size) + " entries, found " + std::to_string(v->size()));
        return out;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
        T value{};
        if (!convert((*v)[i], value))
            problem(std::string(field) + "[" + std::to_string(i) + "]", std::string("expected ") + expected);
        out.push_back(value);
    }
    return out;
}

std::vector<std::string> RecordReader::textList(const char* field) {
    return list<std::string>(field, "a text", [](const json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    });
}

std::vector<float> RecordReader::numberList(const char* field, std::size_t size) {
    return list<float>(
        field, "a number",
        [](const json& j, float& out) {
            if (!j.is_number() || !std::isfinite(j.get<double>())) return false;
            out = j.get<float>();
            return true;
        },
        size);
}

std::vector<int> RecordReader::integerList(const char* field, std::size_t size) {
    return list<int>(
        field, "a whole number",
        [](const json& j, int& out) {
            if (!j.is_number_integer()) return false;
            long long n = j.get<long long>();
            if (n < -2000000000 || n > 2000000000) return false;
            out = static_cast<int>(n);
            return true;
        },
        size);
}

std::vector<VelaCost> RecordReader::costList(const char* field, std::size_t minSize) {
    std::vector<VelaCost> out;
    const json* v = find(field, "a list of costs");
    if (!v) return out;
    if (!v->is_array()) {
        problem(field, "expected a list of costs");
        return out;
    }
    if (v->size() < minSize) {
        problem(field, "expected at least " + std::to_string(minSize) + " entries, found " +
                           std::to_string(v->size()));
        return out;
    }
    // The try sits inside the loop so that one bad cost does not end the reading. If entry 1 of 3
    // fails, a default cost fills its place and entry 2 stays at index 2.
    for (std::size_t i = 0; i < v->size(); ++i) {
        try {
            out.push_back(VelaCost::fromJson((*v)[i]));
        } catch (const eng::DataError& e) {
            problem(std::string(field) + "[" + std::to_string(i) + "]", e.what());
            out.emplace_back();
        }
    }
    return out;
}

// When the field is absent the callback is not run, so whatever it would have assigned keeps its
// earlier value.
void RecordReader::object(const char* field, const std::function<void(RecordReader&)>& read) {
    const json* v = find(field, "an object");
    if (!v) return;
    RecordReader nested(*v, file_, record_, problems_, fieldPath(field));
    read(nested);
    nested.finish();
}

// The callback runs for each element, even one that is not an object, so pushing one entry per
// call gives a vector as long as the array.
void RecordReader::objectList(const char* field,
                              const std::function<void(RecordReader&, std::size_t)>& read) {
    const json* v = find(field, "a list");
    if (!v) return;
    if (!v->is_array()) {
        problem(field, "expected a list of objects");
        return;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
        // Element 2 of "roundStat" reports its fields as "roundStat[2].isMovingTarget".
        RecordReader element((*v)[i], file_, record_, problems_,
                             fieldPath(std::string(field) + "[" + std::to_string(i) + "]"));
        read(element, i);
        element.finish();
    }
}

// Only getters mark a field as read. Testing it with has or isList does not, so a field that is
// merely tested is still reported.
void RecordReader::finish() {
    if (!object_.is_object()) return;
    for (const auto& item : object_.items())
        if (read_.count(item.key()) == 0) problem(item.key(), "unknown field");
}

}  // namespace game
