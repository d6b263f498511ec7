/*
 * Checks the one-line text form of a car record: what Serialize writes, what Deserialize reads
 * back and what it refuses. Fields are parted by '|' and colour channels by ':', and an id alone
 * is also accepted. A refused text gives an empty result, so the tests assert the result before
 * reading its fields.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "vehicle/catalogue/Car.h"

using CarDataNew::Car;

TEST(CarRecord, FreshRecordWritesSixFieldsAndReadsBackAsDefault) {
    Car fresh(3);
    // The id comes first, then three colours of four channels each, then two plain numbers.
    EXPECT_EQ(fresh.Serialize(), "3|0:0:0:0|0:0:0:0|0:0:0:0|0|0");
    auto back = Car::Deserialize(fresh.Serialize());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 3);
    EXPECT_TRUE(back->customizeSettings.IsDefault());
}

TEST(CarRecord, LoneIdReadsAsDefaultCar) {
    auto car = Car::Deserialize("7");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->id, 7);
    EXPECT_TRUE(car->customizeSettings.IsDefault());
    EXPECT_EQ(car->customizeSettings.clearance, 0.0f);
}

TEST(CarRecord, ValuesRoundTripWithAPointWhateverTheLocale) {
    // A language with a decimal comma must not change the text form.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    Car car(5);
    // A third has no finite decimal form, so the exact comparison below holds only if enough
    // digits are written to restore the same float.
    car.customizeSettings.mainColor = {0.5f, 0.1f, 1.0f / 3.0f, 1.0f};
    car.customizeSettings.wheelsColor = {0.25f, 0.0f, 0.0f, 0.75f};
    car.customizeSettings.wheelsRotation = -2.5f;
    car.customizeSettings.clearance = 0.04f;
    const std::string text = car.Serialize();
    // Put back before the first check, so an early exit from the test cannot leave the whole
    // process in the other locale.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_NE(text.find("0.5:"), std::string::npos) << text;
    auto back = Car::Deserialize(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->customizeSettings.mainColor, car.customizeSettings.mainColor);
    EXPECT_EQ(back->customizeSettings.wheelsColor, car.customizeSettings.wheelsColor);
    EXPECT_EQ(back->customizeSettings.wheelsRotation, -2.5f);
    EXPECT_EQ(back->customizeSettings.clearance, 0.04f);
    EXPECT_FALSE(back->customizeSettings.IsDefault());
}

TEST(CarRecord, MalformedTextsGiveNothing) {
    // Among the refused: missing fields, a colour with three channels, a letter as a channel, a
    // seventh field, a space after the id, nan, and an id too large for a 32-bit int.
    for (const char* text :
         {"", "x", "3|", "3|0:0:0:0", "3|0:0:0:0|0:0:0:0|0:0:0:0|0", "3|0:0:0|0:0:0:0|0:0:0:0|0|0",
          "3|0:0:0:a|0:0:0:0|0:0:0:0|0|0", "3|0:0:0:0|0:0:0:0|0:0:0:0|0|0|9",
          "3 |0:0:0:0|0:0:0:0|0:0:0:0|0|0", "3|0:0:0:0|0:0:0:0|0:0:0:0|nan|0", "99999999999"}) {
        EXPECT_FALSE(Car::Deserialize(text)) << '"' << text << '"';
    }
}

TEST(CarRecord, DefaultColourTolerance) {
    CarDataNew::CustomizeSettings settings;
    settings.mainColor = {0, 0, 0, 0.000001f};
    EXPECT_TRUE(settings.IsDefault());
    settings.mainColor = {0, 0, 0, 0.01f};
    EXPECT_FALSE(settings.IsDefault());
    settings.mainColor = {};
    settings.mainColor.a = 0;
    // A red of 0.2 makes the record a changed one even though its alpha is 0.
    settings.windowsColor = {0.2f, 0, 0, 0};
    EXPECT_FALSE(settings.IsDefault());
}
