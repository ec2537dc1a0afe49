#include "engine/chart_geometry.h"
#include "engine/table_selection.h"
#include "engine/validation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace keturo {
namespace {

using enum EquipmentType;
using enum FluidState;
using enum FluidGroup;

TEST(SelectTable, EveryCombinationOfTheThreeAnswers) {
    struct Case {
        EquipmentType type;
        FluidState state;
        FluidGroup group;
        int table;
    };
    const Case cases[] = {
        {Vessel, Gas, Dangerous, 1},    {Vessel, Gas, Other, 2},
        {Vessel, Liquid, Dangerous, 3}, {Vessel, Liquid, Other, 4},
        {Fired, Gas, Dangerous, 5},     {Fired, Gas, Other, 5},
        {Fired, Liquid, Dangerous, 5},  {Fired, Liquid, Other, 5},
        {Piping, Gas, Dangerous, 6},    {Piping, Gas, Other, 7},
        {Piping, Liquid, Dangerous, 8}, {Piping, Liquid, Other, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(selectTable(c.type, c.state, c.group), c.table);
    }
}

TEST(SizeCaptions, VolumeForVesselTablesDiameterForPiping) {
    for (int table = 1; table <= 5; ++table) {
        const SizeCaptions captions = sizeCaptionsFor(table);
        EXPECT_EQ(captions.size, "Volume V");
        EXPECT_EQ(captions.unit, "L");
        EXPECT_EQ(captions.product, "PS * V");
    }
    for (const int table : {6, 7, 8, 9, 0, 10}) { // anything not 1 to 5 counts as piping
        const SizeCaptions captions = sizeCaptionsFor(table);
        EXPECT_EQ(captions.size, "Diameter DN");
        EXPECT_EQ(captions.unit, "mm");
        EXPECT_EQ(captions.product, "PS * DN");
    }
    EXPECT_EQ(designSizeCaptions().size, " Volume V ");
    EXPECT_EQ(designSizeCaptions().product, " PS * V ");
}

struct ValidationCase {
    const char* name;
    std::string design;
    std::string kvi;
    PressureSource source;
    std::string size;
    int table;
    ValidationFailure failure;
    const char* messageNl;
    const char* messageEn;
    FocusField focus;
};

class ValidateInputsTest : public testing::TestWithParam<ValidationCase> {};

TEST_P(ValidateInputsTest, FailsWithMessageAndFocus) {
    const ValidationCase& c = GetParam();
    EquipmentRecord record;
    record.designPressureText = c.design;
    record.kviPressureText = c.kvi;
    record.pressureSource = c.source;
    record.sizeText = c.size;
    const ValidationResult result = validateInputs(record, c.table, NumberFormat::comma());
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_EQ(result.message.nl, c.messageNl);
    EXPECT_EQ(result.message.en, c.messageEn);
    EXPECT_EQ(result.focus, c.focus);
}

constexpr const char* kNumNl = "Gelieve numerieke waarden in te geven";
constexpr const char* kNumEn = "Please enter numeric values";
constexpr const char* kVolNl = "Volume moet groter zijn dan 0";
constexpr const char* kVolEn = "Volume must be greater than 0";
constexpr const char* kDiaNl = "Diameter moet groter zijn dan 0";
constexpr const char* kDiaEn = "Diameter must be greater than 0";

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateInputsTest,
    testing::Values(
        ValidationCase{"InitialRecord", "0,0", "0,0", PressureSource::Design, "0", 1,
                       ValidationFailure::SizeNotPositive, kVolNl, kVolEn, FocusField::Size},
        ValidationCase{"LetterInKviBoxWhileDesignSelected", "10", "1x", PressureSource::Design, "5",
                       1, ValidationFailure::NotNumeric, kNumNl, kNumEn,
                       FocusField::DesignPressure},
        ValidationCase{"EmptySize", "10", "10", PressureSource::Design, "", 3,
                       ValidationFailure::NotNumeric, kNumNl, kNumEn, FocusField::DesignPressure},
        ValidationCase{"NegativeDiameter", "10", "10", PressureSource::Design, "-5", 6,
                       ValidationFailure::SizeNotPositive, kDiaNl, kDiaEn, FocusField::Size},
        ValidationCase{"ZeroVolumeTable5", "10", "10", PressureSource::Design, "0,0", 5,
                       ValidationFailure::SizeNotPositive, kVolNl, kVolEn, FocusField::Size},
        ValidationCase{"NotNumericWinsOverZeroSize", "abc", "0", PressureSource::Kvi, "0", 9,
                       ValidationFailure::NotNumeric, kNumNl, kNumEn, FocusField::DesignPressure},
        ValidationCase{"ProductOverflows", "1e200", "1e200", PressureSource::Design, "1e200", 1,
                       ValidationFailure::NotNumeric, kNumNl, kNumEn, FocusField::DesignPressure},
        ValidationCase{"InfinityText", "inf", "inf", PressureSource::Design, "1", 1,
                       ValidationFailure::NotNumeric, kNumNl, kNumEn, FocusField::DesignPressure},
        ValidationCase{"NegativePressureIsValid", "-3", "-3", PressureSource::Design, "2", 1,
                       ValidationFailure::None, "", "", FocusField::None}),
    [](const testing::TestParamInfo<ValidationCase>& paramInfo) {
        return std::string(paramInfo.param.name);
    });

TEST(ValidateInputs, ReadsPsFromTheSelectedPressureText) {
    EquipmentRecord record;
    record.designPressureText = "10";
    record.kviPressureText = "2,5";
    record.sizeText = "4";
    record.pressureSource = PressureSource::Kvi;
    ValidationResult result = validateInputs(record, 1, NumberFormat::comma());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.ps, 2.5);
    EXPECT_EQ(result.product, 10.0);
    record.pressureSource = PressureSource::Design;
    result = validateInputs(record, 1, NumberFormat::comma());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.ps, 10.0);
    EXPECT_EQ(result.product, 40.0);
}

