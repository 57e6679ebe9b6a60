/*
 * Parses JSON into a tree of Data values and writes such a tree back as JSON. Load reads a file
 * and hands its text to Parse, which has DataBuilder::From copy the library's document level by
 * level, giving each value its key and origin. The typed accessors go through Expect, so a value
 * of the wrong kind ends in Fail, which throws a DataError that begins with Where.
 */
#include "base/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/text.h"

using Document = nlohmann::ordered_json;

// Carries values to and from the JSON library, which no other file has to compile.
class DataBuilder {
public:
    static Data From(const Document& json, const std::string& file, const std::string& path) {
        Data data;
        if (json.is_boolean()) data = json.get<bool>();
        if (json.is_number()) data = json.get<double>();
        // Comes after the number's assignment above, which replaces the whole of data, this mark
        // included.
        data.writtenWhole = json.is_number_integer();
        if (json.is_string()) data = json.get<std::string>();
        if (json.is_structured()) {
            data.kind = json.is_array() ? Data::Kind::List : Data::Kind::Object;
            data.items.reserve(json.size());
            for (const auto& [key, value] : json.items()) {
                // The path grows on the way down: Hp in the first element of a top-level list
                // named data is data[0].Hp. A top-level key gets no dot.
                const std::string step = data.IsList() ? "[" + key + "]" : path.empty() ? key : "." + key;
                data.items.push_back(From(value, file, path + step));
                if (data.IsObject()) data.items.back().key = key;
            }
        }
        data.origin = std::make_shared<std::string>(path.empty() ? file : file + ": " + path);
        return data;
    }

    static Document To(const Data& data) {
        // Below 2 to the 53rd, about 9.007e15, a double holds whole numbers exactly. 2.0 is
        // written as 2, while 2.5 and 1e16 stay doubles.
        constexpr double largestExactWhole = 9e15;
        if (data.IsFlag()) return data.Flag();
        if (data.IsText()) return data.text;
        if (data.IsNumber()) {
            const bool whole =
                data.number == std::trunc(data.number) && std::abs(data.number) < largestExactWhole;
            return whole ? Document(static_cast<int64_t>(data.number)) : Document(data.number);
        }
        Document json = data.IsList() ? Document::array() : data.IsObject() ? Document::object() : Document();
        for (const Data& item : data.items) (data.IsList() ? json.emplace_back() : json[item.key]) = To(item);
        return json;
    }
};

Data Data::Load(const std::filesystem::path& file) {
    const auto json = ReadFile(file);
    if (!json) throw DataError(file.string() + ": the file is missing or cannot be read");
    return Parse(*json, file.string());
}

Data Data::Parse(std::string_view json, const std::string& fileName) {
    constexpr int deepestNesting = 64;
    // Stops too deep a document before From recurses over it. A DataError is no
    // Document::exception, so it passes the catch below unchanged.
    const auto limitDepth = [&](int depth, Document::parse_event_t, Document&) {
        if (depth > deepestNesting) throw DataError(fileName + ": nested too deeply");
        return true;
    };
    try {
        return DataBuilder::From(Document::parse(json, limitDepth), fileName, "");
    } catch (const Document::exception& error) {
        // The library's messages begin with a tag such as [json.exception.parse_error.101], which
        // is cut off. Without a bracket, npos + 1 is 0 and the whole message stays.
        const std::string_view reason = error.what();
        throw DataError(fmt::format("{}:{}", fileName, reason.substr(reason.find(']') + 1)));
    }
}

// ParseNumber refuses infinity and NaN; for those the widened float is kept.
Data::Data(float real) : Data(ParseNumber(fmt::format("{}", real)).value_or(real)) {}

Data Data::List(std::vector<Data> elements) {
    Data list;
    list.kind = Kind::List;
    list.items = std::move(elements);
    return list;
}

Data Data::Object(std::initializer_list<std::pair<std::string_view, Data>> members) {
    Data object;
    object.kind = Kind::Object;
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

void Data::Expect(Kind wanted) const {
    // In the order of Kind, whose value is the index.
    static constexpr const char* names[] = {"null",   "true or false", "a number",
                                            "a text", "a list",        "an object"};
    if (kind != wanted) Fail(fmt::format("expected {}", names[static_cast<int>(wanted)]));
}

bool Data::Flag() const {
    Expect(Kind::Flag);
    return number != 0;
}

int Data::Int() const {
    // Number checks the kind before number is read. 2.0 passes, 2.5 does not, and the range is
    // symmetric, so -2147483648 is refused.
    if (Number() != std::trunc(number) || std::abs(number) > INT32_MAX) Fail("expected a whole number");
    return static_cast<int>(number);
}

double Data::Number() const {
    Expect(Kind::Number);
    return number;
}

const std::string& Data::Text() const {
    Expect(Kind::Text);
    return text;
}

std::string Data::TextForm() const { return IsNumber() || IsFlag() ? Json() : Text(); }

const std::vector<Data>& Data::Elements() const {
    Expect(Kind::List);
    return items;
}

std::vector<Data>& Data::Elements() {
    Expect(Kind::List);
    return items;
}

const std::vector<Data>& Data::Members() const {
    Expect(Kind::Object);
    return items;
}

std::vector<Data>& Data::Members() {
    Expect(Kind::Object);
    return items;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* member = Find(name);
    if (!member) Fail(fmt::format("the key \"{}\" is missing", name));
    return *member;
}

const Data* Data::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

// as_const picks the const overload; without it this one would call itself.
Data* Data::Find(std::string_view name) { return const_cast<Data*>(std::as_const(*this).Find(name)); }

void Data::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Data& member : Members()) {
        if (std::ranges::find(names, member.key) == names.end()) member.Fail("unknown key");
    }
}

Data& Data::Set(std::string_view name, Data value) {
    value.key = name;
    if (Data* member = Find(name)) return *member = std::move(value);
    return items.emplace_back(std::move(value));
}

void Data::Erase(std::string_view name) {
    std::erase_if(Members(), [&](const Data& member) { return member.key == name; });
}

void Data::SetText(std::string newText) {
    Expect(Kind::Text);
    text = std::move(newText);
}

Data Data::Emptied() const {
    Expect(Kind::Object);
    Data empty = Object();
    empty.key = key;
    empty.origin = origin;
    return empty;
}

// Merging {"b": {"d": 3}} into {"a": 1, "b": {"c": 2}} keeps a and gives b both c and d. A null in
// overrides replaces as well.
void Data::Merge(const Data& overrides) {
    if (!IsObject() || !overrides.IsObject()) {
        // The assignment below also takes over the key of overrides, so this value's own name is
        // put aside first.
        std::string name = std::move(key);
        *this = overrides;
        key = std::move(name);
        return;
    }
    for (const Data& member : overrides.items) {
        if (Data* own = Find(member.key)) {
            own->Merge(member);
        } else {
            items.push_back(member);
        }
    }
}

std::string Data::Json() const {
    // One line, with UTF-8 left unescaped. Bytes that are not valid UTF-8 become the replacement
    // character, where the library's default would throw.
    return DataBuilder::To(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::string Data::Where() const { return origin ? *origin : key; }

void Data::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", Where(), problem)); }
