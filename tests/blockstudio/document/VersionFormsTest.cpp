// Files of each version threshold, made from the documented layout, read
// with the record forms and rows their version holds: the tail that
// follows is read with the right values only when every record before it
// was read with the right length.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/CHMI.h"
#include "blocks/function/CPWM.h"
#include "ProgramFileBytes.h"

#include <string>

namespace {

// The flags both build the file in FileOfVersion and choose the expected values in the test, so
// one row has to describe the stored form and its result together.
struct VersionCase {
    const char* version;
    bool hmiAllCells;
    bool pwmWithKind;
    bool compareWithValues;
    bool rampWithMode;
    bool deviceData;
};

const VersionCase kVersionCases[] = {
    {"2.51", false, false, false, false, false},
    {"3.0", false, false, false, false, false},
    {"3.01", false, false, true, false, false},
    {"3.09", false, false, true, false, false},
    {"3.1", false, true, true, false, false},
    {"3.2", false, true, true, false, false},
    {"3.21", true, true, true, false, false},
    {"3.3", true, true, true, false, false},
    {"3.31", true, true, true, false, true},
    {"3.5", true, true, true, false, true},
    {"3.51", true, true, true, true, true},
};

// The short form stops after 48 cells. At five bytes a cell it is 80 bytes shorter, so a reader
// using the wrong form takes the PWM record from the wrong place.
void AppendHMI(FileBytes& file, bool allCells)
{
    AppendCommon(file, BlockType::Hmi, "H01");
    // Loading is expected to turn this value into 0.
    file.Int(5);   // a show flag beyond "No display"
    for (int k = 0; k < (allCells ? 64 : 48); ++k) {
        // Line 2 starts a clock field: its sixth cell is blanked on loading.
        const uint8_t text = k == 16 ? 0xF2 : k == 17 ? 'T' : uint8_t('a' + k % 26);
        // The glyph code carries its cell index, so cell 47 reads as 447 and cell 63 as 463.
        file.Byte(text).Int(400 + k);
    }
}

void AppendPWM(FileBytes& file, bool withKind)
{
    AppendCommon(file, BlockType::Pwm, "P01");
    if (withKind) {
        file.Int(2).Int(2).Int(3);
        for (int i = 0; i < 16; ++i)
            file.Int(1);   // operand sources of widths and periods
    }
    // The widths take 50 to 57 and the periods 58 to 65, so the last period is 65 in both forms.
    for (int i = 0; i < 16; ++i)
        file.Int(50 + i);  // widths, then periods
}

void AppendCompare(FileBytes& file, bool withValues)
{
    AppendCommon(file, BlockType::AnalogCompare, "B001");
    file.Int(2).Float(1.5f).Int(0).Int(3);
    if (withValues)
        file.Float(2.5f).Float(3.5f);
}

// The mode stands before the gain: read with the wrong form, the gain would come from the mode's
// bytes or the first integer.
void AppendRamp(FileBytes& file, bool withMode)
{
    AppendCommon(file, BlockType::Ramp, "B002");
    if (withMode)
        file.Int(2);
    file.Float(0.5f).Int(1).Int(2).Int(3).Int(4).Int(5).Int(6).Int(7).Int(8).Int(9);
}

std::string FileOfVersion(const VersionCase& c)
{
    FileBytes file = ProgramFileFixture::NewFileHead(std::string("Quav Ver:") + c.version);
    file.Int(0);   // no comments
    // The count must match the four records appended below, and their order fixes the indices and
    // casts the test uses.
    file.Int(4);
    AppendHMI(file, c.hmiAllCells);
    AppendPWM(file, c.pwmWithKind);
    AppendCompare(file, c.compareWithValues);
    AppendRamp(file, c.rampWithMode);
    file.Int(0).Int(0);   // no wires, no connection points
    ProgramFileFixture::AppendNewTitleAndTableRows(file);
    // Without this block the panel languages follow the table rows directly.
    if (c.deviceData) {
        for (int i = 0; i < 40; ++i)
            file.Int(1000 + i);
    }
    file.Int(5).Int(1);            // panel languages
    file.Int(7).Int(8).Int(9);     // system values
    file.Int(0);                   // model family
    file.Int(1).Int(11).Int(12).Int(13).Int(14).Int(15);   // summer time, rule 1
    file.Int(6);                   // system select
    return file.bytes;
}

}  // namespace

using VersionFormsTest = ProgramFileFixture;

TEST_F(VersionFormsTest, EachVersionReadsTheRecordFormsItHolds)
{
    for (const VersionCase& c : kVersionCases) {
        SCOPED_TRACE(c.version);
        Program program;
        ASSERT_TRUE(Load(program, FileOfVersion(c))) << m_strError;
        const CTamblePCView& view = *program.view;
        // The casts below index four items, so a wrong count has to stop the test here.
        ASSERT_EQ(view.m_Items.m_nCount, 4);

        const CHMI& hmi = *static_cast<const CHMI*>(view.m_Items.m_items[0]);
        EXPECT_EQ(hmi.m_nShowFlag, 0);
        EXPECT_EQ(hmi.m_chText[21], ' ');
        EXPECT_EQ(hmi.m_nGlyph[21], CHMI::kBlankGlyph);
        EXPECT_EQ(hmi.m_nGlyph[47], 447);
        EXPECT_EQ(hmi.m_nGlyph[63], c.hmiAllCells ? 463 : CHMI::kBlankGlyph);
        EXPECT_EQ(hmi.m_chText[63], c.hmiAllCells ? 'a' + 63 % 26 : ' ');

        const CPWM& pwm = *static_cast<const CPWM*>(view.m_Items.m_items[1]);
        EXPECT_EQ(pwm.m_nKind, c.pwmWithKind ? 2 : CPWM::kPulseWidthKind);
        EXPECT_EQ(pwm.m_nOption2, c.pwmWithKind ? 3 : 0);
        EXPECT_EQ(pwm.m_nWidth[0], 50);
        EXPECT_EQ(pwm.m_nPeriod[7], 65);

        const CAnalogCompare& compare = *static_cast<const CAnalogCompare*>(view.m_Items.m_items[2]);
        EXPECT_EQ(compare.m_nNumber, 3);
        EXPECT_FLOAT_EQ(compare.m_fAyValue, c.compareWithValues ? 3.5f : 0.0f);

        const CAR& ramp = *static_cast<const CAR*>(view.m_Items.m_items[3]);
        EXPECT_EQ(ramp.m_nMode, c.rampWithMode ? 2 : CAR::kRateMode);
        EXPECT_FLOAT_EQ(ramp.m_fGain, 0.5f);
        EXPECT_EQ(ramp.m_nLevel4, 9);

        // The remaining checks read values stored after the records, which shift if an earlier
        // length was wrong.
        EXPECT_EQ(view.m_nDeviceData[39], c.deviceData ? 1039 : 0);
        EXPECT_EQ(view.m_nPanelLanguage, 5);
        // The third stored system value lands at index 5, not 2.
        EXPECT_EQ(view.m_SysSettings.m_nValues[5], 9);
        EXPECT_EQ(view.m_SysSettings.m_nSummerTimeRule[0][4], 15);
        EXPECT_EQ(view.m_nPanelSetup[8], 6);
    }
}
