// UI texts used as formats: the table's conversions are checked against the
// values a screen gives before anything is formatted.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/LogCapture.h"
#include "ui/TextFormat.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"

namespace {

TEST(UiTextFormatTest, AFormatTakesTheValuesItNames) {
    EXPECT_EQ(FormatUiText("Buy it for %d gold?", {300}), "Buy it for 300 gold?");
    EXPECT_EQ(FormatUiText("Down %.1f%%", {15.0}), "Down 15.0%");
    EXPECT_EQ(FormatUiText("Up %.1f%%", {7}), "Up 7.0%");  // an integer widens to a number
    EXPECT_EQ(FormatUiText("Sell %s?", {"Iron Ore"}), "Sell Iron Ore?");
    EXPECT_EQ(FormatUiText("%05d|%-3d|%ld", {42, 7, 9}), "00042|7  |9");
    // Fewer conversions than values: the rest are not shown.
    EXPECT_EQ(FormatUiText("Refresh for %d?", {40, 3, 20}), "Refresh for 40?");
    EXPECT_EQ(FormatUiText("no conversion", {1}), "no conversion");
    EXPECT_EQ(FormatUiText(std::string(300, 'x') + "%s", {std::string(200, 'y')}).size(), 500u);
}

TEST(UiTextFormatTest, AFormatThatDoesNotFitIsShownAsWrittenAndLogged) {
    const char* const unfit[] = {
        "Sell %s?",       // a text asked for, an integer given
        "%d and %d",      // more conversions than values
        "%*d",            // a width from the values
        "%n",             // writes through a pointer
        "%p",             // an address
        "%d%",            // a lone percent sign at the end
        "Price: %d %s",   // the second value missing
    };
    for (const char* format : unfit) {
        eng::testing::LogCapture log;
        EXPECT_EQ(FormatUiText(format, {5}), format);
        EXPECT_TRUE(log.contains("[ERROR] ui text")) << format;
    }
    EXPECT_EQ(FormatUiText("%d", {"five"}), "%d");
    EXPECT_EQ(FormatUiText("%f", {"five"}), "%f");
}

// "%%" is one percent sign and takes no value: the conversion after it still
// reads the first value, in each formatter of texts from data.
TEST(UiTextFormatTest, APercentSignTakesNoValue) {
    const std::string format = "100%% of %d";
    EXPECT_EQ(FormatUiText(format, {5}), "100% of 5");
    EXPECT_EQ(UiFormatInt(format, 5), "100% of 5");
    EXPECT_EQ(UiFormatValues(format, {5}), "100% of 5");
    EXPECT_EQ(TextFormat::Format(format, {5}), "100% of 5");
}

}  // namespace