TEST(MarkerPosition, MapsTheOperatingPoint) {
    struct Case {
        double ps;
        double size;
        double left;
        double top;
    };
    const Case cases[] = {
        {1, 1, 1450, 3010},     {1000, 0.1, 910, 1390}, {10, 100, 2530, 2470},
        {0, 10, 1990, 3550},    {-5, 10, 1990, 3550},   {1, 0.01, 370, 3010},
        {1, 0.001, -170, 3010}, {1e5, 1, 1450, 310},    {10, 10, 1990, 2470},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "PS " << c.ps << " size " << c.size);
        const MarkerPosition position = markerPosition(c.ps, c.size);
        EXPECT_NEAR(position.left, c.left, 1e-9);
        EXPECT_NEAR(position.top, c.top, 1e-9);
    }
}

TEST(MarkerPosition, CentreLiesOnTheLowerEndOfTheProductLine) {
    // PS = 0.5, V = 2000 lies on PS * V = 1000 where it meets PS = 0.5 (chart 2).
    const MarkerPosition position = markerPosition(0.5, 2000);
    const double centreX = position.left + kMarkerDiameter / 2;
    const double centreY = position.top + kMarkerDiameter / 2;
    EXPECT_NEAR(centreX, chartX(2000), 3);
    EXPECT_NEAR(centreY, chartY(1000 / 2000.0), 3);
}

TEST(MarkerPosition, ParkingAndTheSizeAxis) {
    EXPECT_EQ(parkMarker(), (MarkerPosition{910, 3550}));
    EXPECT_NEAR(markerOnSizeAxis(100).left, 2530, 1e-9);
    EXPECT_EQ(markerOnSizeAxis(100).top, 3550);
    EXPECT_EQ(markerPosition(10, 0), parkMarker()); // never a log of zero
    EXPECT_TRUE(std::isfinite(markerPosition(1e308, 4.9e-324).left));
}

} // namespace
} // namespace keturo
