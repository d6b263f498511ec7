// The JSON and form conventions that every family relies on.

#include "backend/api/blocks/BlockRecords.h"
#include "backend/wire/Decode.h"
#include "backend/wire/Enums.h"
#include "backend/wire/Request.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

// Form fields are plain text, so each type has one fixed spelling: booleans are capitalised and
// enums go out as their number.
TEST(Wire, FormValues) {
    EXPECT_EQ(FormValue(true), "True");
    EXPECT_EQ(FormValue(false), "False");
    // An 8-bit integer is a character type to C++ streams, so it needs widening to come out as
    // "200" and not as a single character.
    EXPECT_EQ(FormValue(std::uint8_t{200}), "200");
    EXPECT_EQ(FormValue(std::int16_t{-3}), "-3");
    EXPECT_EQ(FormValue(std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(FormValue(Store::OK), "40");
    // Text passes through untouched; the semicolon is not escaped at this stage.
    EXPECT_EQ(FormValue("setting;"), "setting;");
}

// A parsed value gives back the very text it came from, so precision, separator and offset style
// survive a round trip.
TEST(Wire, DateTimesKeepTheirTextAndRefuseNonsense) {
    for (const char* good :
         {"2024-03-05T10:20:30", "2024-03-05T10:20:30Z", "2024-03-05T10:20:30.1234567+03:00",
          "2024-02-29T00:00:00-0500", "2024-03-05", "2024-03-05 10:20", "0001-01-01T00:00:00"}) {
        auto parsed = DateTime::Parse(good);
        ASSERT_TRUE(parsed) << good;
        EXPECT_EQ(parsed->Text(), good);
    }
    // Each entry breaks one rule, among them a leap day in a common year (2023, where 2024 above
    // is accepted), month 13, hour 24, a fraction without digits, trailing text and a one-digit
    // offset.
    for (const char* bad : {"", "yesterday", "2023-02-29T00:00:00", "2024-13-01",
                            "2024-03-05T24:00", "2024-03-05T10:20:30.", "2024-03-05T10:20:30Zjunk",
                            "05/03/2024", "2024-03-05T10:20:30+3"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    EXPECT_EQ(DateTime().Text(), "0001-01-01T00:00:00");
}

TEST(Wire, GuidsAreLowercaseHyphenatedText) {
    auto id = Guid::Parse("0123ABCD-4567-89ef-0123-456789ABCDEF");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->ToString(), "0123abcd-4567-89ef-0123-456789abcdef");
    // Bytes follow the order of the text: the first pair "01" is byte 0 and the last pair "EF" is
    // byte 15. A layout that swaps the first group would put 0xcd in front.
    EXPECT_EQ(id->Bytes()[0], 0x01);
    EXPECT_EQ(id->Bytes()[15], 0xef);
    // The last entry has the right length, 36, and the right number of hyphens, but the fourth
    // hyphen sits one place late, so positions are checked and not just counts.
    for (const char* bad :
         {"", "0123abcd456789ef0123456789abcdef", "0123abcd-4567-89ef-0123-456789abcdeg",
          "{0123abcd-4567-89ef-0123-456789abcdef}", "0123abcd-4567-89ef-01234-56789abcdef"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
}

TEST(Wire, MapsUseDecimalKeysAndRequestsWriteOnlyTheirRecord) {
    // JSON object keys are strings, so integer keys are parsed from decimal text. The negative key
    // lies outside 32 bits and shows that the full 64-bit range is used.
    auto decoded = DecodeAnswer<MapResponse<std::int64_t, UserCar>>(
        R"({"Items":{"17":{"Id":3},"-9000000000":{"Id":4}}})");
    EXPECT_EQ(decoded.Items.at(17).Id, 3);
    EXPECT_EQ(decoded.Items.at(-9000000000).Id, 4);
    using CarMap = MapResponse<std::int64_t, UserCar>;
    EXPECT_THROW(DecodeAnswer<CarMap>(R"({"Items":{"x17":{}}})"), WireError);
    EXPECT_THROW(DecodeAnswer<CarMap>(R"({"Items":{"":{}}})"), WireError);
    // Twenty nines exceed the largest 64-bit value, about 9.2e18. Overflow must be an error, since
    // wrapping or clamping would file the item under a wrong key.
    EXPECT_THROW(DecodeAnswer<CarMap>(R"({"Items":{"99999999999999999999":{}}})"), WireError);

    EXPECT_EQ(DumpJson(ToJson(SimpleRequest{})), "{}");
    AloneValueRequest<std::map<std::int16_t, std::int16_t>> blocks{{{3, 2}, {7, 1}}};
    // Keys are quoted and values are not, and the entries come out in the ascending order of
    // std::map.
    EXPECT_EQ(DumpJson(ToJson(blocks)), R"({"Value":{"3":2,"7":1}})");
}

TEST(Wire, LoggedFormsMaskSecrets) {
    Json record = Json::parse(
        R"({"Token":"t1","Inner":{"password":"p1","PasswordHash":"h1","list":[{"MyToken":"t2"}]},)"
        R"("UID":"u","Name":"n","Secret":null,"PassHash":"h2","Hash":"h3","Pwd":"p2","Pass":"p3"})");
    // Masking reaches into nested objects and arrays and ignores case, and "MyToken" shows that a
    // longer name containing the word is caught too. A null stays null, and the order of the
    // fields is kept.
    EXPECT_EQ(DumpJson(Redacted(record)),
              R"({"Token":"***","Inner":{"password":"***","PasswordHash":"***",)"
              R"("list":[{"MyToken":"***"}]},"UID":"u","Name":"n","Secret":null,)"
              R"("PassHash":"***","Hash":"***","Pwd":"***","Pass":"***"})");
    EXPECT_EQ(LoggableBody(R"({"Token":"t1","UserId":"x"})"), R"({"Token":"***","UserId":"x"})");
    // A body that does not parse cannot be masked field by field, so only its size is logged: the
    // cut-off text is 12 characters long.
    EXPECT_EQ(LoggableBody(R"({"Token":"t1)"), "<12 bytes>");
}

TEST(Wire, TypeNames) {
    EXPECT_EQ(QualifiedTypeName<ListItemResponse<UserCar>>(),
              "backend::ListItemResponse<backend::UserCar>");
    // Namespaces are stripped inside the template argument as well as in front of the outer name.
    EXPECT_EQ(ShortTypeName(QualifiedTypeName<ListItemResponse<UserCar>>()),
              "ListItemResponse<UserCar>");
}

}  // namespace
}  // namespace backend
