#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file that is missing or wrong. The message names the file and the key.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value that remembers the file and key it came from, so that whoever finds fault with it can say
// where. Members keep their order. Every accessor throws a DataError when the value is of another kind.
class Data {
public:
    enum class Kind { Null, Flag, Number, Text, List, Object };

    static Data Load(const std::filesystem::path& file);
    static Data Parse(std::string_view json, const std::string& fileName);

    Data() = default;
    Data(bool flag) : kind(Kind::Flag), number(flag) {}
    Data(int whole) : kind(Kind::Number), writtenWhole(true), number(whole) {}
    // Reads as it was written: 0.1, not 0.10000000149.
    Data(float real);
    Data(double real) : kind(Kind::Number), number(real) {}
    Data(std::string string) : kind(Kind::Text), text(std::move(string)) {}
    Data(const char* string) : Data(std::string(string)) {}
    static Data List(std::vector<Data> elements = {});
    static Data Object(std::initializer_list<std::pair<std::string_view, Data>> members = {});

    bool IsNull() const { return kind == Kind::Null; }
    bool IsFlag() const { return kind == Kind::Flag; }
    bool IsNumber() const { return kind == Kind::Number; }
    // 2, as opposed to 2.0.
    bool IsWrittenWhole() const { return writtenWhole; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }

    bool Flag() const;
    int Int() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    const std::string& Text() const;
    // A text as it is; a number or a flag as JSON writes it.
    std::string TextForm() const;

    const std::vector<Data>& Elements() const;
    std::vector<Data>& Elements();
    const std::vector<Data>& Members() const;
    std::vector<Data>& Members();
    // The name of this value within its object.
    const std::string& Key() const { return key; }

    const Data& operator[](std::string_view name) const;
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);
    // Catches misspellings: a member with any other name is an error.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    // Replaces the member of that name, or appends it.
    Data& Set(std::string_view name, Data value);
    void Erase(std::string_view name);
    // These two keep the origin: another text, and an object without its members.
    void SetText(std::string newText);
    Data Emptied() const;
    // Objects are merged member by member; any other value replaces this one.
    void Merge(const Data& overrides);

    std::string Json() const;
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataBuilder;

    void Expect(Kind wanted) const;

    Kind kind = Kind::Null;
    bool writtenWhole = false;
    double number = 0;
    std::string text;
    std::vector<Data> items;
    std::string key;
    std::shared_ptr<const std::string> origin;
};
