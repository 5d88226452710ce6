/*
 * Builds the operand allocation table from a model's counts and maps between families, name
 * prefixes and block types. The constructor sizes each family through GetSize and names it from
 * kFamilies, then renames two inputs for one class of model. The Family enum indexes both
 * kFamilies and m_families, so the rows of kFamilies must stay in enum order. The static lookups
 * read only kFamilies or a model record and need no table.
 */
#include "models/CResourceTable.h"

#include "blocks/BlockTypes.h"
#include "models/CModelType.h"

namespace {
// A null prefix gives a family without names. A prefix with operand type None gives named numbers
// that no block type leads to through FamilyOfOperandType.
struct FamilyInfo {
    const char* prefix;
    int operandType;   // operand block type that takes a number by name, 0 for none
};

// In table order.
const FamilyInfo kFamilies[CResourceTable::FAMILY_COUNT] = {
    {"I", BlockType::Input},             {"Ai", BlockType::AnalogInput},
    {"V", BlockType::VInput},            {"AT", BlockType::AtInput},
    {"AQ", BlockType::AqOutput},         {"DR", BlockType::None},
    {"AS", BlockType::None},             {"Q", BlockType::Output},
    {"X", BlockType::XInput},            {"Y", BlockType::YOutput},
    {"Z", BlockType::ZInput},            {"H", BlockType::Hmi},
    {"L", BlockType::DataLink},          {"M", BlockType::Marker},
    {"N", BlockType::NMarker},           {"P", BlockType::Pwm},
    {"S", BlockType::Shift},             {"HS-I", BlockType::HighSpeedInput},
    {nullptr, BlockType::None},          {nullptr, BlockType::None},
    {nullptr, BlockType::None},          {nullptr, BlockType::None},
    {"MD", BlockType::None},             {"PID", BlockType::None},
    {"MX", BlockType::None},             {"AR", BlockType::None},
    {"MU", BlockType::None},
};
} // namespace

// Copies field by field, so a count added to the model record stays 0 in the table until it is
// also added here and in GetSize.
CResourceSizes CResourceSizes::FromModel(const CModelType& model)
{
    CResourceSizes sizes;
    sizes.m_nInput = model.m_nInput;
    sizes.m_nAnalogInput = model.m_nAnalogInput;
    sizes.m_nAT = model.m_nAT;
    sizes.m_nAQ = model.m_nAQ;
    sizes.m_nDR = model.m_nDR;
    sizes.m_nOutput = model.m_nOutput;
    sizes.m_nX = model.m_nX;
    sizes.m_nY = model.m_nY;
    sizes.m_nH = model.m_nH;
    sizes.m_nHighSpeedInput = model.m_nHighSpeedInput;
    sizes.m_nL = model.m_nL;
    sizes.m_nMarker = model.m_nMarker;
    sizes.m_nNMarker = model.m_nNMarker;
    sizes.m_nPWM = model.m_nPWM;
    sizes.m_nShift = model.m_nShift;
    sizes.m_nTimer = model.m_nTimer;
    sizes.m_nCounter = model.m_nCounter;
    sizes.m_nRTC = model.m_nRTC;
    sizes.m_nAnalogCompare = model.m_nAnalogCompare;
    sizes.m_nZ = model.m_nZ;
    sizes.m_nAS = model.m_nAS;
    sizes.m_nMD = model.m_nMD;
    sizes.m_nPID = model.m_nPID;
    sizes.m_nMX = model.m_nMX;
    sizes.m_nAR = model.m_nAR;
    sizes.m_nMU = model.m_nMU;
    return sizes;
}

CResourceTable::CResourceTable(CResourceSizes sizes)
{
    for (int family = 0; family < FAMILY_COUNT; ++family)
        m_families[family] = COperandFamily(GetSize(sizes, family), kFamilies[family].prefix);
    // Must follow the loop, which creates the names that this call overwrites.
    ApplyInputNameException(sizes);
}

// Relays with eight inputs and analog inputs number their last two inputs
// 9 and 10, the numbers the analog terminals share.
void CResourceTable::ApplyInputNameException(const CResourceSizes& sizes)
{
    // The test for exactly eight inputs also guarantees that indexes 6 and 7 below exist.
    if (sizes.m_nInput != 8 || sizes.m_nAnalogInput < 1)
        return;
    std::vector<CString>& names = m_families[FAMILY_I].m_names;
    // Only the names change, not the positions: the list runs I01 to I06, I09, I0A, so FindName
    // gives 6 for I09, which is still number 7, and -1 for I07.
    names[6] = "I09";
    names[7] = "I0A";
}

// Ai and V share one count but get separate families, so taking a number in one leaves the other's
// flag alone. An index outside the enum gives size 0.
int CResourceTable::GetSize(const CResourceSizes& sizes, int family)
{
    switch (family) {
    case FAMILY_I: return sizes.m_nInput;
    case FAMILY_AI: case FAMILY_V: return sizes.m_nAnalogInput;
    case FAMILY_AT: return sizes.m_nAT;
    case FAMILY_AQ: return sizes.m_nAQ;
    case FAMILY_DR: return sizes.m_nDR;
    case FAMILY_AS: return sizes.m_nAS;
    case FAMILY_Q: return sizes.m_nOutput;
    case FAMILY_X: return sizes.m_nX;
    case FAMILY_Y: return sizes.m_nY;
    // Any nonzero key count yields the full four keys; a record holding 1 still gets a family of
    // four.
    case FAMILY_Z: return sizes.m_nZ ? kKeyInputs : 0;
    case FAMILY_H: return sizes.m_nH;
    case FAMILY_L: return sizes.m_nL;
    case FAMILY_M: return sizes.m_nMarker;
    case FAMILY_N: return sizes.m_nNMarker;
    case FAMILY_P: return sizes.m_nPWM;
    case FAMILY_S: return sizes.m_nShift;
    case FAMILY_HSI: return sizes.m_nHighSpeedInput;
    case FAMILY_TIMER: return sizes.m_nTimer;
    case FAMILY_COUNTER: return sizes.m_nCounter;
    case FAMILY_RTC: return sizes.m_nRTC;
    case FAMILY_COMPARE: return sizes.m_nAnalogCompare;
    case FAMILY_MD: return sizes.m_nMD;
    case FAMILY_PID: return sizes.m_nPID;
    case FAMILY_MX: return sizes.m_nMX;
    case FAMILY_AR: return sizes.m_nAR;
    case FAMILY_MU: return sizes.m_nMU;
    default: return 0;
    }
}

int CResourceTable::GetModelCount(const CModelType& model, int family)
{
    CResourceSizes sizes = CResourceSizes::FromModel(model);
    // Bypasses the rounding in GetSize: a record with a key count of 1 gives 1 here, while the
    // table built from it has four.
    if (family == FAMILY_Z)
        return model.m_nZ;
    return GetSize(sizes, family);
}

const char* CResourceTable::GetPrefix(int family)
{
    return family >= 0 && family < FAMILY_COUNT ? kFamilies[family].prefix : nullptr;
}

// Scans the rows in table order and returns the first match, so an operand type should appear in
// one row only.
int CResourceTable::FamilyOfOperandType(int type)
{
    for (int family = 0; family < FAMILY_COUNT; ++family) {
        // Several rows carry None. Without the second test, None would match the first of them,
        // DR, and return 5 instead of -1.
        if (kFamilies[family].operandType == type && type != BlockType::None)
            return family;
    }
    return -1;
}
